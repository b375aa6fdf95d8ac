// An SDK may answer after the scene that asked has gone.
#pragma once

#include "scene/ref.h"

#include <utility>

namespace vessimor {

// Wraps a callback so that it does nothing once its owner is destroyed, and may therefore capture the owner.
template <class Call>
auto WhileAlive(Object& owner, Call call) {
    return [alive = Ref<Object>(owner), call = std::move(call)](auto&&... arguments) {
        if (alive) {
            call(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace vessimor
