// The dialogs that hand over a single gift: the hot-time gift, which also shows a free-coin video's reward, and the
// gift from a gold box.
#pragma once

#include "data/tables/table_data_manager.h"
#include "shell/popup/back_click_pop.h"

namespace vessimor {

class UILabel;
class UISprite;

class DailyRewardPop : public BackClickPop {
public:
    // Shows a rung of the free-coin ladder, and grants it if it is an item.
    static void ShowVideoReward(const FreeReward& reward);

    void Build();
    void Init() override;
    void BackButtonClick() override;
    // The hot-time gift is granted here, whichever way the dialog was closed.
    void AfterClose() override;

    void OnClickAddReward();

private:
    struct Gift {
        int gold = 0;
        int item = -1;
        int items = 0;
    };

    void DailyRewardSetting();
    void ShowGift() const;
    void ShowDoubleButton(bool shown) const;
    Routine WaitingForAD();

    Ref<UILabel> title;
    Ref<UISprite> DailyRewardSpr;
    Ref<UILabel> DailyRewardLabel;
    Ref<Node> RewardCover;
    Ref<Node> AdsRewardBtn;
    Ref<Node> RewardGrid;
    Gift m_Gift;
};

class Special_Gift : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override;
    void AfterClose() override;

private:
    Ref<UILabel> gold_label;
};

} // namespace vessimor
