// The base of a service that is reached by its type: the scene's own, or else one made on the spot.
#pragma once

#include "platform/per_run.h"
#include "scene/node.h"

#include <typeinfo>

namespace vessimor {

namespace detail {
Node& WholeTree();
Node& AddServiceNode(const std::type_info& type);
} // namespace detail

template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = *m_Instance;
        if (!instance) {
            instance = detail::WholeTree().FindInChildren<T>();
        }
        if (!instance) {
            // Stored before the node is switched on, because the service's first hooks may ask for it.
            Node& node = detail::AddServiceNode(typeid(T));
            instance = node.Add<T>();
            node.SetActive(true);
        }
        return *instance;
    }

private:
    static inline PerRun<Ref<T>> m_Instance;
};

} // namespace vessimor
