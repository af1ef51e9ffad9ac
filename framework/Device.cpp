/*
 * Measures the screen on request and tracks its width-to-height ratio in one process-wide state.
 * Awake stores the first ratio; Update measures again and raises the event when the value differs.
 * The density functions build on ResolutionDpi, which itself applies ResolutionDownScale.
 */
#include "framework/Device.h"

#include <cmath>

#include "core/ScriptExecutionOrderAttribute.h"
#include "engine/services/Display.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/services/Screen.h"

namespace CorvalleTools::Core {

GM_REGISTER(Device, "CorvalleTools.Core.Device") {
  ScriptExecutionOrderAttribute(-1100).ApplyTo(t);
}

namespace {
struct DeviceState {
  float ratio = 0.f;
  float frameRatio = 0.f;
  engine::Event<> ratioChanged;
};
DeviceState& D() {
  static DeviceState d;
  return d;
}
engine::ResetAtTeardown deviceReset([] {
  D().ratio = D().frameRatio = 0.f;
  D().ratioChanged.Clear();
});
}  // namespace

float Device::Measure() {
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

// Reads 0 until Awake has stored a first measurement.
float Device::Ratio() { return D().ratio; }

float Device::ResolutionDownScale() {
  engine::Display* display = engine::Display::main();
  if (!display) throw std::runtime_error("no main display");
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(display->systemWidth());
}

// Dpi of the rendered pixels: 1080 rendered of 2160 system pixels at 400 dpi gives 400 * 0.5 =
// 200. The fallback is scaled in the same way.
float Device::ResolutionDpi() {
  float dpi = engine::Screen::dpi();
  if (dpi <= 0.f) dpi = fallbackDpi;
  return dpi * ResolutionDownScale();
}

float Device::PxPerCm() { return ResolutionDpi() / inchToCm; }

float Device::FixedTargetDpi() {
  return ResolutionDpi() / engine::QualitySettings::resolutionScalingFixedDPIFactor();
}

float Device::DeviceDiagonal() {
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return std::sqrt(w * w + h * h);
}

// For example, 1080 by 1920 has a diagonal of about 2203 pixels; at 400 dpi that is 5.5 inches, so
// a phone.
bool Device::IsPhone() { return DeviceDiagonal() / ResolutionDpi() < minTabletDiagonal; }

engine::Event<>& Device::OnRatioChanged() {
  deviceReset.Arm();
  return D().ratioChanged;
}

void Device::Awake() {
  SingletonAutoInitialize<Device>::Awake();
  D().ratio = Measure();
  deviceReset.Arm();
}

void Device::Update() {
  D().frameRatio = Measure();
  if (D().frameRatio != D().ratio) {
    // Stored before raising, so a listener calling Ratio() reads the new value.
    D().ratio = D().frameRatio;
    if (D().ratioChanged.HasListeners()) D().ratioChanged.Raise();
  }
}

}  // namespace CorvalleTools::Core
