// The pages that explain the game.
#pragma once

#include "shell/popup/back_click_pop.h"

#include <vector>

namespace vessimor {

class UILabel;

// Build must come before Init, which shows the first page.
class GameinfoPop : public BackClickPop {
public:
    void Build();
    void Init() override { ShowPage(0); }
    void BackButtonClick() override;
    void NextPage();

private:
    void ShowPage(int page);

    // In reading order; ShowPage leaves one active.
    std::vector<Ref<Node>> infopage;
    Ref<UILabel> nowpagelabel;
    // An index into infopage.
    int nowpage = 0;
};

} // namespace vessimor
