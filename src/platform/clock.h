// The device's clock: the real one, or one that moves only when the game steps, for tests and scripted play.
#pragma once

#include "platform/date_time.h"

namespace vessimor {

class Clock {
public:
    virtual ~Clock() = default;

    // The local time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;

    // Since the clock was made. Setting the date does not move it.
    virtual double SecondsSinceStart() const = 0;

    // The game has run this much longer. A real clock needs no telling.
    virtual void Advance(double /*seconds*/) {}
};

class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime Now() const override;
    DateTime UtcNow() const override;
    double SecondsSinceStart() const override;

private:
    double m_Start;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime utc = DateTime(2027, 1, 5, 8), int zoneSeconds = 0)
        : m_Start(utc), m_ZoneSeconds(zoneSeconds) {}

    DateTime Now() const override { return UtcNow().AddSeconds(m_ZoneSeconds); }
    DateTime UtcNow() const override { return m_Start.AddSeconds(m_Elapsed); }
    double SecondsSinceStart() const override { return m_Elapsed; }
    void Advance(double seconds) override { m_Elapsed += seconds; }

    // Changes the date, as a player might.
    void SetUtc(DateTime utc) { m_Start = utc.AddSeconds(-m_Elapsed); }

private:
    DateTime m_Start;
    int m_ZoneSeconds;
    double m_Elapsed = 0;
};

} // namespace vessimor
