// Takes every measure, or those whose name contains the argument, and fails if one misses its limit.
#include "bench/bench.h"
#include "platform/log.h"

#include <chrono>
#include <ctime>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace vessimor {
namespace {

struct Entry {
    std::string unit;
    Limit limit;
    std::function<double()> take;
};

// The map is a static of a function, built on first use, because measures register while the
// globals of other source files are being set up, in an order that is not fixed. A plain global
// might not exist yet.
std::map<std::string, Entry>& Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

bool Report(const std::string& name, const Entry& entry) {
    const double value = entry.take();
    const bool within = entry.limit.isUpper ? value <= entry.limit.value : value >= entry.limit.value;
    // A value inside its limit still fails if faults are found after the measure was taken.
    const bool sound = TakeFaults().empty();
    const char* verdict = within ? "ok" : "MISSED";
    fmt::print("{:<60} {:>10.4g}  {} {:<8g} {:<10} {}\n", name, value,
               entry.limit.isUpper ? "<=" : ">=", entry.limit.value, entry.unit, sound ? verdict : "FAULT");
    return within && sound;
}

// In a process of its own, so that no measure finds caches warmed or memory claimed by another.
bool ReportApart(const std::string& name, const Entry& entry) {
    // A fork copies text that is still buffered, and the child would print it a second time on
    // exit.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        std::exit(Report(name, entry) ? 0 : 1);
    }
    int status = 1;
    // Only a normal exit with code 0 leaves a status of 0, so a crash counts as a failure, and so
    // does a fork that returns -1.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int Run(std::string_view filter) {
    fmt::print("{:<60} {:>10}  limit\n", "measure", "value");
    bool passed = true;
    for (const auto& [name, entry] : Entries()) {
        if (name.find(filter) != std::string::npos) {
            // The call stands left of && so that the remaining measures still run after one has
            // failed.
            passed = ReportApart(name, entry) && passed;
        }
    }
    return passed ? 0 : 1;
}

} // namespace

// Names must be unique, since emplace keeps the entry that is already there.
Measure::Measure(std::string name, std::string unit, Limit limit, std::function<double()> take) {
    Entries().emplace(std::move(name), Entry{std::move(unit), limit, std::move(take)});
}

double CpuSeconds(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double WallMilliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace vessimor

int main(int argc, char** argv) {
    return vessimor::Run(argc > 1 ? argv[1] : "");
}
