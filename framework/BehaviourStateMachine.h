#pragma once
#include <algorithm>
#include <typeinfo>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace CorvalleTools::Core {

template <class T>
class BehaviourStateMachine;

// One state of a BehaviourStateMachine<T>, living on the machine's object.
template <class T>
class State : public engine::Behaviour {
 public:
  T* Context() const { return context_.get(); }
  bool Activate() const { return activate_; }

  void EnableState() {
    if (T* c = Context()) c->SwitchToState(this);
  }
  void DisableState() {
    if (T* c = Context()) c->SwitchToState(static_cast<State<T>*>(nullptr));
  }

  virtual void InitializeState(T& machine) { context_ = &machine; }
  virtual void StartState() { activate_ = true; }
  virtual void UpdateState() {}
  virtual void FixedUpdateState() {}
  virtual void LateUpdateState() {}
  virtual void EndState() { activate_ = false; }

 private:
  engine::Ref<T> context_;
  bool activate_ = false;
};

// A component whose behaviour switches between the State<T> components of its own object.
// T is the concrete machine class; no state is current until one is switched to.
template <class T>
class BehaviourStateMachine : public engine::Behaviour {
 public:
  using StateT = State<T>;

  const std::vector<engine::Ref<StateT>>& States() const { return states_; }
  StateT* CurrentState() const { return state_.get(); }

  void AddState(StateT* s) {
    states_.emplace_back(s);
    T* self = dynamic_cast<T*>(this);
    if (!self) throw std::bad_cast();
    s->InitializeState(*self);
  }
  void RemoveState(StateT* s) {
    auto it = std::find(states_.begin(), states_.end(), s);
    if (it != states_.end()) states_.erase(it);
  }
  // The first state whose exact class is `type` (a subclass does not match).
  StateT* GetState(const engine::TypeInfo& type) const {
    for (auto& s : states_)
      if (s && &s->GetType() == &type) return s.get();
    return nullptr;
  }
  template <class S>
  S* GetState() const {
    return static_cast<S*>(GetState(S::StaticType()));
  }
  void SwitchToState(const engine::TypeInfo& type) {
    if (StateT* s = GetState(type)) SwitchToState(s);
  }
  void SwitchToState(StateT* next) {
    if (next == state_.get() && (next || !state_.IsSet())) return;
    if (StateT* current = state_.get()) current->EndState();
    state_ = next;
    if (next) next->StartState();
  }

  // State<T> is a template with no registered type of its own, so component lookups can not
  // name it: its states are picked out here, once.
  void Awake() override {
    for (auto& c : gameObject()->components())
      if (auto* s = dynamic_cast<StateT*>(c.get())) AddState(s);
  }
  void Update() override {
    if (StateT* s = state_.get()) s->UpdateState();
  }
  void FixedUpdate() override {
    if (StateT* s = state_.get()) s->FixedUpdateState();
  }
  void LateUpdate() override {
    if (StateT* s = state_.get()) s->LateUpdateState();
  }

 private:
  std::vector<engine::Ref<StateT>> states_;
  engine::Ref<StateT> state_;
};

}  // namespace CorvalleTools::Core
