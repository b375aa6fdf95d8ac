// Shows a stage before it is played, and lets the player choose and buy boosters for it.
#pragma once

#include "core/stage.h"
#include "shell/popup/back_click_pop.h"
#include "shell/stage/boosters.h"

#include <array>
#include <vector>

namespace vessimor {

class BoosterBuyPanel;
class BoosterGauge;
class MissionMenu;
class UIButton;
class UILabel;
class UISprite;

class GameStartPop : public BackClickPop {
public:
    // The first clears that fill the booster gauge.
    static constexpr int MaxBooster = 5;
    // The first stage whose clear counts towards it.
    static constexpr int kFirstGaugeStage = 21;

    void Build();
    // `stageNum` counts from 0.
    void SetInfo(const Stage& csd, int stars, int stageNum);
    void Init() override;
    void BackButtonClick() override;
    void OnUncovered() override { ResetUI(); }
    void ResetUI() override;
    bool IsBusy() const override;

    void BoosterSelectButton(int booster);
    void StartButton();

    // The match takes these when it builds the board.
    std::array<bool, kBoosterCount> SelectBooster{};

private:
    struct BoosterSlot {
        Ref<UIButton> button;
        Ref<UILabel> ItemLabel;
        Ref<Node> PlusSprite;
        Ref<Node> SelectSprite;
        Ref<Node> LockSprite;
    };

    void BuildBoosterSlot(Node& parent, int booster);
    void SetUI();
    void ShowBoosters() const;

    Ref<UILabel> StageLabel;
    std::array<Ref<UISprite>, 3> StarSprite;
    Ref<MissionMenu> goalItem;
    Ref<UILabel> MainDecLabel;
    Ref<Node> BoosterObj;
    std::array<BoosterSlot, kBoosterCount> m_Slots;
    Ref<BoosterGauge> BoosterGaugeObj;
    Ref<BoosterBuyPanel> BuyPop;

    std::vector<MissionInfo> List_MsInfo_UI;
    int StarCount = 0;
    int StageNum = 0;
    bool BoosterLock = false;
};

} // namespace vessimor
