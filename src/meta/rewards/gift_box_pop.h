// The gift box of the match HUD, as a dialog of its own.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class UI_ADPresent;

class GiftBoxPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { OnClickSkip(); }

    void OnClickSkip() const;

private:
    Ref<UI_ADPresent> m_Gift;
};

} // namespace vessimor
