// The result of a cleared stage. Everything is recorded and paid as it opens; the stars and the gold that then come
// one by one are only a show, which a tap skips.
#pragma once

#include "data/tables/table_rows.h"
#include "shell/popup/back_click_pop.h"
#include "shell/stage/stage_result.h"

#include <array>

namespace vessimor {

class NativeAD;
class GoldBar;
class ResultOffers;
class StarRewardBox;
class UIButton;
class UILabel;
class UISprite;

class GameResultPop : public BackClickPop {
public:
    void Build();
    void Init() override;
    void BackButtonClick() override { PlayExit(); }
    bool IsBusy() const override { return !resultskipchk; }

    void BgClickEvent();
    void nextlevelclick() const;
    static void restartclick();
    void PlayExit();
    // Shows the two buttons, in a moment.
    void playbuttondisplay() { StartRoutine(ButtonDiaplay()); }

    // The extras, which a result does not bring by itself. Like the stars' gold they are a show, and pay nothing.
    Routine RewardGoldAnimation(int remainGold, int remainGold_box);
    Routine truckgoldplusani(FoodTruckinfo truck);
    // Hands over a truck: its dialog comes in a moment, once a result.
    void RewardTruckSetting();
    // Skips in two steps: the stars, then the rest.
    void BgClickEventback();

    Ref<NativeAD> _NativeAD;

private:
    struct StarView {
        Ref<Node> m_resultstar;
        Ref<Node> effectstar;
        Ref<Node> m_ResultRewardStar; // flies to the chest
        Ref<UILabel> rewardgoldtxt;
    };

    void OnUpdate() override;

    void BuildStar(Node& body, int star);
    void BuildTopBar(Node& body);
    void ResetShow();
    static void NextStageSetting();

    Routine ResultStarAni();
    void ResultStarNext(int star) const;
    void RewardGoldSetting(int star);
    void starEffect(int star);
    Routine CO_RewardStarAni(int star);
    static Routine RewardFoodTruck();
    Routine BestScoreDisplay();
    Routine ButtonDiaplay();
    void SkipStars();
    void EndShow();
    void ShowGold(int gold);
    // The chest counts in only the stars that have reached it.
    void ShowChestCount() const;
    void ShowBonus(int gold);
    void AskForInterstitial();

    Ref<Node> m_Body;
    Ref<UILabel> titletxt;
    Ref<UILabel> myscore;
    Ref<UILabel> rewardgold;
    Ref<Node> m_scaleani;
    Ref<Node> newscore;
    Ref<UISprite> truckgoldani;
    std::array<StarView, kMostStars> m_Stars;
    std::array<Ref<Node>, 3> m_newscoreeffect;
    Ref<Node> RewardStarEndPosObj;
    Ref<StarRewardBox> _StarRewardBox;
    Ref<UIButton> restart;
    Ref<UIButton> nextlevel;
    Ref<UIButton> m_Skip;
    Ref<GoldBar> m_MoneyBar;
    Ref<ResultOffers> m_Offers;

    StageResult m_Result;
    int nowgold = 0;           // of the reward, shown so far
    int m_StarsToFly = 0;      // new stars that the chest's count does not show yet
    bool resultskipchk = true; // the show is over
    bool firstskipchk = false; // the stars have been skipped
    bool RewardTruckPopchk = false;
    bool m_IsCovered = false;
    bool rateck = false; // the rating dialog has taken the place of the next ad
};

} // namespace vessimor
