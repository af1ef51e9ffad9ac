#pragma once
#include <optional>
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {
class AttackZone;
class LevelController;
}

namespace Autoplay {

// Where the player should stand next, as a player would choose: inside the zone the current
// quest's location holds (an attack zone, a pay zone, the portal's entry), else at its nearest
// point. A pay zone the wallet cannot cover sends the player to the weakest enemy squad to earn
// metal; before a fight against a quest's target, dead robots are repaired first.
// `fights` are the level's attack zones (found once per level: a search of the scene every
// frame would cost more than the frame).
std::optional<engine::Vector3> QuestStandPoint(Gravelmarch::LevelController& level,
                                               const std::vector<engine::Ref<Gravelmarch::AttackZone>>& fights,
                                               engine::Vector3 from);

}  // namespace Autoplay
