#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Text;
}

namespace CorvalleTools::Performance {

// A frame-rate text for test scenes: sampled, averaged, coloured by thresholds.
class FpsToText : public engine::Behaviour {
  GM_OBJECT(FpsToText, engine::Behaviour)
 public:
  bool GroupSampling = true;
  int SampleSize = 20;
  engine::Ref<engine::Text> TargetText;
  int UpdateTextEvery = 1;
  int MaxTextLength = 5;
  bool Smoothed = true;
  bool ForceIntResult = true;
  bool ZeroAllocOnly = false;
  bool UseSystemTick = false;
  bool UseColors = true;
  engine::Color Good = engine::Color::green();
  engine::Color Okay = engine::Color::yellow();
  engine::Color Bad = engine::Color::red();
  int OkayBelow = 60;
  int BadBelow = 30;

  std::vector<float> FpsSamples;
  int SampleIndex = 0;
  int TextUpdateIndex = 0;

  float Framerate() const { return _fps; }
  // "0" to "298" at their own index, "299+" at 299.
  static const std::array<std::string, 300>& FpsStringMap();
  // The editor's reset: the defaults above, except GroupSampling.
  void Reset();

  void Start() override;
  void Update() override;

 private:
  int GetSystemFramerate();
  float _fps = 0.f;
  float _smoothedDelta = 0.f;
  int _sysLastSysTick = 0;
  int _sysLastFrameRate = 0;
  int _sysFrameRate = 0;
  std::string _localfps;
};

}  // namespace CorvalleTools::Performance
