#pragma once

namespace engine {

// A platform module (physics, navigation, input, rendering) stepped by the frame loop.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  // Inside each fixed step, after FixedUpdate: simulate and deliver contacts.
  virtual void FixedStep(double /*dt*/) {}
  // Once per frame before Update.
  virtual void SampleInput() {}
  // Once per frame before Update, after input (agents, animation).
  virtual void PreUpdate(double /*dt*/) {}
  // After LateUpdate, before any module renders (the UI lays itself out here).
  virtual void PreRender() {}
  // After LateUpdate.
  virtual void Render() {}
};

}  // namespace engine
