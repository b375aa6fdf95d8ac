// Statics that start afresh with every run of the game, so that one process can start it many times.
#pragma once

#include <utility>

namespace vessimor {

// Puts every PerRun back to its first value. The end of a run calls this.
void ResetPerRunStatics();

namespace detail {
void RegisterPerRun(void* object, void (*reset)(void*));
} // namespace detail

// Every mutable static is one of these: `static inline PerRun<int> m_Count;`, read and written as `*m_Count`.
template <class T>
class PerRun {
public:
    PerRun() {
        detail::RegisterPerRun(this, [](void* self) { static_cast<PerRun*>(self)->m_Value = T{}; });
    }

    explicit PerRun(T first) : m_Value(first), m_First(std::move(first)) {
        detail::RegisterPerRun(this, [](void* object) {
            auto* self = static_cast<PerRun*>(object);
            self->m_Value = self->m_First;
        });
    }

    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    PerRun& operator=(T value) {
        m_Value = std::move(value);
        return *this;
    }

    T& operator*() { return m_Value; }
    T* operator->() { return &m_Value; }

private:
    T m_Value{};
    T m_First{};
};

} // namespace vessimor
