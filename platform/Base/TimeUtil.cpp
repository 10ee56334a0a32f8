#include "Base/TimeUtil.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string_view>

#include "Base/StringUtil.h"

namespace Base::TimeUtil {
namespace {

constexpr std::string_view kDigits = "0123456789";

/// Takes one of `characters` from the front of the text.
bool Take(std::string_view& text, std::string_view characters) {
  if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

/// Takes a number of exactly `digits` digits that is at most `max`.
bool TakeNumber(std::string_view& text, int digits, int max, int& number) {
  number = 0;
  for (; digits > 0; --digits) {
    const std::string_view before = text;
    if (!Take(text, kDigits)) return false;
    number = number * 10 + (before.front() - '0');
  }
  return number <= max;
}

/// The seconds by which a zone is ahead of UTC.
std::optional<int> ZoneOffset(std::string_view zone) {
  if (zone == "Z") return 0;
  const int sign = zone.starts_with('-') ? -1 : 1;
  int hours = 0;
  int minutes = 0;
  if (!Take(zone, "+-") || !TakeNumber(zone, 2, 23, hours)) return std::nullopt;
  if (!zone.empty()) {
    Take(zone, ":");
    if (!TakeNumber(zone, 2, 59, minutes) || !zone.empty()) return std::nullopt;
  }
  return sign * (hours * 3600 + minutes * 60);
}

}  // namespace

std::int64_t ISODatetime2TimeT(const std::string& text) {
  const std::string trimmed = StringUtil::StringTrim(text);
  std::string_view rest = trimmed;
  std::tm time{};
  int year = 0;
  int month = 0;
  const bool complete = TakeNumber(rest, 4, 9999, year) && Take(rest, "-") &&
                        TakeNumber(rest, 2, 12, month) && Take(rest, "-") &&
                        TakeNumber(rest, 2, 31, time.tm_mday) && Take(rest, "T ") &&
                        TakeNumber(rest, 2, 23, time.tm_hour) && Take(rest, ":") &&
                        TakeNumber(rest, 2, 59, time.tm_min) && Take(rest, ":") &&
                        TakeNumber(rest, 2, 60, time.tm_sec);
  const auto date = std::chrono::year(year) / month / time.tm_mday;
  if (!complete || !date.ok()) return 0;
  if (Take(rest, ".,")) rest.remove_prefix(std::min(rest.find_first_not_of(kDigits), rest.size()));

  if (rest.empty()) {
    time.tm_year = year - 1900;
    time.tm_mon = month - 1;
    time.tm_isdst = -1;
    const std::time_t local = std::mktime(&time);
    return local == -1 ? 0 : local;
  }
  const std::optional<int> offset = ZoneOffset(rest);
  if (!offset) return 0;
  const std::chrono::seconds midnight = std::chrono::sys_days(date).time_since_epoch();
  return midnight.count() + (time.tm_hour * 3600 + time.tm_min * 60 + time.tm_sec - *offset);
}

}  // namespace Base::TimeUtil
