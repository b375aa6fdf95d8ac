// Loads the game behind the title's bar, a step to a frame, and fetches the newest stages beside it.
#pragma once

#include "scene/component.h"

namespace vessimor {

class GameLoader : public Component {
public:
    void Begin();

private:
    Routine Process();
    static Routine GetStageAssetBundle();
    static void StartGame();
};

} // namespace vessimor
