#include "app/autoplay/Bot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "_Game/Combat/CombatManager.h"
#include "_Game/Zones/AttackZone.h"
#include "engine/scene/Find.h"
#include "_Game/Level/LevelController.h"
#include "_Game/Player/PlayerCharacter.h"
#include "_Game/Quests/QuestLog.h"
#include "app/autoplay/QuestTarget.h"
#include "app/autoplay/StartScreenTap.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/object/Transform.h"

namespace Autoplay {

namespace {

constexpr float kArrived = 0.4f;      // metres from the zone's centre: stand still
constexpr float kCornerReached = 0.3f;
constexpr float kSlowDown = 1.5f;     // metres before the goal where the drag shortens
constexpr int kTapRetryFrames = 30;
// Standing this long at a goal with nothing happening (a zone that missed the player coming
// back into it, say), the bot steps out for a moment and walks in again, as a player would.
constexpr int kStuckFrames = 30 * 60;
constexpr int kStepOutFrames = 60;

float Flat(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// The next corner of the navigation path still ahead of the player, or the goal itself.
engine::Vector3 NextCorner(engine::Vector3 from, engine::Vector3 goal) {
  engine::NavMeshPath path;
  if (!engine::NavMesh::CalculatePath(from, goal, path) || path.status() == engine::NavMeshPathStatus::PathInvalid)
    return goal;
  for (const engine::Vector3& corner : path.corners())
    if (Flat(corner - from) > kCornerReached) return corner;
  return goal;
}

}  // namespace

void Bot::BeforeStep() {
  const bool playing = Gravelmarch::LevelController::InGameplay;
  if (playing && !playing_) {
    ++started_;
    // Switched-off zones too: a destroyed squad's zone comes back with the squad.
    fights_.clear();
    for (Gravelmarch::AttackZone* zone : engine::FindObjectsOfType<Gravelmarch::AttackZone>(true))
      fights_.emplace_back(zone);
    if (onLevelStart) onLevelStart(started_);
  } else if (!playing && playing_) {
    ++ended_;
  }
  playing_ = playing;
  if (Finished()) return;
  if (!playing) {
    finger_.Release();
    if (tapWait_ > 0) --tapWait_;
    else if (TapStartScreen()) tapWait_ = kTapRetryFrames;
    return;
  }
  Play();
}

void Bot::Play() {
  Gravelmarch::LevelController* level = Gravelmarch::LevelController::Instance();
  Gravelmarch::PlayerCharacter* player = level ? level->PlayerCharacter.get() : nullptr;
  Gravelmarch::QuestLog* log = level ? level->QuestLog.get() : nullptr;
  // During a fight, and while the player is switched off, the squad does the work.
  if (!player || !log || !player->IsEnabled() || Gravelmarch::CombatManager::InCombat) {
    finger_.Release();
    standing_ = 0;
    return;
  }
  const engine::Vector3 from = player->transform()->position();
  const std::optional<engine::Vector3> goal = QuestStandPoint(*level, fights_, from);
  const float distance = goal ? Flat(*goal - from) : 0.f;
  if (stepOut_ > 0) {
    --stepOut_;
    const engine::Vector3 away = goal ? from - *goal : engine::Vector3(1.f, 0.f, 0.f);
    finger_.Walk(Flat(away) > 0.01f ? away : engine::Vector3(1.f, 0.f, 0.f));
    return;
  }
  if (!goal || distance < kArrived) {
    finger_.Release();
    if (goal && ++standing_ >= kStuckFrames) {
      standing_ = 0;
      stepOut_ = kStepOutFrames;
    }
    return;
  }
  standing_ = 0;
  const engine::Vector3 corner = NextCorner(from, *goal);
  finger_.Walk(corner - from, std::clamp(distance / kSlowDown, 0.35f, 1.f));
}

}  // namespace Autoplay
