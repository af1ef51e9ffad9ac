/*
 * Measures the frame rate and shows it as coloured text. Start sizes the sample ring; Update then
 * takes one measurement per frame, averages it if asked, formats it and colours the text. The
 * measurement comes either from the frame time, optionally smoothed, or from counting frames over
 * about a second. Colour follows every frame, while the text changes less often.
 */
#include "devtools/Performance/FpsToText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"

namespace CorvalleTools::Performance {

GM_REGISTER(FpsToText, "CorvalleTools.Performance.FpsToText") {
  t.Field("GroupSampling", &FpsToText::GroupSampling);
  t.Field("SampleSize", &FpsToText::SampleSize);
  t.Field("TargetText", &FpsToText::TargetText);
  t.Field("UpdateTextEvery", &FpsToText::UpdateTextEvery);
  t.Field("MaxTextLength", &FpsToText::MaxTextLength);
  t.Field("Smoothed", &FpsToText::Smoothed);
  t.Field("ForceIntResult", &FpsToText::ForceIntResult);
  t.Field("ZeroAllocOnly", &FpsToText::ZeroAllocOnly);
  t.Field("UseSystemTick", &FpsToText::UseSystemTick);
  t.Field("UseColors", &FpsToText::UseColors);
  t.Field("Good", &FpsToText::Good);
  t.Field("Okay", &FpsToText::Okay);
  t.Field("Bad", &FpsToText::Bad);
  t.Field("OkayBelow", &FpsToText::OkayBelow);
  t.Field("BadBelow", &FpsToText::BadBelow);
}

const std::array<std::string, 300>& FpsToText::FpsStringMap() {
  static const std::array<std::string, 300> map = [] {
    std::array<std::string, 300> m;
    // Stops at 298 because the last slot stands for everything from 299 up.
    for (int i = 0; i < 299; ++i) m[static_cast<std::size_t>(i)] = std::to_string(i);
    m[299] = "299+";
    return m;
  }();
  return map;
}

// TargetText is left as it is too, so a reset does not unhook the text.
void FpsToText::Reset() {
  SampleSize = 20;
  UpdateTextEvery = 1;
  MaxTextLength = 5;
  Smoothed = true;
  ForceIntResult = true;
  ZeroAllocOnly = false;
  UseSystemTick = false;
  UseColors = true;
  Good = engine::Color::green();
  Okay = engine::Color::yellow();
  Bad = engine::Color::red();
  OkayBelow = 60;
  BadBelow = 30;
}

void FpsToText::Start() {
  if (!TargetText) {
    // With nothing to write to, the component turns itself off and the sample ring stays empty.
    SetEnabled(false);
    return;
  }
  // At least one slot, so the average never divides by zero. The tiny seed makes the reading climb
  // as the ring fills: at 60 fps with 20 slots, the first average is about 3.
  FpsSamples.assign(static_cast<std::size_t>(std::max(1, SampleSize)), 0.001f);
}

// Counts its own calls, so it must run once per frame. When 1000 ms have passed, the count becomes
// the result and a new window starts with the present call; until the first window closes it
// returns 0.
int FpsToText::GetSystemFramerate() {
  const int tick = static_cast<int>(engine::Time::realtimeSinceStartup() * 1000.f);
  if (tick - _sysLastSysTick > 999) {
    _sysLastFrameRate = _sysFrameRate;
    _sysFrameRate = 0;
    _sysLastSysTick = tick;
  }
  ++_sysFrameRate;
  return _sysLastFrameRate;
}

void FpsToText::Update() {
  engine::Text* text = TargetText.get();
  if (!text || FpsSamples.empty()) return;
  float measure;
  if (UseSystemTick) {
    measure = static_cast<float>(GetSystemFramerate());
  } else {
    const float dt = engine::Time::deltaTime();
    // The first frame is taken whole; later ones move the value a fifth of the way. From 0.020, a
    // frame of 0.030 gives 0.022, or about 45 fps.
    _smoothedDelta = _smoothedDelta <= 0.f ? dt : _smoothedDelta + (dt - _smoothedDelta) * 0.2f;
    const float frame = Smoothed ? _smoothedDelta : dt;
    // A frame time of zero, as when game time is stopped, reads as 0 fps instead of dividing by
    // zero.
    measure = frame > 0.f ? 1.f / frame : 0.f;
  }
  if (GroupSampling) {
    // The modulo uses the ring's real size, since SampleSize may be changed after Start has sized
    // it.
    FpsSamples[static_cast<std::size_t>(SampleIndex) % FpsSamples.size()] = measure;
    float sum = 0.f;
    for (float s : FpsSamples) sum += s;
    _fps = sum / static_cast<float>(FpsSamples.size());
  } else {
    _fps = measure;
  }
  // Truncates before the colour test as well: 59.9 becomes 59, which is below 60 and shows as
  // Okay.
  if (ForceIntResult) _fps = std::trunc(_fps);

  if (ZeroAllocOnly) {
    // The clamp keeps the index inside the table, so 450 shows "299+".
    _localfps = FpsStringMap()[static_cast<std::size_t>(std::clamp(static_cast<int>(_fps), 0, 299))];
  } else {
    std::ostringstream s;
    s << _fps;
    _localfps = s.str();
  }
  SampleIndex = SampleIndex + 1 > SampleSize - 1 ? 0 : SampleIndex + 1;
  // The index runs 0 .. UpdateTextEvery + 1 before it wraps, so the text changes once
  // every UpdateTextEvery + 2 frames.
  if (TextUpdateIndex == UpdateTextEvery) text->SetText(_localfps.substr(0, 5));
  // With UpdateTextEvery at 1 the index runs 0, 1, 2, 0.
  TextUpdateIndex = TextUpdateIndex > UpdateTextEvery ? 0 : TextUpdateIndex + 1;
  // The lower threshold has to be tested first: by default 25 is Bad, 45 is Okay and 60 is Good.
  if (UseColors) text->SetColor(_fps < BadBelow ? Bad : _fps < OkayBelow ? Okay : Good);
}

}  // namespace CorvalleTools::Performance
