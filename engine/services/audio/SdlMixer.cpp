/*
 * Mixes playing sources in software and queues the result on an SDL audio device. OnPlay() gives a
 * source a voice with decoded samples and a position; Advance() then tops up the device queue
 * through Mix() and writes time and end of play back to the sources. Clips are decoded on first
 * use and cached by file name. Positions count sample frames at kRate, and a negative one marks a
 * voice that has ended.
 */
#include "engine/services/audio/SdlMixer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/services/audio/AudioSource.h"

namespace engine {
namespace {

constexpr int kChannels = 2;
// A longer lead bridges slower frames but delays the moment a change in volume or pitch is heard.
constexpr double kLeadSeconds = 0.08;  // audio kept queued ahead of playback

}  // namespace

namespace {

// Without a sound card or a sound server every SDL driver fails, some of them noisily on the
// terminal: tell that case apart before trying.
bool MayHaveSound() {
  // An explicit driver or server setting counts as a sign of sound even when no local device is
  // found.
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  if (std::filesystem::exists("/dev/snd")) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && (std::filesystem::exists(std::string(runtime) + "/pulse/native") ||
                     std::filesystem::exists(std::string(runtime) + "/pipewire-0"));
}

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string assetsRoot, std::string& error) {
  if (!MayHaveSound()) {
    error = "no sound device";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 1024;
  // Passing 0 for allowed changes makes SDL convert to the requested format if the hardware
  // differs, so Mix() can rely on float stereo at kRate. With no callback given, audio is supplied
  // by queueing.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    error = std::string("no audio device: ") + SDL_GetError();
    // Balances the successful init above, since no mixer exists whose destructor could do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused, so nothing would sound without this.
  SDL_PauseAudioDevice(device, 0);
  return std::unique_ptr<SdlMixer>(new SdlMixer(device, std::move(assetsRoot)));  // private constructor
}

SdlMixer::~SdlMixer() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<float>* SdlMixer::Samples(const std::string& file) {
  if (auto it = clips_.find(file); it != clips_.end()) return it->second.empty() ? nullptr : &it->second;
  // The empty entry is made before loading, so a file that fails is remembered as empty: later
  // calls return null without another read or warning. Voices keep pointers to these vectors, so
  // entries must not be removed while voices use them.
  std::vector<float>& out = clips_[file];
  const std::string path = root_.empty() ? file : root_ + "/" + file;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
    Debug::LogWarning("sound \"" + file + "\" could not be read: " + SDL_GetError());
    return nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kRate) < 0) {
    Debug::LogWarning("sound \"" + file + "\" has a format that cannot be played");
    SDL_FreeWAV(data);
    return nullptr;
  }
  // SDL converts in place and may need len_mult times the input size on the way, so the buffer is
  // sized for that and not for the result.
  std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
  std::copy(data, data + length, work.begin());
  SDL_FreeWAV(data);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Debug::LogWarning("sound \"" + file + "\" could not be converted");
    return nullptr;
  }
  const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
  out.resize(static_cast<std::size_t>(bytes) / sizeof(float));
  std::memcpy(out.data(), work.data(), out.size() * sizeof(float));
  // Less than one stereo frame counts as unplayable. This keeps the frame total in Mix() at one or
  // more, as fmod needs for looping.
  if (out.size() < kChannels) out.clear();
  return out.empty() ? nullptr : &out;
}

void SdlMixer::OnPlay(AudioSource& source) {
  AudioClip* clip = source.clip.get();
  const std::vector<float>* samples = clip ? Samples(clip->file) : nullptr;
  // A source has at most one voice, so playing it again restarts that voice instead of layering a
  // second.
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source.get() == &source; });
  if (it == voices_.end()) it = voices_.insert(voices_.end(), Voice{Ref<AudioSource>(&source), samples, 0.0});
  it->samples = samples;
  it->position = 0.0;
}

// Nothing to do on pause or resume: Mix() skips sources that are not playing, and Advance() leaves
// their positions alone. Audio already queued still plays out.
void SdlMixer::OnPause(AudioSource&) {}
void SdlMixer::OnUnPause(AudioSource&) {}

