// The pages of the tutorial, as resources/Data/Tutorial.txt lists them.
#pragma once

#include "core/enums.h"

#include <string>

namespace vessimor {

// A cell that the page leaves unshaded.
struct BoardInfo {
    int cell = 0;
    bool touch = false; // the player is to swap it; the finger goes from the first such cell to the second
};

NAMED_ENUM(CharactorPosition, Left, Center, Right);

struct TutorialInfo {
    std::vector<int> TouchCells() const;

    int m_Stage = 0;
    int m_Page = 0;
    std::vector<BoardInfo> List_MaskBoard;
    std::string m_MaskTarget; // the node of the HUD that the arrow points at, if any
    float m_TalkBox_Hight = 0;
    CharactorPosition m_CharacterPosition = CharactorPosition::Left;
    int m_TextTableIndex = 0;
    std::vector<ColorType> List_Seed;
};

// A line that cannot be read is a fault, and is left out.
std::vector<TutorialInfo> LoadTutorialPages();

} // namespace vessimor
