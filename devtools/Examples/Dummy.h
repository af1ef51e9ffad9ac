#pragma once
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/object/Behaviour.h"

namespace CorvalleTools {

// Console demo: a marked method with a 2-vector argument.
class Dummy : public engine::Behaviour {
  GM_OBJECT(Dummy, engine::Behaviour)
 public:
  void TeleportCoord(engine::Vector2 coord);
  void Awake() override;
  void OnDestroy() override;
};

// Console demo: marked fields of four kinds; editing the colour calls Test.
class Dummy2 : public engine::Behaviour {
  GM_OBJECT(Dummy2, engine::Behaviour)
 public:
  float euh = 0.f;
  engine::Vector2 coord{0.f};
  engine::Vector3 pos{0.f};
  engine::Color color = engine::Color::white();

  void Test();
  void Start() override;
  void OnDestroy() override;
};

}  // namespace CorvalleTools
