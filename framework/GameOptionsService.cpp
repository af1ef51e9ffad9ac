/*
 * Reads the option flags straight from the user save and, on a change, drives the live system
 * first, then stores the flag and writes the save. No copy is kept here, so the audio channels and
 * the haptics gate match the save as long as changes go through these setters. Without a user save
 * a setter still acts on the live system, but nothing is stored.
 */
#include "framework/GameOptionsService.h"

#include "engine/core/Debug.h"
#include "framework/AudioManager/AudioManager.h"
#include "framework/Haptics.h"
#include "framework/SaveMaster.h"

namespace CorvalleFramework {

namespace {
using CorvalleTools::AudioManager::AudioManager;
using CorvalleTools::AudioManager::Channels;

GameOptionData* Options() {
  UserSave* u = SaveMaster::UserSave();
  return u ? &u->GameOptions : nullptr;
}

void Write() {
  if (UserSave* u = SaveMaster::UserSave()) u->Save();
}

void MuteChannel(Channels channel, bool value) {
  if (AudioManager* m = AudioManager::Instance()) m->Mute(channel, value);
}
}  // namespace

bool GameOptionsService::IsSoundMuted() { return Options() && Options()->IsSoundMuted; }
bool GameOptionsService::IsMusicMuted() { return Options() && Options()->IsMusicMuted; }
// Without a save this reads as on, like the field's default, while the two mutes read as off.
bool GameOptionsService::HapticsEnabled() { return !Options() || Options()->HapticsEnabled; }

void GameOptionsService::MuteSound(bool value) {
  MuteChannel(Channels::SFX, value);
  if (auto* o = Options()) o->IsSoundMuted = value;
  Write();
}

void GameOptionsService::MuteMusic(bool value) {
  MuteChannel(Channels::Music, value);
  if (auto* o = Options()) o->IsMusicMuted = value;
  Write();
}

void GameOptionsService::EnableHaptics(bool value) {
  Haptics::SetUseHaptics(value);
  if (auto* o = Options()) o->HapticsEnabled = value;
  Write();
}

// Without a save the getter keeps giving its default, so repeated toggles all mute and return
// true.
bool GameOptionsService::ToggleSound() {
  bool v = !IsSoundMuted();
  MuteSound(v);
  return v;
}

bool GameOptionsService::ToggleMusic() {
  bool v = !IsMusicMuted();
  MuteMusic(v);
  return v;
}

bool GameOptionsService::ToggleHaptics() {
  bool v = !HapticsEnabled();
  EnableHaptics(v);
  return v;
}

}  // namespace CorvalleFramework
