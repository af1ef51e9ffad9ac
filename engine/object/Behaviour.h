#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

namespace engine {

class Collider;
struct Collision;

// A component with an enabled flag and the engine's callbacks. The engine calls them in
// the order written down in platform.md; per-frame ones only when the class overrides them.
class Behaviour : public Component {
  GM_OBJECT(Behaviour, Component)
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool started() const { return started_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnTransformParentChanged() {}

  // Runs the routine's first step now; it stops when this behaviour is disabled,
  // deactivated or destroyed. Returns an empty handle when this behaviour is not active.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  int executionOrder() const { return GetType().executionOrder; }

 private:
  friend class Engine;
  friend class RoutineScheduler;
  bool enabled_ = true;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  std::uint8_t listed_ = 0;     // which per-frame lists hold it
  std::vector<std::uint32_t> routines_;  // scheduler slots of routines hosted here
};

}  // namespace engine
