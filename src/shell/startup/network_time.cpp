/*
 * Gives the current time from a network time server, or from the device's clock when there is no
 * answer. The server is asked once a run; after that its time is carried forward by the clock's
 * seconds since start.
 */
#include "shell/startup/network_time.h"

#include "platform/clock.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/network/network.h"
#include "platform/per_run.h"
#include "platform/settings.h"

#include <cstdint>
#include <utility>

namespace vessimor {
namespace {

constexpr std::size_t kPacketBytes = 48;
constexpr char kVersion3Client = 0x1B;
// The transmit time fills the last eight bytes of the packet: four of whole seconds since 1900,
// then four of a binary fraction.
constexpr std::size_t kTransmitTimeAt = 40;
constexpr int kTimeoutMs = 3000;

PerRun<bool> g_asked;
// The server's time at the moment when the clock was made.
PerRun<std::optional<DateTime>> g_timeAtStart;

std::int64_t BigEndianWord(std::string_view bytes, std::size_t at) {
    std::int64_t word = 0;
    for (const char byte : bytes.substr(at, 4)) {
        // The cast to unsigned keeps bytes of 0x80 and above from turning negative and spoiling
        // the higher bits.
        word = word << 8 | static_cast<unsigned char>(byte);
    }
    return word;
}

std::optional<DateTime> TimeOfAnswer(std::string_view answer) {
    constexpr std::int64_t kWordRange = std::int64_t{1} << 32;
    const std::int64_t seconds = BigEndianWord(answer, kTransmitTimeAt);
    // The fraction counts in units of 1/2^32 second, so 0x80000000 becomes 500 milliseconds.
    const std::int64_t milliseconds = seconds * 1000 + BigEndianWord(answer, kTransmitTimeAt + 4) * 1000 / kWordRange;
    if (milliseconds == 0) {
        return std::nullopt;
    }
    // The count of seconds comes round in February 2036; a small one is from after that.
    const std::int64_t era = seconds < kWordRange / 2 ? kWordRange * 1000 : 0;
    return DateTime(1900, 1, 1).AddTicks((era + milliseconds) * (DateTime::kTicksPerSecond / 1000));
}

std::optional<DateTime> AskServer() {
    const std::string host = CurrentSettings().GetString("time_server.host");
    if (host.empty()) {
        return std::nullopt;
    }
    std::string request(kPacketBytes, '\0');
    request.front() = kVersion3Client;
    const auto answer =
        CurrentNetwork().QueryUdp(host, CurrentSettings().GetInt("time_server.port"), request, kTimeoutMs);
    // Short answers are dropped here, which lets TimeOfAnswer read up to byte 48 without checks of
    // its own.
    if (!answer || answer->size() < kPacketBytes) {
        LogInfo("인터넷이 안돼서 시간못가져옴");
        return std::nullopt;
    }
    return TimeOfAnswer(*answer);
}

} // namespace

DateTime GetNetworkTime() {
    const Clock& clock = CurrentClock();
    // Marked as asked before the query, so a failure is not retried and the wait of up to three
    // seconds happens once.
    if (!std::exchange(*g_asked, true)) {
        if (const std::optional<DateTime> now = AskServer()) {
            // An answer of 12:00:10 at 10 seconds after start is kept as 12:00:00; at 70 seconds
            // the function then returns 12:01:10.
            g_timeAtStart = now->AddSeconds(-clock.SecondsSinceStart());
        }
    }
    const std::optional<DateTime> start = *g_timeAtStart;
    return start ? start->AddSeconds(clock.SecondsSinceStart()) : clock.UtcNow();
}

} // namespace vessimor
