#pragma once
#include <chrono>
#include <string>

#include "engine/reflect/TypeRegistry.h"

namespace CorvalleFramework {

using DateTime = std::chrono::system_clock::time_point;

// A local date and time kept as text in one fixed form, "MM/dd/yyyy HH:mm:ss", so a save
// written on one machine reads on any other whatever its language settings.
class SerializedDate {
  GM_RECORD(SerializedDate, engine::NoBase)
 public:
  static constexpr const char* kFormat = "%m/%d/%Y %H:%M:%S";

  std::string sDate;

  void Set(DateTime date) { sDate = ToText(date); }
  // The stored date; now, with the error "cant parse <text>", when the text is no date.
  DateTime Get() const;

  static std::string ToText(DateTime date);
  static bool TryParse(const std::string& text, DateTime& out);
};

}  // namespace CorvalleFramework