void SdlMixer::OnStop(AudioSource& source) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source.get() == &source; });
}

// A paused device does not drain its queue, so Advance() soon finds it full and voices with
// samples stop moving.
void SdlMixer::SetSuspended(bool suspended) { SDL_PauseAudioDevice(device_, suspended ? 1 : 0); }

void SdlMixer::Mix(std::vector<float>& out, int frames) {
  out.assign(static_cast<std::size_t>(frames) * kChannels, 0.f);
  for (Voice& v : voices_) {
    AudioSource* s = v.source.get();
    if (!s || !s->isPlaying() || !v.samples) continue;
    const auto total = static_cast<double>(v.samples->size() / kChannels);
    // Negative pitch counts as zero, because a position below zero would be read as an ended
    // voice.
    const double step = std::max(0.f, s->pitch);
    // Muting only zeroes the gain; the position still moves, so unmuting picks up where the clip
    // would have been.
    const float gain = s->mute ? 0.f : std::clamp(s->volume, 0.f, 1.f);
    for (int f = 0; f < frames; ++f) {
      if (v.position >= total) {
        if (!s->loop) break;
        // Keeps the fraction past the end, so a loop of 100 frames at position 100.5 goes on from
        // 0.5.
        v.position = std::fmod(v.position, total);
      }
      const auto i = static_cast<std::size_t>(v.position);
      // The last frame blends towards the first when looping, and otherwise towards itself, which
      // avoids reading past the end.
      const std::size_t j = i + 1 < total ? i + 1 : (s->loop ? 0 : i);
      const float t = static_cast<float>(v.position - static_cast<double>(i));
      for (int c = 0; c < kChannels; ++c) {
        const float a = (*v.samples)[i * kChannels + c], b = (*v.samples)[j * kChannels + c];
        // Linear interpolation: at position 2.25, samples 0.4 and 0.8 give 0.4 + 0.4 * 0.25 = 0.5,
        // before gain.
        out[static_cast<std::size_t>(f) * kChannels + c] += (a + (b - a) * t) * gain;
      }
      v.position += step;
    }
  }
  // Voices are summed first and limited once at the end; two at 0.7 add up to 1.4 and come out as
  // 1.
  for (float& x : out) x = std::clamp(x, -1.f, 1.f);
}

void SdlMixer::Advance(double dt) {
  // Must come first, because the last loop dereferences each source without a check.
  std::erase_if(voices_, [](const Voice& v) {
    const AudioSource* s = v.source.get();
    return !s || !s->playing_;
  });
  const Uint32 queued = SDL_GetQueuedAudioSize(device_) / (sizeof(float) * kChannels);
  const int lead = static_cast<int>(kLeadSeconds * kRate);
  // Only the shortfall is mixed. If kRate were 48000, the lead would be 3840 frames, and with 1000
  // queued 2840 would be added. Voices with samples are thus paced by the device and not by dt.
  const int frames = static_cast<int>(queued) >= lead ? 0 : lead - static_cast<int>(queued);
  if (frames > 0) {
    Mix(buffer_, frames);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
  }
  for (Voice& v : voices_) {
    AudioSource& s = *v.source;
    if (!v.samples) {
      // A clip that did not load keeps time over its stated length, as if it sounded.
      if (!s.paused_) v.position += dt * kRate * std::fabs(s.pitch);
      const double length = (s.clip ? s.clip->length : 0.f) * kRate;
      if (length > 0.0 && v.position >= length) v.position = s.loop ? std::fmod(v.position, length) : -1.0;
    } else if (!s.loop && v.position >= static_cast<double>(v.samples->size() / kChannels)) {
      // Marks the end, which the check below turns into a stopped source; the voice itself is
      // erased on the next Advance() unless the source is played again first.
      v.position = -1.0;
    }
    if (v.position < 0.0) {
      s.playing_ = false;
      s.time_ = 0.f;
    } else {
      // Measures what has been mixed, which runs ahead of what is heard by the queued audio.
      s.time_ = static_cast<float>(v.position / kRate);
    }
  }
}

}  // namespace engine
