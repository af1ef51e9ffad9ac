#pragma once
#include <string>

namespace Gravelmarch {

// The robot type id. Stored by number in the player save and in editor-made assets, so
// each name keeps its number (the numbering is not grouped by family).
enum class Robots : int {
  Unknown = 0, G01 = 1, B01 = 2, L01 = 3, S01 = 4, G02 = 5, B02 = 6, S02 = 7, G03 = 8, B03 = 9, S03 = 10,
  BOSS01 = 11, G04 = 12, G05 = 13, G06 = 14, BOSS02 = 15, L02 = 16, L03 = 17, R01 = 18, R02 = 19, R03 = 20,
  M01 = 21, M02 = 22, M03 = 23,
};

// A number that names a robot type.
bool IsKnownRobot(int value);
// "G01"; the number as text for a value outside the enumeration.
std::string ToString(Robots robot);
// The next type of the upgrade chain, Unknown when there is none.
Robots GetNextUpgradeType(Robots robot);
// 1 to 3 by tier, 4 to 6 for G04 to G06, 10 for the bosses, 0 otherwise.
int GetRobotLevel(Robots robot);

}  // namespace Gravelmarch
