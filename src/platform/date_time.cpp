/*
 * Converts between a count of ticks and calendar fields, leaving the calendar's rules to
 * std::chrono. The constructors and the Add methods all end in the tick constructor, which clamps,
 * so a stored count is never negative and the divisions here round down. Parse checks its fields
 * before building a value, whereas the constructor from fields does not.
 */
#include "platform/date_time.h"

#include "platform/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace vessimor {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * DateTime::kSecondsPerDay;
// Days from 1 January of the year 1 to 1 January 1970: 1969 * 365 plus 477 leap days.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
// The years 1 to 9999 hold 3,652,059 days, so this is the last tick of 31 December 9999.
constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBeforeUnixEpoch));
}

int SecondOfDay(std::int64_t ticks) {
    return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond);
}

} // namespace

DateTime::DateTime(std::int64_t ticks) : m_Ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)) {}

// Hours, minutes and seconds are simply added up, so hour 24 is the next midnight. The month must
// be from 1 to 12.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(
          FromUnixSeconds(chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count() * kSecondsPerDay +
                          (hour * 60 + minute) * 60 + second)) {}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime((seconds + kDaysBeforeUnixEpoch * kSecondsPerDay) * kTicksPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::array kLargest = {9999, 12, 31, 23, 59, 59};
    std::array<int, kLargest.size()> parts{};
    text = Trim(text);
    for (std::size_t i = 0; i < parts.size() && !text.empty(); ++i) {
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        // A run of digits that ParseNumber cannot read becomes -1 and is refused just below.
        parts[i] = ParseNumber<int>(digits).value_or(-1);
        if (parts[i] < 0 || parts[i] > kLargest[i]) {
            return std::nullopt;
        }
        // At the end of the text the search finds nothing and returns npos; the minimum keeps the
        // removal within the text.
        text.remove_prefix(std::min(text.find_first_not_of("/-.: T", digits.size()), text.size()));
    }
    const auto [year, month, day, hour, minute, second] = parts;
    // Parts that were not given are 0. That suits the time, but no month or day is 0, so "2027/1"
    // is refused while "2027/1/5" means midnight.
    if (year == 0 || !CalendarDay(year, month, day).ok()) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::int64_t DateTime::UnixSeconds() const {
    return m_Ticks / kTicksPerSecond - kDaysBeforeUnixEpoch * kSecondsPerDay;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(m_Ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(m_Ticks).day()));
}

int DateTime::Hour() const {
    return SecondOfDay(m_Ticks) / 3600;
}

int DateTime::Minute() const {
    return SecondOfDay(m_Ticks) / 60 % 60;
}

int DateTime::Second() const {
    return SecondOfDay(m_Ticks) % 60;
}

DateTime DateTime::Date() const {
    return AddTicks(-(m_Ticks % kTicksPerDay));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick, so 0.1 seconds adds exactly 1,000,000 ticks.
    return AddTicks(std::llround(seconds * kTicksPerSecond));
}

DateTime DateTime::AddDays(int days) const {
    return AddTicks(days * kTicksPerDay);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(m_Ticks - earlier.m_Ticks) / kTicksPerSecond;
}

} // namespace vessimor
