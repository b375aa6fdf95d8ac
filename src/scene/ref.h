// Generation-checked references. Whatever keeps hold of a node or component beyond a call keeps a Ref, so that
// using a destroyed one is a fault in the log and never a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vessimor {

namespace detail {

// Slot 0 belongs to no object, and its generation never equals that of an empty Ref.
extern const std::uint32_t* g_generations;

[[noreturn]] void ThrowDeadReference();

} // namespace detail

// Anything a Ref can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once destroyed. The memory lasts to the end of the step, so the calls on the stack can unwind.
    bool IsAlive() const { return detail::g_generations[m_Slot] == m_Generation; }

protected:
    // Makes every Ref to this object dead.
    void Retire();

private:
    template <class T>
    friend class Ref;

    std::uint32_t m_Slot;
    std::uint32_t m_Generation;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : Ref(&object) {}

    Ref(T* object) : m_Pointer(object) {
        if (const Object* base = object) {
            m_Slot = base->m_Slot;
            m_Generation = base->m_Generation;
        }
    }

    template <class U, std::enable_if_t<std::is_convertible_v<U*, T*>, int> = 0>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    explicit operator bool() const { return detail::g_generations[m_Slot] == m_Generation; }

    // Null when empty or dead.
    T* Get() const { return *this ? m_Pointer : nullptr; }

    T* operator->() const {
        if (!*this) {
            detail::ThrowDeadReference();
        }
        return m_Pointer;
    }

    T& operator*() const { return *operator->(); }

    // Null when empty, dead or of another kind.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Pointer = nullptr;
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

} // namespace vessimor
