// The base of the match's managers, of which a scene has one each.
#pragma once

#include "platform/per_run.h"
#include "scene/node.h"

namespace vessimor {

template <class T>
class Published : public Component {
public:
    // Throws while the scene has no match.
    static T& Instance() { return static_cast<T&>(**m_Instance); }
    static bool HasInstance() { return static_cast<bool>(*m_Instance); }

protected:
    Published() { m_Instance = this; }

private:
    static inline PerRun<Ref<Component>> m_Instance;
};

} // namespace vessimor
