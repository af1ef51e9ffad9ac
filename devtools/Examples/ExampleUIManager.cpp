/*
 * Connects the slider and buttons of a sound demo to the audio manager. Each handler fetches the
 * manager when called and skips the audio call if there is none. The two mute flags are the only
 * fields that the handlers change.
 */
#include "devtools/Examples/ExampleUIManager.h"

#include "engine/ui/Slider.h"
#include "framework/AudioManager/AudioManager.h"
#include "framework/AudioManager/AudioObject.h"

namespace CorvalleTools {

GM_REGISTER(ExampleUIManager, "CorvalleTools.ExampleUIManager") {
  t.Field("spatializedAudioObject", &ExampleUIManager::spatializedAudioObject);
  t.Field("volumeSlider", &ExampleUIManager::volumeSlider);
  t.Field("_muteMusic", &ExampleUIManager::_muteMusic);
  t.Field("_muteSFX", &ExampleUIManager::_muteSFX);
}

namespace {
using namespace CorvalleTools::AudioManager;
// Qualified in full: with the namespace in use, a bare AudioManager names both it and the class.
CorvalleTools::AudioManager::AudioManager* Audio() { return CorvalleTools::AudioManager::AudioManager::Instance(); }
}  // namespace

void ExampleUIManager::OnVolumeSliderChange() {
  // Reads the slider itself, so the handler needs no argument from the event that calls it.
  if (auto* a = Audio(); a && volumeSlider) a->ChangeVolume(volumeSlider->value());
}
void ExampleUIManager::OnBtnMuteMusic() {
  _muteMusic = !_muteMusic;
  // Sends the resulting state instead of a toggle request, so the channel follows this flag.
  if (auto* a = Audio()) a->Mute(Channels::Music, _muteMusic);
}
void ExampleUIManager::OnBtnMuteSFX() {
  // Kept apart from the music flag, so each button remembers its own state.
  _muteSFX = !_muteSFX;
  if (auto* a = Audio()) a->Mute(Channels::SFX, _muteSFX);
}
void ExampleUIManager::OnBtnMusic1() {
  if (auto* a = Audio()) a->Play(Music::Music_1);
}
void ExampleUIManager::OnBtnPauseMusic1() {
  if (auto* a = Audio()) a->Pause(Music::Music_1);
}
void ExampleUIManager::OnBtnResumeMusic1() {
  if (auto* a = Audio()) a->Resume(Music::Music_1);
}
void ExampleUIManager::OnBtnMusic2() {
  if (auto* a = Audio()) a->Play(Music::Music_2);
}
void ExampleUIManager::OnBtnPauseMusic2() {
  if (auto* a = Audio()) a->Pause(Music::Music_2);
}
void ExampleUIManager::OnBtnResumeMusic2() {
  if (auto* a = Audio()) a->Resume(Music::Music_2);
}
void ExampleUIManager::OnBtnLaser() {
  // Needs an object to play from as well as the manager; without one, no sound is requested.
  if (auto* a = Audio(); a && spatializedAudioObject) a->PlaySpatialized(SFX::Laser, *spatializedAudioObject);
}
void ExampleUIManager::OnBtnPowerup() {
  if (auto* a = Audio()) a->Play(SFX::PowerUp);
}

}  // namespace CorvalleTools
