#include "scene/ref.h"

#include <stdexcept>
#include <vector>

namespace vessimor {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

// This outlasts a run on purpose: a Ref left over from one run must read as dead in the next.
struct SlotTable {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint32_t> free;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

std::uint32_t TakeSlot() {
    SlotTable& slots = Slots();
    if (slots.free.empty()) {
        slots.generations.push_back(kFirstGeneration);
        detail::g_generations = slots.generations.data();
        return static_cast<std::uint32_t>(slots.generations.size() - 1);
    }
    const std::uint32_t slot = slots.free.back();
    slots.free.pop_back();
    return slot;
}

} // namespace

const std::uint32_t* detail::g_generations = &kFirstGeneration;

void detail::ThrowDeadReference() {
    throw std::logic_error("followed an empty or dead reference");
}

Object::Object() : m_Slot(TakeSlot()), m_Generation(Slots().generations[m_Slot]) {}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (IsAlive()) {
        ++Slots().generations[m_Slot];
        Slots().free.push_back(m_Slot);
    }
}

} // namespace vessimor
