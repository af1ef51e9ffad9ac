#pragma once
#include "core/SingletonAutoInitialize.h"
#include "engine/core/Event.h"

namespace CorvalleTools::Core {

// Screen facts: aspect ratio (with an event when it changes), density and size.
class Device : public SingletonAutoInitialize<Device> {
  GM_OBJECT(Device, SingletonAutoInitialize<Device>)
 public:
  static constexpr float minTabletDiagonal = 6.5f;  // inches
  static constexpr float inchToCm = 2.54f;
  static constexpr float fallbackDpi = 160.f;

  static float Ratio();
  static float ResolutionDownScale();
  static float ResolutionDpi();
  static float PxPerCm();
  static float FixedTargetDpi();
  static float DeviceDiagonal();
  // A diagonal below minTabletDiagonal inches, from the pixel diagonal and the dpi.
  static bool IsPhone();
  static bool IsTablet() { return !IsPhone(); }
  static engine::Event<>& OnRatioChanged();

  void Awake() override;
  void Update() override;

 private:
  static float Measure();
};

}  // namespace CorvalleTools::Core
