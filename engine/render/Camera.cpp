/*
 * Gives a camera its view and projection matrices and converts points between world, viewport and
 * screen space. Conversions read both matrices through their getters, so an override set on either
 * one reaches them all. World points go through camera space to the viewport and are then scaled
 * to pixels; the reverse path unprojects a viewport point onto the near and far planes. Enabling
 * and disabling keep the camera's entry in CameraList, which the static lookups read.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/math/Matrix.h"
#include "engine/object/Transform.h"
#include "engine/render/CameraList.h"
#include "engine/services/Screen.h"

namespace engine {

GM_REGISTER(Camera, "Camera") {
  t.Field("orthographic", &Camera::orthographic);
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
  t.Field("cullingMask", &Camera::cullingMask);
  t.Field("depth", &Camera::depth);
  t.Field("backgroundColor", &Camera::backgroundColor);
  t.Field("renderType", &Camera::renderType);
  t.Field("clearFlags", &Camera::clearFlags);
  t.Field("stack", &Camera::stack);
}

void Camera::OnEnable() { CameraList::Get().Add(*this); }

// Find rather than Get: disabling a camera must not create a list just to remove itself from it.
void Camera::OnDisable() {
  if (CameraList* list = CameraList::Find()) list->Remove(*this);
}

Camera* Camera::main() {
  CameraList* list = CameraList::Find();
  if (!list) return nullptr;
  for (Camera* c : list->cameras())
    if (c->CompareTag("MainCamera") && c->isActiveAndEnabled()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  CameraList* list = CameraList::Find();
  return list ? list->cameras() : std::vector<Camera*>{};
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

// A positive override wins; zero means none is set. Otherwise 1920 by 1080 pixels gives about
// 1.78, and a screen without height gives 1 instead of dividing by zero.
float Camera::aspect() const {
  if (aspectOverride_ > 0.f) return aspectOverride_;
  const int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

void Camera::SetAspect(float a) { aspectOverride_ = a > 0.f ? a : 0.f; }
void Camera::ResetAspect() { aspectOverride_ = 0.f; }

// Built from position and rotation only, so the transform's scale does not affect the view.
Matrix4x4 Camera::worldToCameraMatrix() const {
  if (hasWorldToCamera_) return worldToCameraOverride_;
  return Matrix::WorldToCamera(transform()->position(), transform()->rotation());
}

void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
  worldToCameraOverride_ = m;
  hasWorldToCamera_ = true;
}

void Camera::ResetWorldToCameraMatrix() { hasWorldToCamera_ = false; }

Matrix4x4 Camera::cameraToWorldMatrix() const { return Matrix::Inverse(worldToCameraMatrix()); }

// An override replaces the whole projection, so aspect, field of view and clip planes no longer
// count. In the orthographic case, size 5 with aspect 2 spans -10 to 10 across and -5 to 5 up.
Matrix4x4 Camera::projectionMatrix() const {
  if (hasProjection_) return projectionOverride_;
  const float a = aspect();
  if (orthographic)
    return Matrix::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize, nearClipPlane,
                         farClipPlane);
  return Matrix::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
  projectionOverride_ = m;
  hasProjection_ = true;
}

void Camera::ResetProjectionMatrix() { hasProjection_ = false; }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = Matrix::MultiplyPoint3x4(worldToCameraMatrix(), world);
  const Vector4 clip = projectionMatrix() * Vector4(view, 1.f);
  // Stands in for a zero w so the division below stays finite.
  const float w = clip.w != 0.f ? clip.w : 1.f;
  // Maps -1..1 to 0..1, so a clip x of 0 lands at 0.5. The z returned is camera-space depth,
  // negative behind the camera, which ViewportToWorldPoint takes back as its input.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  // At least 1, so a zero-sized screen does not divide by zero.
  const float w = static_cast<float>(std::max(1, pixelWidth()));
  const float h = static_cast<float>(std::max(1, pixelHeight()));
  return {screen.x / w, screen.y / h, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

void Camera::Unproject(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const {
  const Matrix4x4 inverse = Matrix::Inverse(projectionMatrix());
  // The inverse of the mapping in WorldToViewportPoint: 0.5 becomes 0 and 1 becomes 1. Depths -1
  // and 1 below are the near and far planes.
  const Vector2 ndc = viewport * 2.f - 1.f;
  nearPoint = Matrix::MultiplyPoint(inverse, Vector3(ndc, -1.f));
  farPoint = Matrix::MultiplyPoint(inverse, Vector3(ndc, 1.f));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  Vector3 n, f;
  Unproject(Vector2(viewport), n, f);
  // The point on the near-to-far line at view depth z (any projection, overrides included).
  const float span = f.z - n.z;
  // With planes at 0.3 and 1000, depth 10 gives t = 9.7 / 999.7, about 0.0097. Depths outside the
  // planes extrapolate along the same line.
  const float t = span != 0.f ? (viewport.z - n.z) / span : 0.f;
  return Matrix::MultiplyPoint3x4(cameraToWorldMatrix(), n + (f - n) * t);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

// Only x and y of the point matter. The ray starts on the near plane, not at the camera's
// position.
Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  Vector3 n, f;
  Unproject(Vector2(viewport), n, f);
  const Matrix4x4 toWorld = cameraToWorldMatrix();
  const Vector3 origin = Matrix::MultiplyPoint3x4(toWorld, n);
  return Ray(origin, Matrix::MultiplyPoint3x4(toWorld, f) - origin);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::AddToStack(Camera& overlay) {
  if (renderType != CameraRenderType::Base || overlay.renderType != CameraRenderType::Overlay || &overlay == this)
    return false;
  for (const auto& c : stack)
    if (c.get() == &overlay) return false;
  stack.emplace_back(&overlay);
  return true;
}

// Does nothing when the overlay is not stacked; the others keep their order.
void Camera::RemoveFromStack(Camera& overlay) {
  std::erase_if(stack, [&](const Ref<Camera>& c) { return c.get() == &overlay; });
}

}  // namespace engine
