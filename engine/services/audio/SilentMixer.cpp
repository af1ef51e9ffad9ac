#include "engine/services/audio/SilentMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/services/ResetAtTeardown.h"
#include "engine/services/audio/AudioSource.h"

namespace engine {

void SilentMixer::Record(AudioRecord::Kind kind, AudioSource& s) {
  AudioRecord r{kind, s.gameObject() ? s.gameObject()->name() : s.name(), s.clip ? s.clip->name() : "", s.volume,
                s.pitch, s.mute};
  records_.push_back(r);
  static const char* names[] = {"Play", "Pause", "UnPause", "Stop"};
  journal_.Append({{"call", names[static_cast<int>(kind)]}, {"source", r.source}, {"clip", r.clip},
                   {"volume", r.volume}, {"pitch", r.pitch}, {"mute", r.mute}, {"loop", s.loop}});
}

void SilentMixer::OnPlay(AudioSource& source) {
  Record(AudioRecord::Kind::Play, source);
  if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) playing_.emplace_back(&source);
}
void SilentMixer::OnPause(AudioSource& source) { Record(AudioRecord::Kind::Pause, source); }
void SilentMixer::OnUnPause(AudioSource& source) { Record(AudioRecord::Kind::UnPause, source); }
void SilentMixer::OnStop(AudioSource& source) { Record(AudioRecord::Kind::Stop, source); }

void SilentMixer::Advance(double dt) {
  std::erase_if(playing_, [](const Ref<AudioSource>& r) { return !r || !r->playing_; });
  for (auto& ref : playing_) {
    AudioSource& s = *ref;
    if (s.paused_ || !s.clip) continue;
    const float length = s.clip->length;
    s.time_ += static_cast<float>(dt) * std::fabs(s.pitch);
    if (length <= 0.f || s.time_ < length) continue;
    if (s.loop) {
      s.time_ = std::fmod(s.time_, length);
    } else {
      s.playing_ = false;
      s.time_ = 0.f;
    }
  }
}

namespace {
std::unique_ptr<AudioMixer>& Slot() {
  static std::unique_ptr<AudioMixer> mixer;
  return mixer;
}
ResetAtTeardown resetter([] { Slot().reset(); });

class AudioClock : public EngineModule {
 public:
  void PreUpdate(double) override {
    if (Slot()) Slot()->Advance(Time::unscaledDeltaTime());
  }
};

void EnsureClock() {
  if (Engine* e = Engine::Current(); e && !e->GetModule<AudioClock>()) e->AddModule(std::make_unique<AudioClock>());
}
}  // namespace

AudioMixer& AudioMixer::Current() {
  if (!Slot()) {
    Slot() = std::make_unique<SilentMixer>();
    EnsureClock();
  }
  resetter.Arm();
  return *Slot();
}

void AudioMixer::Install(std::unique_ptr<AudioMixer> mixer) {
  Slot() = std::move(mixer);
  EnsureClock();
  resetter.Arm();
}

}  // namespace engine
