/*
 * Gives a faction's name, or its number, such as "7", when no enumerator matches.
 */
#include "_Game/Robots/Factions.h"

namespace Gravelmarch {

std::string ToString(Factions faction) {
  switch (faction) {
    case Factions::Neutral: return "Neutral";
    case Factions::Ally: return "Ally";
    case Factions::Enemy: return "Enemy";
  }
  return std::to_string(static_cast<int>(faction));
}

}  // namespace Gravelmarch
