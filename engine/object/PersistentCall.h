#pragma once
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// The constant a persistent call passes to its method, if any. In JSON: absent or null for
// none, else one of {"int": 3}, {"float": 0.5}, {"string": "Win"}, {"bool": true},
// {"object": {"ref": 4}} (or {"object": {"asset": "path"}}).
struct PersistentArgument {
  enum class Kind { None, Int, Float, String, Bool, Object };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
  bool boolValue = false;
  Ref<Object> objectValue;
};

template <>
struct Serial<PersistentArgument> {
  static constexpr FieldKind kind = FieldKind::Other;
  static Json Write(const PersistentArgument& v);
  static void Read(PersistentArgument& v, const Json& j, ReadContext& ctx);
  static void Copy(PersistentArgument& d, const PersistentArgument& s, const CopyContext& c);
};

// One data-wired listener: a method, by its registered name, of an object of the same scene or
// template (or of an asset), e.g. {"target": {"ref": 4}, "method": "Play", "argument": {"float": 2}}.
struct PersistentCall {
  GM_RECORD(PersistentCall, NoBase)
 public:
  Ref<Object> target;
  std::string method;
  PersistentArgument argument;

  // Finds the method in the target's type; done when the entry is loaded or copied.
  void Resolve() const;
  // Calls the method with the argument. An entry whose target is gone, or whose target has no
  // such method taking this argument, is skipped with a warning the first time only.
  void Invoke() const;

 private:
  void Skip(const std::string& why) const;
  mutable const MethodInfo* resolved_ = nullptr;
  mutable const TypeInfo* resolvedFor_ = nullptr;
  mutable bool warned_ = false;
};

}  // namespace engine
