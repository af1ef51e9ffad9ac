/*
 * Converts remote text to the type of one static field and writes it there through reflection.
 * SetValue picks a parser by field kind, hands the result to the field as JSON, and only on
 * success keeps the text as the current value and in the player preferences.
 * ResetToPlayerPrefValue sends that stored text through SetValue again, so it passes the same
 * checks. CurrentText goes the other way, from field to text.
 */
#include "framework/RemoteConfigs/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/services/PlayerPrefs.h"

namespace CorvalleTools::RemoteConfigs {

namespace {

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n\v\f");
  // Text made only of blanks gives an empty string, which the parsers below refuse.
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(" \t\r\n\v\f");
  return s.substr(b, e - b + 1);
}

std::string TypeName(engine::FieldKind kind) {
  switch (kind) {
    case engine::FieldKind::Bool: return "Bool";
    case engine::FieldKind::Int: return "Int";
    case engine::FieldKind::Float: return "Float";
    case engine::FieldKind::Double: return "Double";
    case engine::FieldKind::String: return "String";
    default: return "Object";
  }
}

}  // namespace

namespace RemoteText {

// Case and outer blanks are ignored, so " TRUE " is true, while "1" and "yes" are refused. `out`
// changes only on success.
bool ParseBool(const std::string& text, bool& out) {
  std::string t = Trim(text);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  if (t == "true") out = true;
  else if (t == "false") out = false;
  else return false;
  return true;
}

bool ParseInt(const std::string& text, long long& out) {
  std::string t = Trim(text);
  // from_chars takes no leading plus, so it is removed; a lone "+" leaves nothing and is refused.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  // The whole text has to be used up: "12a" and "1.5" stop early and fail, and a number too large
  // for long long sets the error code.
  return ec == std::errc() && p == t.data() + t.size();
}

// Checks the text by hand while building a copy without separators, which from_chars then
// converts: "-1,234.5e1" becomes "-1234.5e1" and gives -12345.
bool ParseFloat(const std::string& text, double& out) {
  std::string t = Trim(text);
  std::string clean;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
  bool digits = false;
  // Thousands separators only between digits of the integral part: "1,5" reads as 15.
  for (; i < t.size(); ++i) {
    char c = t[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      clean += c;
      digits = true;
    } else if (c == ',' && digits) {
      continue;
    } else {
      // A comma before the first digit also ends up here, so ",5" is refused below for want of
      // digits.
      break;
    }
  }
  if (i < t.size() && t[i] == '.') {
    clean += t[i++];
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
      clean += t[i];
      digits = true;
    }
  }
  // One digit on either side of the point is enough: ".5" and "5." pass, "-" and "." do not.
  if (!digits) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    clean += t[i++];
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) clean += t[i++];
    bool expDigits = false;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
      clean += t[i];
      expDigits = true;
    }
    if (!expDigits) return false;
  }
  if (i != t.size()) return false;
  const char* b = clean.data();
  // from_chars would refuse the plus. The text is not empty here, since a digit was found.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, clean.data() + clean.size(), out);
  return ec == std::errc() && p == clean.data() + clean.size();
}

}  // namespace RemoteText

GM_REGISTER(RemoteConfig, "CorvalleTools.RemoteConfigs.RemoteConfig") {
  t.Field("key", &RemoteConfig::key_);
  t.Field("description", &RemoteConfig::description_);
  t.Field("type", &RemoteConfig::type_);
  t.Field("value", &RemoteConfig::value_);
}

// Keeps the address of the field description, which therefore has to outlive this entry.
RemoteConfig::RemoteConfig(std::string key, std::string description, const engine::FieldInfo& field, std::string value)
    : key_(std::move(key)), description_(std::move(description)), type_(TypeName(field.kind)),
      value_(std::move(value)), field_(&field) {}

std::string RemoteConfig::CurrentText(const engine::FieldInfo& field) {
  // The field is static, so there is no object to pass; SetValue passes null for the same reason.
  engine::Json j = field.toJson(nullptr);
  switch (field.kind) {
    case engine::FieldKind::Bool: return engine::ToText(j.get<bool>());
    case engine::FieldKind::Float: return engine::ToText(j.get<float>());
    case engine::FieldKind::Double: return engine::ToText(j.get<double>());
    case engine::FieldKind::String: return j.get<std::string>();
    // Int fields take this path: the JSON number 5 is dumped as "5".
    default: return j.is_string() ? j.get<std::string>() : j.dump();
  }
}

bool RemoteConfig::SetValue(const std::string& text) {
  if (!field_) return false;
  engine::Json parsed;
  bool ok = false;
  switch (field_->kind) {
    case engine::FieldKind::Bool: {
      bool b = false;
      ok = RemoteText::ParseBool(text, b);
      parsed = b;
      break;
    }
    case engine::FieldKind::Int: {
      long long v = 0;
      ok = RemoteText::ParseInt(text, v);
      parsed = v;
      break;
    }
    case engine::FieldKind::Float:
    case engine::FieldKind::Double: {
      double v = 0;
      ok = RemoteText::ParseFloat(text, v) && std::isfinite(v);
      // Text such as "1e39" fits a double but exceeds the largest float, about 3.4e38, so it is
      // refused before narrowing.
      if (ok && field_->kind == engine::FieldKind::Float)
        ok = std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
      parsed = v;
      break;
    }
    case engine::FieldKind::String:
      ok = true;
      parsed = text;
      break;
    // Other kinds have no parser; `ok` stays false and the value is refused.
    default:
      break;
  }
  if (ok) {
    try {
      engine::ReadContext ctx;
      field_->fromJson(nullptr, parsed, ctx);  // out of the integer type's range throws
    } catch (const std::exception&) {
      ok = false;
    }
  }
  // A refusal leaves the field's last accepted text in value_ and in the preferences.
  if (!ok) {
    engine::Debug::LogWarning("[RemoteConfig] Value \"" + text + "\" for " + key_ + " is no valid " + type_ +
                              "; keeping " + value_);
    return false;
  }
  // The text is kept as received, outer blanks included, and only after the field has taken the
  // value.
  value_ = text;
  engine::PlayerPrefs::SetString(key_, text);
  return true;
}

bool RemoteConfig::ResetToPlayerPrefValue() {
  if (!engine::PlayerPrefs::HasKey(key_)) return false;
  std::string text = engine::PlayerPrefs::GetString(key_);
  // The result is not passed on: true means that a stored text existed, even if the field refused
  // it.
  SetValue(text);
  engine::Debug::Log("[RemoteConfig] Set last known value to " + key_ + " at " + text + " ");
  return true;
}

}  // namespace CorvalleTools::RemoteConfigs
