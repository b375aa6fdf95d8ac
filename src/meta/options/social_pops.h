// The two dialogs that ask the player for a favour: a rating, and a word to their friends.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class Rate : public BackClickPop {
public:
    // Pushes the dialog at a few milestones, until the player has gone to rate the game. Says whether it did.
    static bool OfferIfDue();

    void Build();
    void BackButtonClick() override;
    void AfterClose() override;

    void moveToRate();
};

class SharePop : public BackClickPop {
public:
    void Build();
    void BackButtonClick() override;

    void ButtonClick();
};

} // namespace vessimor
