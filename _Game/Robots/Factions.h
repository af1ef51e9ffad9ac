#pragma once
#include <string>

namespace Gravelmarch {

// The side of a robot or squad. Stored by number in editor-made assets.
enum class Factions : int { Neutral = 0, Ally = 1, Enemy = 2 };

// "Neutral", "Ally", "Enemy"; the number as text otherwise.
std::string ToString(Factions faction);

}  // namespace Gravelmarch
