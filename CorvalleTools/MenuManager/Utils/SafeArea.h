#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace CorvalleTools::Menus {

// Fits a rectangle stretched over its parent to the device's safe area, minus the bottom
// banner's height; on the desktop the safe area is the whole window. Updated after the
// frame's updates whenever it was enabled, resized or the banner changed.
class SafeArea : public engine::Behaviour {
  GM_OBJECT(SafeArea, engine::Behaviour)
 public:
  static inline std::vector<engine::Ref<SafeArea>> safeAreas;
  // The bottom banner's height in screen pixels.
  static inline float adsHeight = 0.f;
  static inline engine::Event<> OnSafeAreaChanged;

  bool usingAdsHeight = true;

  static void AdsHeightChanged(float adsHeight);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnRectTransformDimensionsChange() override;
  void LateUpdate() override;

 private:
  void UpdateRect();

  bool destroyed = false;
  bool updateRectThisFrame = false;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::RectTransform> rectTransformParent;
};

}  // namespace CorvalleTools::Menus
