#pragma once
#include "_Game/Robots/HealthBar.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Gravelmarch::Menus {

// One slot of the squad column: the robot's picture, its health fill following the robot's
// health bar, and its level.
class UiRobotPortrait : public engine::Behaviour {
  GM_OBJECT(UiRobotPortrait, engine::Behaviour)
 public:
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::GameObject> _deadObject;
  engine::Ref<engine::Image> _healthFillImage;
  engine::Ref<engine::Text> _levelText;

  void Setup(engine::Ref<engine::Sprite> alive, engine::Ref<engine::Sprite> dead, HealthBar* bar, int level);
  void RefreshHealth(float percent);
  void RobotDied();
  void RobotRepaired(HealthBar* bar);
  void Unsubscribe();
  HealthBar* Bar() const { return bar_.get(); }

  void OnDestroy() override;

 private:
  void Follow(HealthBar* bar);
  void StopFollowing();
  void Look(bool alive);

  engine::Ref<engine::Sprite> aliveSprite_, deadSprite_;
  engine::Ref<HealthBar> bar_;
  engine::Ref<HealthBar> followed_;
  engine::EventToken token_ = 0;
};

}  // namespace Gravelmarch::Menus
