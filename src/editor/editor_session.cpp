/*
 * Asks the current world to load the editor's scene by name.
 */
#include "editor/editor_session.h"

#include "scene/world.h"

namespace vessimor {

void GoToEditor() {
    World::Current().LoadScene(std::string(kEditorScene));
}

} // namespace vessimor
