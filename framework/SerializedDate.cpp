/*
 * Converts between clock time and the fixed local-time text, reporting text that does not parse
 * and falling back to the current time.
 */
#include "framework/SerializedDate.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/runtime/WallClock.h"

namespace CorvalleFramework {

GM_REGISTER(SerializedDate, "CorvalleFramework.SerializedDate") { t.Field("sDate", &SerializedDate::sDate); }

// Fractions of a second are lost. A four-digit year gives 19 characters, well within the buffer.
std::string SerializedDate::ToText(DateTime date) {
  std::time_t t = std::chrono::system_clock::to_time_t(date);
  std::tm local{};
  localtime_r(&t, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, kFormat, &local);
  return buffer;
}

bool SerializedDate::TryParse(const std::string& text, DateTime& out) {
  std::tm local{};
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> std::get_time(&local, kFormat);
  if (in.fail()) return false;
  in >> std::ws;
  // Trailing spaces pass, but other text left after the seconds makes the whole date invalid.
  if (!in.eof()) return false;
  // Lets mktime work out daylight saving; the zero from initialisation would claim standard time
  // and shift summer dates.
  local.tm_isdst = -1;
  std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return false;
  // The clock counts in fine ticks: a far year ("12/31/9999") does not fit it.
  using std::chrono::duration_cast;
  using std::chrono::seconds;
  if (t > duration_cast<seconds>(DateTime::duration::max()).count() ||
      t < duration_cast<seconds>(DateTime::duration::min()).count())
    return false;
  out = std::chrono::system_clock::from_time_t(t);
  return true;
}

// The stored text is left as it is, so each call on bad text logs again.
DateTime SerializedDate::Get() const {
  DateTime out;
  if (TryParse(sDate, out)) return out;
  engine::Debug::LogError("cant parse " + sDate);
  return engine::WallClock::Now();
}

}  // namespace CorvalleFramework
