// Enumerations used as sets of bits.
#pragma once

namespace vessimor {

// Handles enumeration values as bit masks through unsigned. Given a flag of several bits, IsSet is
// true if even one is set.
struct EnumFlagsHelper {
    template <class E>
    static constexpr bool IsSet(E flags, E flag) {
        return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
    }

    template <class E>
    static constexpr void Set(E& flags, E flag) {
        flags = static_cast<E>(static_cast<unsigned>(flags) | static_cast<unsigned>(flag));
    }
};

} // namespace vessimor
