#pragma once
#include <string>

#include "engine/reflect/TypeRegistry.h"

namespace CorvalleTools::RemoteConfigs {

// One remotely configured static field, with its current value as invariant text.
class RemoteConfig {
  GM_RECORD(RemoteConfig, engine::NoBase)
 public:
  // An entry with no field (as the editor's display list is read back): it applies nothing.
  RemoteConfig() = default;
  RemoteConfig(std::string key, std::string description, const engine::FieldInfo& field, std::string value);

  const std::string& Key() const { return key_; }
  const std::string& Description() const { return description_; }
  const std::string& Type() const { return type_; }
  const std::string& Value() const { return value_; }
  // None on an entry made without a field.
  const engine::FieldInfo* Field() const { return field_; }

  // Applies the text when it parses as the field's type (finite and in range); only then
  // is it stored as the last known value. False when it was refused.
  bool SetValue(const std::string& text);
  // Applies the last known value from the player preferences; false when there is none.
  bool ResetToPlayerPrefValue();

  // The field's current value as invariant text.
  static std::string CurrentText(const engine::FieldInfo& field);

 private:
  std::string key_, description_, type_, value_;
  const engine::FieldInfo* field_ = nullptr;
};

// Invariant-culture parsing as the remote values need it.
namespace RemoteText {
bool ParseBool(const std::string& text, bool& out);
bool ParseInt(const std::string& text, long long& out);
// Blanks around, a sign, thousands separators in the integral part, a decimal point and an exponent.
bool ParseFloat(const std::string& text, double& out);
}  // namespace RemoteText

}  // namespace CorvalleTools::RemoteConfigs
