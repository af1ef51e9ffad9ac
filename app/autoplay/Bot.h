#pragma once
#include <functional>
#include <vector>

#include "app/autoplay/FingerJoystick.h"
#include "engine/object/Ref.h"

namespace Gravelmarch {
class AttackZone;
}

namespace Autoplay {

// Plays the game through the touch input a player uses: taps the start screen, then walks
// to the current quest's location along the navigation path and stands in its zone (fights,
// payments, the portal) until the quest moves on. It reads the game's state; it never moves
// the player or calls game logic itself.
class Bot {
 public:
  // Stops after `levels` levels have ended, at the start of play of the next one; 0 plays on.
  explicit Bot(int levels = 0) : levels_(levels) {}

  // Called before each engine step: queues the touches of the coming frame.
  void BeforeStep();
  bool Finished() const { return levels_ > 0 && ended_ >= levels_ && playing_; }

  int levelsStarted() const { return started_; }
  int levelsEnded() const { return ended_; }
  // Called at each start of play, with the count of starts so far (1 for the first).
  std::function<void(int)> onLevelStart;

 private:
  void Play();

  int levels_;
  int started_ = 0;
  int ended_ = 0;
  bool playing_ = false;
  int tapWait_ = 0;  // frames before the start screen may be tapped again
  int standing_ = 0;  // frames stood at the goal outside fights
  int stepOut_ = 0;   // frames left of walking away from a goal that does not react
  FingerJoystick finger_;
  std::vector<engine::Ref<Gravelmarch::AttackZone>> fights_;  // the level's, found at its start
};

}  // namespace Autoplay
