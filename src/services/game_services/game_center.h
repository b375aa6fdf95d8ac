// The dialog that leads to the leaderboards and the achievements, and signs the player out.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class Game_Center : public BackClickPop {
public:
    void Build();
    void Init() override { PopUpSetting(); }
    void BackButtonClick() override;

    void PopUpSetting() const;
    // Signed out, these two sign in first.
    static void GoToLeaderBoard();
    static void GotoAhievement();
    void logout() const;

private:
    Ref<Node> Sign_in;
    Ref<Node> Sign_out;
};

} // namespace vessimor
