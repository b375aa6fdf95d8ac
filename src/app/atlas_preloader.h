// Decodes the pictures of the screens to come while the logo and the title are up, so that no stage or dialog waits.
// The title is never seen again, so its own pictures are then freed. The garage's are freed whenever it is left; those
// that neither it nor the map draws, which the map lets go of before opening it, are decoded again once it is left.
#pragma once

#include "scene/component.h"
#include "shell/ui_base.h"

namespace vessimor {

class AtlasPreloader : public Component {
    void OnUpdate() override;
    // After the routines, so that a screen changed by one of them is seen before it is drawn.
    void OnAnimate() override;

    std::size_t m_Next = 0;
    bool m_HoldsTitle = true;
    GAMESTATE m_Screen = GAMESTATE::Main;
};

} // namespace vessimor
