// The layout of the editor's scene: palette on the left, grid in the middle, spawn lines, counts and keys on the right.
#pragma once

#include "editor/record/stage_edits.h"
#include "scene/node.h"

namespace vessimor {

class EditorManager;
class UIToggle;

struct SpawnToggles {
    Ref<UIToggle> all;
    std::array<Ref<UIToggle>, MatchDefine::MaxX> lines;
};

struct EditorView {
    Ref<Node> EditorField;                                  // its origin is the middle of the top left cell
    std::array<SpawnToggles, kSpawnKinds.size()> spawnRows; // in the order of kSpawnKinds
};

// Builds it under the controller's node.
EditorView BuildEditorView(EditorManager& editor);

void BuildEditorScene(Node& scene);

} // namespace vessimor
