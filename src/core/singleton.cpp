/*
 * Links the singleton template to the current world, giving it the tree to search and a new
 * inactive node for a missing service.
 */
#include "core/singleton.h"

#include "scene/world.h"

#include <cxxabi.h>

#include <cstdlib>

namespace vessimor {

Node& detail::WholeTree() {
    return World::Current().Root();
}

Node& detail::AddServiceNode(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Keeps what follows the last colon, so "vessimor::ObjectPool" becomes "ObjectPool". Without a
    // colon, npos + 1 wraps to 0 and the whole name stays.
    return World::Current().SceneRoot().AddInactiveChild(name.substr(name.rfind(':') + 1));
}

} // namespace vessimor
