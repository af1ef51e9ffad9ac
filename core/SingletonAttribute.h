#pragma once
#include "engine/reflect/Json.h"

namespace engine {
class TypeInfo;
}

namespace CorvalleTools::Core {

// Per-class policy of a Singleton<T>, stored as the class attribute "Singleton" of T's
// registration and read for T only (a subclass does not inherit its base's policy).
class SingletonAttribute {
 public:
  enum class KeepAcrossLoadsMode { Enable = 0, Disable = 1 };
  enum class MultipleInstanceMode { Replace = 0, Ignore = 1 };
  enum class AutoCreateMode { Enable = 0, Disable = 1 };
  enum class DestroyMode { Component = 0, WholeObject = 1 };

  static constexpr const char* kName = "Singleton";

  // The policy of a class without the attribute.
  constexpr SingletonAttribute() = default;
  constexpr SingletonAttribute(KeepAcrossLoadsMode keepAcrossLoads, MultipleInstanceMode multipleInstance,
                               AutoCreateMode autoCreate, DestroyMode destroy)
      : keepAcrossLoads_(keepAcrossLoads), multipleInstance_(multipleInstance), autoCreate_(autoCreate),
        destroy_(destroy) {}

  constexpr KeepAcrossLoadsMode KeepAcrossLoads() const { return keepAcrossLoads_; }
  constexpr MultipleInstanceMode MultipleInstance() const { return multipleInstance_; }
  constexpr AutoCreateMode AutoCreate() const { return autoCreate_; }
  constexpr DestroyMode Destroy() const { return destroy_; }

  // Arguments for TypeBuilder::Attr: t.Attr(SingletonAttribute::kName, SingletonAttribute(...).ToJson()).
  engine::Json ToJson() const;
  // The class's own attribute, or the default policy.
  static SingletonAttribute Of(const engine::TypeInfo& type);

  bool operator==(const SingletonAttribute&) const = default;

 private:
  KeepAcrossLoadsMode keepAcrossLoads_ = KeepAcrossLoadsMode::Enable;
  MultipleInstanceMode multipleInstance_ = MultipleInstanceMode::Ignore;
  AutoCreateMode autoCreate_ = AutoCreateMode::Enable;
  DestroyMode destroy_ = DestroyMode::Component;
};

}  // namespace CorvalleTools::Core
