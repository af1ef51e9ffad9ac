#pragma once
#include <limits>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace Gravelmarch {

// A detachable part of a ragdoll rig: swapped for a pooled debris piece, or dropped off as a
// body that changes colour and pops out of existence.
class RagdollObject : public engine::Behaviour {
  GM_OBJECT(RagdollObject, engine::Behaviour)
 public:
  bool _changeColor = true;
  std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
  engine::Color _activatedColor{1.f, 1.f, 1.f, 1.f};
  float _changeColorDuration = 0.25f;
  bool _usePopOut = true;
  engine::AnimationCurve _popOutCurve;
  float _popOutDuration = 0.25f;
  bool _usePlaceHolder = true;
  engine::Ref<engine::GameObject> _placeholder;

  void Activate(float destroyIn = std::numeric_limits<float>::infinity());

  void Start() override;

 private:
  engine::Routine Life(float destroyIn);
  engine::Routine ColorFade();
  engine::Routine PopOut();

  engine::RoutineHandle life_;
};

}  // namespace Gravelmarch
