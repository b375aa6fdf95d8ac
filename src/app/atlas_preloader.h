// Holds the pictures of the screen that is up, and of the dialogs it may open, and lets go of those that only other
// screens show: the board's on the map, the map's in a stage. They are decoded on another thread ahead of their first
// use, those of the screen after the title while the logo and the title are up.
// A screen that comes up before its pictures are in is veiled until they are, so that nothing is drawn half-made and no
// frame waits for a decode.
#pragma once

#include "scene/component.h"
#include "shell/ui_base.h"

#include <string_view>
#include <vector>

namespace vessimor {

class AtlasPreloader : public Component {
    void OnUpdate() override;
    // After the routines, so that a screen changed by one of them is seen before it is drawn.
    void OnAnimate() override;

    void Want(std::vector<std::string_view> atlases);
    void LetGoOfTheRest() const;
    bool PreloadNext();
    bool StepsAreDrawn();

    std::vector<std::string_view> m_Wanted;
    std::size_t m_Next = 0;
    std::optional<GAMESTATE> m_Screen;
    bool m_HoldsTitle = true;
    bool m_HadAll = false; // every wanted atlas was in before this step
    bool m_Shown = false;  // the screen has been drawn unveiled
    float m_Veil = 0;
    int m_LastFrame = 0;
    int m_StepsUndrawn = 0;
};

} // namespace vessimor
