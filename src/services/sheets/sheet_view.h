// The layouts of the sandboxes' sheets and banner. Each says that it is only a test.
#pragma once

#include "platform/sdk/sandbox/sandbox_presenter.h"

namespace vessimor {

class Node;

inline constexpr int kTestAdText = 1201;
inline constexpr int kAdStandInText = 1203;

// Its buttons are named "sandbox_accept" and "sandbox_cancel".
Node& AddSheet(Node& parent, const SandboxSheet& sheet, const std::function<void(bool accepted)>& close);

// An ad that has run to its end counts as watched however it is closed.
bool WasWatchedThrough(const Node& sheet);

// Along the bottom of the screen.
Node& AddTestBanner(Node& parent);

} // namespace vessimor
