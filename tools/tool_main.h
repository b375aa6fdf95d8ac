// The outer frame of a command-line tool: an error that escapes the tool is printed after its name, and it fails.
#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <string_view>

namespace vessimor {

inline int RunTool(std::string_view name, int (*run)(int argc, char** argv), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

} // namespace vessimor
