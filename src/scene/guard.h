// Turns an exception in a hook, routine or callback into a fault, so that the step goes on.
#pragma once

#include <exception>
#include <functional>

namespace vessimor {

class Object;

using Action = std::function<void()>;

namespace detail {
void ReportEscaped(const char* where, const Object* owner, const char* what);
} // namespace detail

template <class Call>
void Guard(const char* where, const Object* owner, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        detail::ReportEscaped(where, owner, error.what());
    } catch (...) {
        detail::ReportEscaped(where, owner, "an exception that is not a std::exception");
    }
}

} // namespace vessimor
