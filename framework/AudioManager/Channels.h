#pragma once
#include <string>

namespace CorvalleTools::AudioManager {

enum class Channels { SFX = 0, Music = 1 };

// Sound names of the audio example screen, matched to sounds by name.
enum class SFX { Laser = 0, PowerUp = 1 };
enum class Music { Music_1 = 0, Music_2 = 1 };

std::string ToString(SFX sound);
std::string ToString(Music sound);

}  // namespace CorvalleTools::AudioManager
