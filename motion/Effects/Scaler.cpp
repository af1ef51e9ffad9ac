/*
 * Drives the transform's scale from ScaleInfo curves through one routine handle shared by single
 * plays and loops. The public Play and PlayLoop overloads look the asset up by index or name and
 * pass it to Begin, which stops the running routine and starts Playing or Looping. Both routines
 * wait for the delay, sample the curve once per frame and then restore the scale stored in Awake.
 * The looping and waiting flags tell Stop whether it can cut the routine at once or must let the
 * current pass finish.
 */
#include "motion/Effects/Scaler.h"

#include "engine/object/Transform.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/services/haptics/Haptics.h"

namespace QxTools {

GM_REGISTER(Scaler, "QxTools.Scaler") {
  t.Field("_scaleInfos", &Scaler::_scaleInfos);
  t.Field("_interrupt", &Scaler::_interrupt);
  t.Field("_haptic", &Scaler::_haptic);
  t.Field("_startAtZeroScale", &Scaler::_startAtZeroScale);
  t.Field("_enableMode", &Scaler::_enableMode);
}

namespace {
float Now(bool unscaled) { return unscaled ? engine::Time::unscaledTime() : engine::Time::time(); }
engine::Routine Wait(bool unscaled, float seconds) {
  if (unscaled) co_await engine::WaitForSecondsRealtime(seconds);
  else co_await engine::WaitForSeconds(seconds);
}
}  // namespace

void Scaler::Awake() {
  // Null entries are skipped, and emplace keeps the first asset when two share a name. The
  // dictionary is built once, so later changes to the list are seen by index lookups but not by
  // name lookups.
  for (auto& info : _scaleInfos)
    if (info) _scaleInfoDictionary.emplace(info->name(), info);
  // Must be read before the scale is zeroed below, or every play would end at zero.
  _originalScale = transform()->localScale();
  if (_startAtZeroScale) transform()->SetLocalScale(engine::Vector3(0.f));
}

void Scaler::OnEnable() {
  if (_startAtZeroScale) transform()->SetLocalScale(engine::Vector3(0.f));
  if (_enableMode == EEnableMode::Loop) PlayLoop(0, false);
  else if (_enableMode == EEnableMode::PlayOnce) Play(false);
}

ScaleInfo* Scaler::Find(int index) const {
  if (index < 0 || index >= static_cast<int>(_scaleInfos.size())) return nullptr;
  return _scaleInfos[static_cast<std::size_t>(index)].get();
}

ScaleInfo* Scaler::Find(const std::string& name) const {
  auto it = _scaleInfoDictionary.find(name);
  return it == _scaleInfoDictionary.end() ? nullptr : it->second.get();
}

void Scaler::Play(bool unscaledTime) {
  // An empty list or null first entry is a quiet no-op here, whereas Play by index logs an error
  // for it.
  if (_scaleInfos.empty() || !_scaleInfos[0]) return;
  Play(0, unscaledTime, {});
}

void Scaler::BeginSingle() {
  _isLooping = false;
  StopRoutine(_scaler);
  if (engine::HapticClip* clip = _haptic.get()) engine::Haptics::Current().PlayClip(*clip);
}

namespace {
std::string Missing(int index) { return engine::Format("Unable to find ScaleInfo with index {0}", index); }
std::string Missing(const std::string& name) { return "Unable to find ScaleInfo named " + name; }
}  // namespace

void Scaler::Begin(bool loop, ScaleInfo* info, const std::string& missing, bool unscaledTime, Callback onEnd) {
  // Leaves before any state changes, so a call on an inactive object neither stops a routine nor
  // plays the haptic.
  if (!gameObject()->activeInHierarchy()) return;
  if (loop) {
    // Set before the routine starts, because Looping tests this flag on entry and would otherwise
    // finish without a pass.
    _isLooping = true;
    StopRoutine(_scaler);
  } else {
    BeginSingle();
  }
  if (!info) {
    engine::Debug::LogError(missing);
    return;
  }
  _scaler = StartRoutine(loop ? Looping(info, unscaledTime) : Playing(info, unscaledTime, std::move(onEnd)));
}

void Scaler::Play(int index, bool unscaledTime, Callback onEnd) {
  // Only a play by index waits for the running one unless interrupting.
  if (isPlaying_ && !_interrupt) return;
  Begin(false, Find(index), Missing(index), unscaledTime, std::move(onEnd));
}

// Does not test isPlaying_, so a play by name replaces the running one whatever _interrupt says.
void Scaler::Play(const std::string& name, bool unscaledTime, Callback onEnd) {
  Begin(false, Find(name), Missing(name), unscaledTime, std::move(onEnd));
}

void Scaler::PlayLoop(int index, bool unscaledTime) { Begin(true, Find(index), Missing(index), unscaledTime, {}); }

void Scaler::PlayLoop(const std::string& name, bool unscaledTime) {
  Begin(true, Find(name), Missing(name), unscaledTime, {});
}

// Affects loops only; a single play runs on. Between animations the routine is stopped at once.
// During one, clearing the flag lets Looping finish the curve, restore the scale and sit out the
// rest of the cycle before it exits.
void Scaler::Stop(bool originalScale) {
  if (!_isLooping) return;
  _isLooping = false;
  if (_isWaiting) {
    StopRoutine(_scaler);
    _isWaiting = false;
    if (originalScale) transform()->SetLocalScale(_originalScale);
  }
}

engine::Routine Scaler::Playing(engine::Ref<ScaleInfo> info, bool unscaledTime, Callback onEnd) {
  _isWaiting = true;
  co_await Wait(unscaledTime, info ? info->Delay() : 0.f);
  _isWaiting = false;
  isPlaying_ = true;
  const float start = Now(unscaledTime);
  for (;;) {
    // Fetched again after each suspension. If the asset is gone the play ends early, but the scale
    // is still restored and onEnd still runs.
    ScaleInfo* i = info.get();
    if (!i) break;
    const float now = Now(unscaledTime);
    // Tested before the division, so a zero duration never divides. With start 10 and duration 2,
    // time 10.5 samples progress 0.25.
    if (!(now < start + i->Duration())) break;
    transform()->SetLocalScale(i->GetScale((now - start) / i->Duration()));
    co_await engine::NextFrame{};
  }
  transform()->SetLocalScale(_originalScale);
  if (onEnd) onEnd();
  isPlaying_ = false;
}

engine::Routine Scaler::Looping(engine::Ref<ScaleInfo> info, bool unscaledTime) {
  while (_isLooping) {
    ScaleInfo* i = info.get();
    if (!i) co_return;
    _isWaiting = true;
    co_await Wait(unscaledTime, i->Delay());
    _isWaiting = false;
    const float start = Now(unscaledTime);
    for (;;) {
      i = info.get();
      // Unlike Playing, a loop that loses its asset returns here and leaves the scale as last set.
      if (!i) co_return;
      const float now = Now(unscaledTime);
      if (!(now < start + i->Duration())) break;
      transform()->SetLocalScale(i->GetScale((now - start) / i->Duration()));
      co_await engine::NextFrame{};
    }
    transform()->SetLocalScale(_originalScale);
    _isWaiting = true;
    // LoopCycle is measured from the start of one pass to the start of the next: a cycle of 1 with
    // delay 0.2 and duration 0.5 leaves 0.3 to wait.
    co_await Wait(unscaledTime, i->LoopCycle() - (i->Delay() + i->Duration()));
    _isWaiting = false;
  }
}

}  // namespace QxTools
