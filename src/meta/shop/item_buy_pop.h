// Sells a paid item that has run out during a stage: three for gold, or one for a video.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class UISprite;

class ItemBuyPop : public BackClickPop {
public:
    // Pushes the dialog for that item.
    static void Offer(int item);

    void Build();
    void Init() override;
    void BackButtonClick() override;

    void itembuy();
    void OnClickAdReward();

private:
    std::optional<int> Price() const;
    void Deliver(int count);

    Ref<UISprite> m_Picture;
    int itemkind = 0;
};

} // namespace vessimor
