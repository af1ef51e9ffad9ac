#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/services/haptics/HapticClip.h"
#include "motion/Effects/ScaleInfo.h"

namespace QxTools {

// Plays scale animations on its object from ScaleInfo assets, once or looped; always ends
// on the scale the object had at creation.
class Scaler : public engine::Behaviour {
  GM_OBJECT(Scaler, engine::Behaviour)
 public:
  enum class EEnableMode : int { Nothing = 0, PlayOnce = 1, Loop = 2 };
  using Callback = std::function<void()>;

  std::vector<engine::Ref<ScaleInfo>> _scaleInfos;
  bool _interrupt = false;
  engine::Ref<engine::HapticClip> _haptic;
  bool _startAtZeroScale = false;
  EEnableMode _enableMode = EEnableMode::Nothing;

  bool IsPlaying() const { return isPlaying_; }
  bool isLooping() const { return _isLooping; }
  bool isWaiting() const { return _isWaiting; }
  engine::Vector3 originalScale() const { return _originalScale; }

  void Play(bool unscaledTime = false);
  void Play(int index, bool unscaledTime = false, Callback onEnd = {});
  void Play(const std::string& name, bool unscaledTime = false, Callback onEnd = {});
  void Play(const char* name, bool unscaledTime = false, Callback onEnd = {}) { Play(std::string(name), unscaledTime, std::move(onEnd)); }
  void PlayLoop(int index = 0, bool unscaledTime = false);
  void PlayLoop(const std::string& name, bool unscaledTime = false);
  void PlayLoop(const char* name, bool unscaledTime = false) { PlayLoop(std::string(name), unscaledTime); }
  void Stop(bool originalScale = true);

  void Awake() override;
  void OnEnable() override;

 private:
  ScaleInfo* Find(int index) const;
  ScaleInfo* Find(const std::string& name) const;
  // Ends a loop and a running play, and plays the haptic clip.
  void BeginSingle();
  // Starts a single play or a loop of `info`; without one, logs `missing` once the running
  // play is ended.
  void Begin(bool loop, ScaleInfo* info, const std::string& missing, bool unscaledTime, Callback onEnd);
  engine::Routine Playing(engine::Ref<ScaleInfo> info, bool unscaledTime, Callback onEnd);
  engine::Routine Looping(engine::Ref<ScaleInfo> info, bool unscaledTime);

  std::map<std::string, engine::Ref<ScaleInfo>> _scaleInfoDictionary;
  engine::Vector3 _originalScale{1.f, 1.f, 1.f};
  bool _isLooping = false;
  bool _isWaiting = false;
  bool isPlaying_ = false;
  engine::RoutineHandle _scaler;
};

}  // namespace QxTools
