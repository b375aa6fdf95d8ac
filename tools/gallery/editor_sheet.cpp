/*
 * Puts a session for stage 19 in place, then builds the editor scene under the given root.
 */
#include "gallery/sheets.h"

#include "editor/editor_session.h"
#include "editor/editor_view.h"

namespace vessimor {

void BuildEditorSheet(Node& scene) {
    EditorSession::Current = EditorSession{.stage = 19};
    BuildEditorScene(scene);
}

} // namespace vessimor
