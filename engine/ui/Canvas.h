#pragma once
#include <cstdint>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/UiDrawOrder.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Extra vertex channels a canvas's meshes carry, as a bit mask.
enum AdditionalCanvasShaderChannels : int {
  kShaderChannelsNone = 0, kShaderChannelTexCoord1 = 1, kShaderChannelTexCoord2 = 2, kShaderChannelTexCoord3 = 4,
  kShaderChannelNormal = 8, kShaderChannelTangent = 16
};

// The root of a piece of UI. A root canvas (no enabled canvas above it) places its own
// RectTransform: its rect is the screen divided by the scale factor, and
//  - overlay: world units are screen pixels (the rect's centre at the screen's centre);
//  - camera: the rect stands `planeDistance` in front of `worldCamera`, facing it and
//    sized to fill its view, so an element's world position seen from that camera is
//    its viewport point (without a camera it behaves as overlay);
//  - world: the canvas stays where it was put and is seen through `worldCamera` (or the
//    main camera).
// A canvas under another canvas is laid out like any rect and drawn as part of it.
class Canvas : public Behaviour {
  GM_OBJECT(Canvas, Behaviour)
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.f;
  int sortingOrder = 0;
  int additionalShaderChannels = kShaderChannelsNone;

  // Canvas units per screen pixel's inverse: the rect is the screen divided by it. Set by
  // the canvas scaler when there is one; otherwise settable (1 by default).
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f);
  float referencePixelsPerUnit = 100.f;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  // The outermost enabled canvas at or above this one.
  Canvas* rootCanvas();
  // The nearest enabled canvas at or above `t`, or none.
  static Canvas* EnclosingCanvas(const Transform& t);

  // The camera that sees this canvas: none for overlay (and camera mode without one).
  Camera* eventCamera() const;
  bool usesCamera() const { return eventCamera() != nullptr; }
  // A world point to screen pixels as this canvas is shown.
  Vector2 WorldToScreen(Vector3 world) const;

  // Places a root canvas for the current screen, scaler and camera; true when anything
  // moved. Cheap when nothing changed. The layout pass calls it each frame.
  bool UpdatePlacement(bool force = false);
  // Runs the layout pass now for every canvas.
  static void ForceUpdateCanvases();

  // This root canvas's graphics in draw order, refreshed for what changed since the last
  // call (see UiDrawOrder.h). A nested canvas returns its root canvas's order. Without
  // `refreshGeometry` only a change of the hierarchy is caught (the input module refreshes
  // once a frame, then hit-tests every pointer against that).
  const UiDrawOrder& drawOrder(bool refreshGeometry = true);
  // Bumped each time the walk was rebuilt (tests and benchmarks).
  std::uint64_t walkCount() const { return walkCount_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  struct Placement {
    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    const Camera* camera = nullptr;
    std::uint32_t cameraPose = 0;
    float cameraFov = 0.f, cameraOrtho = 0.f, planeDistance = 0.f, scale = 0.f;
    bool orthographic = false;
    int width = 0, height = 0;
    std::uint32_t pose = 0;
    bool operator==(const Placement&) const = default;
  };
  // The enabled canvases above this one, derived again after any hierarchy change.
  struct Above {
    std::uint64_t epoch = 0;
    Canvas* enclosing = nullptr;  // nearest, none for a root canvas
    Canvas* root = nullptr;       // outermost, none for a root canvas
  };
  const Above& above() const;
  Placement CurrentPlacement() const;
  void Walk(Transform& t, int depth, int group, int mask, int clip, int stencil);
  void RefreshGeometry();
  void RefreshItem(UiDrawItem& item, const Matrix4x4* viewProjection, bool moved);
  void RefreshClip(UiClip& clip, const Matrix4x4* viewProjection);
  Vector2 ToScreen(Vector3 world, const Matrix4x4* viewProjection) const;

  float scaleFactor_ = 1.f;
  Placement placed_;
  bool placedOnce_ = false;
  UiDrawOrder order_;
  std::uint32_t walkedHierarchy_ = ~0u;
  std::uint64_t viewKey_ = 0;
  std::uint64_t walkCount_ = 0;
  bool warnedNoRect_ = false;
  mutable Above above_;
};

}  // namespace engine
