#pragma once
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace CorvalleFramework {

// Counts rendered frames on unscaled time and publishes frames per second once a period.
// Creates its persistent object "[FPS]" on first use; the text comes from a prebuilt table.
class FPS : public engine::Behaviour {
  GM_OBJECT(FPS, engine::Behaviour)
 public:
  static constexpr const char* FPS_NAME = "[FPS]";
  static constexpr int kMapSize = 300;

  static int GetFPS();
  static const std::string& GetFPSToTstring();
  static const std::array<std::string, kMapSize>& FpsStringMap();
  static engine::Event<int>& Updated();
  static float Period();
  static void SetPeriod(float seconds);
  // The counter, when one exists (never creates it).
  static FPS* ExistingInstance();

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  static void Create();
  void Restart();
  engine::Routine Counting();
  engine::RoutineHandle counter_;
};

}  // namespace CorvalleFramework
