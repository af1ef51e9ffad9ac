#pragma once

namespace CorvalleFramework {

// The player's options in the user save, applied to the audio channels and the haptics
// gate; each change writes the user save.
class GameOptionsService {
 public:
  static bool IsSoundMuted();
  static bool IsMusicMuted();
  static bool HapticsEnabled();

  static void MuteSound(bool value);
  static void MuteMusic(bool value);
  static void EnableHaptics(bool value);

  // Apply the opposite of the stored value and return it.
  static bool ToggleSound();
  static bool ToggleMusic();
  static bool ToggleHaptics();
};

}  // namespace CorvalleFramework
