// A multicast event. Listeners may come, go and raise the event again while it is being delivered.
#pragma once

#include "scene/guard.h"
#include "scene/ref.h"

#include <memory>
#include <vector>

namespace vessimor {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // The listener lasts no longer than its owner, so it may capture it. Subscribing twice delivers twice.
    void Subscribe(Object& owner, Listener listener) {
        std::erase_if(m_Entries, [](const auto& entry) { return !entry->owner; });
        m_Entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
    }

    // Removes all the owner's listeners, also from a delivery under way.
    void Unsubscribe(const Object& owner) {
        for (const auto& entry : m_Entries) {
            if (entry->owner == &owner) {
                entry->owner = nullptr;
            }
        }
    }

    bool HasListeners() const {
        for (const auto& entry : m_Entries) {
            if (entry->owner) {
                return true;
            }
        }
        return false;
    }

    // Calls, in order, those who were listening when the delivery began.
    void Raise(Args... args) const {
        const auto entries = m_Entries;
        for (const auto& entry : entries) {
            if (const Object* owner = entry->owner.Get()) {
                Guard("event listener", owner, [&] { entry->listener(args...); });
            }
        }
    }

private:
    struct Entry {
        Ref<Object> owner;
        Listener listener;
    };

    std::vector<std::shared_ptr<Entry>> m_Entries;
};

} // namespace vessimor
