#pragma once
#include "core/SingletonAutoInitialize.h"
#include "engine/core/Event.h"

namespace CorvalleTools::Core {

// Frame, physics-step and late-frame events for code that is no component.
class StateMachineUpdater : public SingletonAutoInitialize<StateMachineUpdater> {
  GM_OBJECT(StateMachineUpdater, SingletonAutoInitialize<StateMachineUpdater>)
 public:
  engine::Event<> OnFrame, OnPhysicsStep, OnLateFrame;
  void Update() override { OnFrame.Raise(); }
  void FixedUpdate() override { OnPhysicsStep.Raise(); }
  void LateUpdate() override { OnLateFrame.Raise(); }
};

}  // namespace CorvalleTools::Core
