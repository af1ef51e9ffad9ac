/*
 * Turns touch callbacks into camera motion: a held finger shifts the transform within its own view
 * plane, and a swipe adds a fixed step to its local Euler angles. Both write straight to the
 * transform, so no gesture state is kept here.
 */
#include "devtools/Capture/UACam.h"

#include "engine/core/Debug.h"
#include "engine/math/Quat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "framework/TouchInput/PinchDetector.h"

namespace CorvalleTools {

GM_REGISTER(UACam, "CorvalleTools.UACam") {
  t.Field("panSensitivity", &UACam::panSensitivity);
  t.Field("rotatestep", &UACam::rotatestep);
  t.Field("cam", &UACam::cam);
  t.Field("rotateSensitivity", &UACam::rotateSensitivity);
}

void UACam::Update() {
  gameObject()->SetTag("MainCamera");
  engine::Debug::Log(std::to_string(TouchInput::PinchDetector::pinchDistance));
}

void UACam::OnHeld(const TouchInput::FingerTouch& finger) {
  engine::Transform* t = transform();
  const engine::Vector2 d = finger.delta();
  const engine::Vector3 up = engine::Quat::Rotate(t->rotation(), {0.f, 1.f, 0.f});
  const engine::Vector3 right = engine::Quat::Rotate(t->rotation(), {1.f, 0.f, 0.f});
  // Subtracted so that the scene seems to be dragged: a positive x delta moves the camera against
  // its own right axis.
  t->SetPosition(t->position() - engine::Time::deltaTime() * panSensitivity * (up * d.y + right * d.x));
}

void UACam::OnSwipe(const TouchInput::SwipeInfo& swipe) {
  engine::Transform* t = transform();
  engine::Vector3 e = t->localEulerAngles();
  using D = TouchInput::SwipeInfo::Direction;
  // With the default step of 10, a RIGHT swipe takes a y angle of 30 to 40.
  switch (swipe.direction) {
    case D::UP: e.x += rotatestep; break;
    case D::RIGHT: e.y += rotatestep; break;
    case D::DOWN: e.x -= rotatestep; break;
    case D::LEFT: e.y -= rotatestep; break;
  }
  t->SetLocalEulerAngles(e);
}

}  // namespace CorvalleTools
