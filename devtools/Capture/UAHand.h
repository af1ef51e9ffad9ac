#pragma once
#include <vector>

#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace CorvalleTools {

// A fake finger drawn over the screen for recorded footage: it jumps to a press and eases
// after a held pointer (on unscaled time, so it moves while the game is frozen).
class UAHand : public engine::Behaviour {
  GM_OBJECT(UAHand, engine::Behaviour)
 public:
  struct Asset {
    GM_RECORD(Asset, engine::NoBase)
   public:
    engine::Ref<engine::Sprite> sprite;
    engine::Vector2 offset{0.f};
  };

  engine::Ref<engine::Animator> Animator;  // its bool "Down"
  engine::Ref<engine::RectTransform> Self;
  engine::Ref<engine::RectTransform> Pivot;
  engine::Ref<engine::RectTransform> CircleRectTransform;
  engine::Ref<engine::RectTransform> HandRectTransform;
  engine::Ref<engine::Image> HandImage;
  bool Active = true;
  bool Circle = true;
  float Speed = 10.f;
  float Size = 5.f;
  std::vector<Asset> assets;
  int Index = 0;

  void OnActiveChange();
  void OnCircleChange();
  void Previous();
  void Next();
  void Hand(int index);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetDown(bool down);
};

}  // namespace CorvalleTools
