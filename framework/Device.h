#pragma once
#include "core/SingletonAutoInitialize.h"
#include <functional>
#include <string>
#include <vector>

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

// Tells once per launch whether the app's version differs from the one that ran last.
class AppVersion : public SingletonAutoInitialize<AppVersion> {
  GM_OBJECT(AppVersion, SingletonAutoInitialize<AppVersion>)
 public:
  static constexpr const char* kPrefKey = "AppVersion";

  static bool hasBeenUpdated();
  static const std::string& previousVersion();
  static const std::string& currentVersion();
  static bool isInitialized();

  // Called with (previous, current) now when the version changed and was read already,
  // else at the creation step when it changed.
  void WhenUpdated(std::function<void(const std::string&, const std::string&)> callback);

  void Awake() override;

 private:
  std::vector<std::function<void(const std::string&, const std::string&)>> whenUpdated_;
};

// Frame, physics-step and late-frame events for code that is no component.
class StateMachineUpdater : public SingletonAutoInitialize<StateMachineUpdater> {
  GM_OBJECT(StateMachineUpdater, SingletonAutoInitialize<StateMachineUpdater>)
 public:
  engine::Event<> OnFrame, OnPhysicsStep, OnLateFrame;
  void Update() override { OnFrame.Raise(); }
  void FixedUpdate() override { OnPhysicsStep.Raise(); }
  void LateUpdate() override { OnLateFrame.Raise(); }
};

}  // namespace CorvalleTools::Core
