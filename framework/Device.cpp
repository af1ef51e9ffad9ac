#include "framework/Device.h"

#include <cmath>

#include "engine/services/Application.h"
#include "engine/services/Display.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/QualitySettings.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/services/Screen.h"

namespace CorvalleTools::Core {

GM_REGISTER(Device, "CorvalleTools.Core.Device") { t.ExecutionOrder(-1100); }
GM_REGISTER(AppVersion, "CorvalleTools.Core.AppVersion") { t.ExecutionOrder(-1100); }
GM_REGISTER(StateMachineUpdater, "CorvalleTools.Core.StateMachineUpdater") {}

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

struct VersionState {
  bool hasBeenUpdated = false;
  std::string previous, current;
  bool initialized = false;
};
VersionState& V() {
  static VersionState v;
  return v;
}
engine::ResetAtTeardown versionReset([] { V() = VersionState{}; });
}  // namespace

float Device::Measure() {
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

float Device::Ratio() { return D().ratio; }

float Device::ResolutionDownScale() {
  engine::Display* display = engine::Display::main();
  if (!display) throw std::runtime_error("no main display");
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(display->systemWidth());
}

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
    D().ratio = D().frameRatio;
    if (D().ratioChanged.HasListeners()) D().ratioChanged.Raise();
  }
}

bool AppVersion::hasBeenUpdated() { return V().hasBeenUpdated; }
const std::string& AppVersion::previousVersion() { return V().previous; }
const std::string& AppVersion::currentVersion() { return V().current; }
bool AppVersion::isInitialized() { return V().initialized; }

void AppVersion::WhenUpdated(std::function<void(const std::string&, const std::string&)> callback) {
  if (!callback) return;
  if (V().initialized) {
    if (V().hasBeenUpdated) callback(V().previous, V().current);
    return;
  }
  whenUpdated_.push_back(std::move(callback));
}

void AppVersion::Awake() {
  SingletonAutoInitialize<AppVersion>::Awake();
  versionReset.Arm();
  VersionState& v = V();
  v.previous = engine::PlayerPrefs::GetString(kPrefKey, "0.0.0");
  v.current = engine::Application::version();
  v.hasBeenUpdated = v.previous != v.current;
  auto callbacks = std::move(whenUpdated_);
  whenUpdated_.clear();
  if (v.hasBeenUpdated)
    for (auto& c : callbacks) c(v.previous, v.current);
  v.initialized = true;
  engine::PlayerPrefs::SetString(kPrefKey, v.current);
}

}  // namespace CorvalleTools::Core
