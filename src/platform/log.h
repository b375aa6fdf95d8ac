// The log, on standard error, and the record of faults: errors in the game itself that it survives.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace vessimor {

// Without this only warnings, errors and faults are written.
void SetVerboseLog(bool verbose);

// How many faults this process has met since TakeFaults() was last called.
int FaultCount();

// Hands over the texts of the faults so far (the first hundred) and forgets them.
std::vector<std::string> TakeFaults();

namespace detail {
enum class LogLevel { Info, Warning, Error, Fault };
void Log(LogLevel level, fmt::string_view format, fmt::format_args args);
} // namespace detail

// What the game is doing; shown with --verbose.
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log(detail::LogLevel::Info, format, fmt::make_format_args(args...));
}

// Something outside the game is not as it should be, and the game has a way round it.
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log(detail::LogLevel::Warning, format, fmt::make_format_args(args...));
}

// An operation failed because of something outside the game: a bad file, a full disk.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log(detail::LogLevel::Error, format, fmt::make_format_args(args...));
}

// A mistake of ours: a dead reference, a missing sprite. Play goes on, and any test that meets one fails.
template <class... Args>
void ReportFault(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log(detail::LogLevel::Fault, format, fmt::make_format_args(args...));
}

} // namespace vessimor
