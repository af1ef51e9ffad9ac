#pragma once
#include "_Game/InputUtils/ScreenWidget.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace InputUtils {

// The finger's movement projected onto a world-space plane collider, frame by frame.
class World : public ScreenWidget<World> {
  GM_OBJECT(World, ScreenWidget<World>)
 public:
  engine::Ref<engine::Collider> WorldPlane;

  engine::Event<engine::Vector3> OnInputChanged;
  engine::Event<> SingleActionOnDown, SingleActionOnUp, OnStartInput, OnEndInput;

  engine::Vector3 Input() const { return Input_; }
  // Where the screen position meets the plane; zero without a plane or off it.
  engine::Vector3 WorldPoint(engine::Vector2 screen);

  void OnDown(const FingerTouch& finger) override;
  void OnHeld(const FingerTouch& finger) override;
  void OnUp(const FingerTouch& finger) override;

 private:
  engine::Camera* camera();

  engine::Vector3 Input_{0.f}, last_{0.f};
  engine::Ref<engine::Camera> camera_;
};

}  // namespace InputUtils
