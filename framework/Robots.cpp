/*
 * Maps robot type ids to their names, upgrade chains and levels, holding no state that changes.
 * Names come from a table indexed by the id's number, while upgrades and levels are switches whose
 * defaults answer for ids they do not list. A new robot type therefore needs a look at the table
 * and at both switches.
 */
#include "framework/Robots.h"

namespace Gravelmarch {

namespace {
// The position is the enumeration's number: index 11 is BOSS01 and index 16 is L02. An entry out
// of place would rename each type after it.
constexpr const char* kNames[] = {"Unknown", "G01", "B01", "L01", "S01", "G02", "B02", "S02", "G03", "B03", "S03",
                                  "BOSS01", "G04", "G05", "G06", "BOSS02", "L02", "L03", "R01", "R02", "R03",
                                  "M01", "M02", "M03"};
constexpr int kCount = sizeof kNames / sizeof kNames[0];
}  // namespace

// 0 passes as well, so Unknown counts as a known value.
bool IsKnownRobot(int value) { return value >= 0 && value < kCount; }

std::string ToString(Robots robot) {
  int v = static_cast<int>(robot);
  return IsKnownRobot(v) ? kNames[v] : std::to_string(v);
}

// Chains end at the third tier: G03 gives Unknown, not G04.
Robots GetNextUpgradeType(Robots robot) {
  switch (robot) {
    case Robots::G01: return Robots::G02;
    case Robots::G02: return Robots::G03;
    case Robots::B01: return Robots::B02;
    case Robots::B02: return Robots::B03;
    case Robots::L01: return Robots::L02;
    case Robots::L02: return Robots::L03;
    case Robots::S01: return Robots::S02;
    case Robots::S02: return Robots::S03;
    case Robots::R01: return Robots::R02;
    case Robots::R02: return Robots::R03;
    case Robots::M01: return Robots::M02;
    case Robots::M02: return Robots::M03;
    default: return Robots::Unknown;
  }
}

int GetRobotLevel(Robots robot) {
  switch (robot) {
    case Robots::G01: case Robots::B01: case Robots::L01: case Robots::S01: case Robots::R01: case Robots::M01:
      return 1;
    case Robots::G02: case Robots::B02: case Robots::L02: case Robots::S02: case Robots::R02: case Robots::M02:
      return 2;
    case Robots::G03: case Robots::B03: case Robots::L03: case Robots::S03: case Robots::R03: case Robots::M03:
      return 3;
    case Robots::G04: return 4;
    case Robots::G05: return 5;
    case Robots::G06: return 6;
    case Robots::BOSS01: case Robots::BOSS02: return 10;
    default: return 0;
  }
}

}  // namespace Gravelmarch
