/*
 * Translates the social network's window covering or uncovering the game into pause and resume
 * events.
 */
#include "services/game_services/facebook_manager.h"

#include "platform/input/input_event.h"
#include "scene/world.h"

namespace vessimor {

void FaceBook_Manager::OnHideUnity(bool isGameShown) {
    World::Current().Send({isGameShown ? InputEvent::Type::Resume : InputEvent::Type::Pause});
}

} // namespace vessimor
