#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9, Speed = 100, State = 101 };

// One write to an animator, as listeners see it. Bools and triggers write 0 or 1; a state
// play carries the state name and its normalised start time.
struct AnimatorWrite {
  AnimatorParameterType type;
  std::string name;
  float value = 0.f;
};

// The parameter store of a skeletal animation controller. Clip playback is the window
// backend's business; gameplay and tests see every write through `ParameterWritten`.
class Animator : public Behaviour {
  GM_OBJECT(Animator, Behaviour)
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed);

  // Starts a state at a normalised time (0 = its beginning).
  void Play(std::string_view state, float normalizedTime = 0.f);
  const std::string& currentState() const { return state_; }

  Event<const AnimatorWrite&>& ParameterWritten() { return written_; }
  // Running count of writes of any kind.
  int writeCount() const { return writes_; }

 private:
  void Raise(AnimatorParameterType type, std::string_view name, float value);

  std::map<std::string, bool, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::string state_;
  float speed_ = 1.f;
  int writes_ = 0;
  Event<const AnimatorWrite&> written_;
};

}  // namespace engine
