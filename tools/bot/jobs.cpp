/*
 * Forks worker processes that draw run numbers from one atomic counter in shared memory and write
 * each result to the slot of that number. The parent waits for a whole round of workers, and
 * starts another round if numbers are left because workers died. Slots are preset to stuck and
 * faulty before the first fork, so a run that doesn't report back keeps that verdict.
 */
#include "bot/jobs.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <thread>

namespace vessimor {
namespace {

// Memory that the forked processes write and their parent reads.
template <class T>
std::shared_ptr<T> Shared(std::size_t count) {
    // mmap refuses a length of zero, so a count of zero still maps room for one element.
    const std::size_t bytes = sizeof(T) * std::max<std::size_t>(count, 1);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::runtime_error("out of memory");
    }
    std::uninitialized_value_construct_n(static_cast<T*>(memory), count);
    // The deleter unmaps without running destructors.
    return {static_cast<T*>(memory), [bytes](T* mapped) { munmap(mapped, bytes); }};
}

TimedRun Timed(const std::function<RunResult(int)>& play, int run) {
    const std::clock_t start = std::clock();
    TimedRun timed{{.stuck = true, .faults = 1}};
    Guard("a run", nullptr, [&] { timed.result = play(run); });
    timed.cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return timed;
}

} // namespace

int DefaultJobs() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

std::vector<TimedRun> PlayInParallel(int count, int jobs, const std::function<RunResult(int)>& play) {
    const auto runs = Shared<TimedRun>(count);
    const auto next = Shared<std::atomic<int>>(1);
    std::fill_n(runs.get(), count, TimedRun{{.stuck = true, .faults = 1}});

    while (*next < count) {
        std::vector<pid_t> workers;
        for (int job = 0; job < std::min(jobs, count); ++job) {
            const pid_t worker = fork();
            if (worker < 0) {
                throw std::runtime_error("cannot start another process; try fewer jobs");
            }
            if (worker == 0) {
                // A number is spent once drawn: if a worker dies in run 5, the counter already
                // stands at 6 or more, and a later round goes on from there.
                for (int run = (*next)++; run < count; run = (*next)++) {
                    runs.get()[run] = Timed(play, run);
                }
                // Leaves without running the exit handlers or flushing the streams copied from the
                // parent.
                _exit(0);
            }
            workers.push_back(worker);
        }
        for (const pid_t worker : workers) {
            waitpid(worker, nullptr, 0);
        }
    }
    return {runs.get(), runs.get() + count};
}

} // namespace vessimor
