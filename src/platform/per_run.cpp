/*
 * Keeps registered objects in one list and resets them in order of registration.
 */
#include "platform/per_run.h"

#include <vector>

namespace vessimor {
namespace {

using Entry = std::pair<void*, void (*)(void*)>;

std::vector<Entry>& Entries() {
    // Built on first use, because static constructors in other files may register first.
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void detail::RegisterPerRun(void* object, void (*reset)(void*)) {
    Entries().emplace_back(object, reset);
}

void ResetPerRunStatics() {
    for (const auto& [object, reset] : Entries()) {
        reset(object);
    }
}

} // namespace vessimor
