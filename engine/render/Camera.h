#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

enum class CameraRenderType { Base = 0, Overlay = 1 };
// What a camera clears before drawing: a sky (drawn as the background colour), the
// background colour, only the depth, or nothing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A view of the world. Camera space is left-handed like the world: the camera looks down
// its +Z. Screen points are pixels from the lower left of the screen (z: depth along the
// view); viewport points are the same over 0..1.
class Camera : public Behaviour {
  GM_OBJECT(Camera, Behaviour)
 public:
  bool orthographic = false;
  float fieldOfView = 60.f;  // vertical, degrees
  float orthographicSize = 5.f;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  int cullingMask = -1;  // layers drawn, one bit each
  float depth = 0.f;     // draw order among base cameras
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.f};
  CameraRenderType renderType = CameraRenderType::Base;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  // Part of the screen drawn into, over 0..1 from the lower left.
  Rect rect{0.f, 0.f, 1.f, 1.f};
  // Overlay cameras drawn over this base camera, in order.
  std::vector<Ref<Camera>> stack;

  // The first enabled camera tagged "MainCamera", or none.
  static Camera* main();
  // Enabled cameras in the order they were enabled.
  static std::vector<Camera*> allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  void SetAspect(float aspect);
  void ResetAspect();

  Matrix4x4 worldToCameraMatrix() const;
  void SetWorldToCameraMatrix(const Matrix4x4& m);
  void ResetWorldToCameraMatrix();
  Matrix4x4 cameraToWorldMatrix() const;
  Matrix4x4 projectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& m);
  void ResetProjectionMatrix();

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Overlay cameras only; false for a base camera, itself or one already in the stack.
  bool AddToStack(Camera& overlay);
  void RemoveFromStack(Camera& overlay);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera-space points at the near and far planes under a viewport point.
  void Unproject(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const;

  Matrix4x4 worldToCameraOverride_{1.f};
  Matrix4x4 projectionOverride_{1.f};
  float aspectOverride_ = 0.f;
  bool hasWorldToCamera_ = false;
  bool hasProjection_ = false;
};

}  // namespace engine
