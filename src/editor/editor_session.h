// Which stage a run that was started with --editor works on. The game reads it too, to play that stage.
#pragma once

#include "platform/per_run.h"

#include <optional>
#include <string_view>

namespace vessimor {

inline constexpr std::string_view kEditorScene = "EditorMode";

// Leaves the game for the editor, at the end of the step.
void GoToEditor();

struct EditorSession {
    // Empty in a player's run.
    static PerRun<std::optional<EditorSession>> Current;

    int stage = 1;
    int set = 0; // 0 is the folder "A"
};

inline PerRun<std::optional<EditorSession>> EditorSession::Current;

} // namespace vessimor
