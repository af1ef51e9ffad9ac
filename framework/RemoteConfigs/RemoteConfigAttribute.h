#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Json.h"

namespace CorvalleTools::RemoteConfigs {

// Marks a static field as remotely configurable: t.StaticField(...).Attr(RemoteConfigAttribute::kName,
// RemoteConfigAttribute("PriceFactor", "Multiply all prices by this factor").ToJson()).
class RemoteConfigAttribute {
 public:
  static constexpr const char* kName = "RemoteConfig";
  RemoteConfigAttribute(std::string key, std::string description)
      : key_(std::move(key)), description_(std::move(description)) {}
  const std::string& Key() const { return key_; }
  const std::string& Description() const { return description_; }
  engine::Json ToJson() const { return {{"key", key_}, {"description", description_}}; }

 private:
  std::string key_, description_;
};

// Static methods called after each remote apply. A method is registered from a static
// initialiser: static const bool r = OnRemoteConfigsUpdatedAttribute::Register("Full.Name", &Fn);
class OnRemoteConfigsUpdatedAttribute {
 public:
  struct Entry {
    std::string name;
    void (*method)();
  };
  static bool Register(std::string fullName, void (*method)());
  // Sorted by name, so the call order does not depend on link order.
  static std::vector<Entry> All();
};

}  // namespace CorvalleTools::RemoteConfigs
