/*
 * Formats messages and prints them to stderr, and holds faults back in a list and a count until
 * TakeFaults collects and resets both.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace vessimor {
namespace {

// A fault that repeats every frame must not fill the memory.
constexpr std::size_t kMostFaultsKept = 100;

bool g_verbose = false;
int g_faultCount = 0;
std::vector<std::string> g_faults;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("vessimor", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%T.%e %l: %v");
        return made;
    }();
    return logger;
}

void RecordFault(std::string text) {
    ++g_faultCount;
    // The count goes on past the limit: 150 faults before a collection give a count of 150 but 100
    // texts, and the last 50 are not printed either.
    if (g_faults.size() < kMostFaultsKept) {
        Logger().error("fault: " + text);
        g_faults.push_back(std::move(text));
    }
}

} // namespace

void SetVerboseLog(bool verbose) {
    g_verbose = verbose;
}

int FaultCount() {
    return g_faultCount;
}

std::vector<std::string> TakeFaults() {
    g_faultCount = 0;
    return std::exchange(g_faults, {});
}

void detail::Log(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Tested before formatting, so a silenced message costs next to nothing.
    if (level == LogLevel::Info && !g_verbose) {
        return;
    }
    std::string text = fmt::vformat(format, args);
    switch (level) {
    case LogLevel::Info: Logger().info(text); break;
    case LogLevel::Warning: Logger().warn(text); break;
    case LogLevel::Error: Logger().error(text); break;
    case LogLevel::Fault: RecordFault(std::move(text)); break;
    }
}

} // namespace vessimor
