// The star gate, which holds the player back until there are stars enough or gold is paid.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class GateWayPop : public BackClickPop {
public:
    void Build();
    void BackButtonClick() override;

    void UnlockClick();
};

} // namespace vessimor
