/*
 * Names the node behind an escaped exception, whether the owner is a component or a node; for a
 * null or other owner it reports "?".
 */
#include "scene/guard.h"

#include "platform/log.h"
#include "scene/node.h"

namespace vessimor {

void detail::ReportEscaped(const char* where, const Object* owner, const char* what) {
    const auto* component = dynamic_cast<const Component*>(owner);
    const Node* node = component != nullptr ? &component->GetNode() : dynamic_cast<const Node*>(owner);
    ReportFault("{} of '{}': {}", where, node != nullptr ? node->Path() : "?", what);
}

} // namespace vessimor
