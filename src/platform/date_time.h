// A moment on the calendar, with no time zone. It is written and read the same way in every locale.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vessimor {

class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kSecondsPerDay = 86'400;

    // Ticks are units of 100 ns since the start of the year 1. Any outside the years 1 to 9999 are clamped.
    explicit DateTime(std::int64_t ticks = 0);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromUnixSeconds(std::int64_t seconds);

    // Reads year, month and day, then as much of hour, minute and second as there is, whatever separates them.
    static std::optional<DateTime> Parse(std::string_view text);

    // "yyyy/MM/dd HH:mm:ss".
    std::string ToString() const;

    std::int64_t Ticks() const { return m_Ticks; }
    std::int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // The midnight with which this day began.
    DateTime Date() const;

    DateTime AddTicks(std::int64_t ticks) const { return DateTime(m_Ticks + ticks); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks;
};

} // namespace vessimor
