/*
 * Stores animator parameters by name in one map per kind and reports every setter call to
 * listeners. Each setter updates its own field or map first and calls Raise last, so a listener
 * that reads the animator back already finds the new value. Getters look names up without adding
 * them, and an unset name reads as false or zero.
 */
#include "engine/render/Animator.h"

namespace engine {

GM_REGISTER(Animator, "Animator") { t.Field("speed", &Animator::speed_); }

namespace {
template <class M, class V>
V Read(const M& map, std::string_view name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

// The count goes up before the event, so a listener reading writeCount() sees its own write
// included. Writing an unchanged value still counts and notifies.
void Animator::Raise(AnimatorParameterType type, std::string_view name, float value) {
  ++writes_;
  written_.Raise(AnimatorWrite{type, std::string(name), value});
}

void Animator::SetTrigger(std::string_view name) {
  triggers_[std::string(name)] = true;
  Raise(AnimatorParameterType::Trigger, name, 1.f);
}

void Animator::ResetTrigger(std::string_view name) {
  triggers_[std::string(name)] = false;
  Raise(AnimatorParameterType::Trigger, name, 0.f);
}

bool Animator::IsTriggerSet(std::string_view name) const { return Read(triggers_, name, false); }

void Animator::SetBool(std::string_view name, bool value) {
  bools_[std::string(name)] = value;
  Raise(AnimatorParameterType::Bool, name, value ? 1.f : 0.f);
}

bool Animator::GetBool(std::string_view name) const { return Read(bools_, name, false); }

void Animator::SetInteger(std::string_view name, int value) {
  // The map keeps the exact int, while listeners get a float, exact for magnitudes up to 16777216.
  ints_[std::string(name)] = value;
  Raise(AnimatorParameterType::Int, name, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const { return Read(ints_, name, 0); }

void Animator::SetFloat(std::string_view name, float value) {
  floats_[std::string(name)] = value;
  Raise(AnimatorParameterType::Float, name, value);
}

float Animator::GetFloat(std::string_view name) const { return Read(floats_, name, 0.f); }

void Animator::SetSpeed(float speed) {
  speed_ = speed;
  Raise(AnimatorParameterType::Speed, "speed", speed);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  // Only the name is stored; the start time reaches listeners alone.
  state_ = std::string(state);
  Raise(AnimatorParameterType::State, state, normalizedTime);
}

}  // namespace engine
