// What lies over the world map: the player's gold and stars, the play button and the menu.
#pragma once

#include "core/singleton.h"
#include "scene/node.h"

#include <string>
#include <string_view>

namespace vessimor {

class FreeCoinMovie;
class StageItemManager;
class UIAnchor;
class UILabel;

class WorldMapUI : public Singleton<WorldMapUI> {
public:
    static WorldMapUI& Build(Node& root, StageItemManager& list);

    // Applies a finished stage to the list.
    void WorldmapStart() const;
    // Gives the player gold. On the map it flies in and is counted up, with touches blocked meanwhile.
    void GoldSetting(int rewardmoney);
    // What was waiting for a gift to be handed over.
    static void NextMovechk();
    bool IsCounting() const { return m_CountUp.IsRunning(); }

    // The free coin's look by its wait; the wait's beginning; and the map's payment for a watched video.
    void FreeCoinSetting() const;
    void VideoRewardResultSetting() const;
    static void FreeVideoRewardResult();

    // Bind the labels to the save record, so that they always show it (the gold less what is still being counted in).
    void GoldRefresh();
    void StarReFresh();
    // The play button's two lines: "Play" and the frontier stage, in the player's language.
    void InitCurStageLabel();

    void showUICheat(bool isShow) const;
    // Wipes the save, gives every stage before that one three stars, and quits.
    static void cheatClearStage(std::string_view stageNumber);
    // Runs the game at that many times its speed.
    static void frameChange(std::string_view scale);
    static void OnClickMaxDebug();

private:
    void OnCreate() override;
    void OnDisable() override;
    void BuildTopBar();
    void BuildBottomBar(StageItemManager& list);
    void BuildCheats();
    void UI_SafeAreaSetting() const;
    Routine AddMyGold();

    Ref<UIAnchor> _WorldMapTopAnchor;
    Ref<UIAnchor> _WorldMapBottomAnchor;
    Ref<UILabel> MyGold;
    Ref<UILabel> MyStar;
    Ref<UILabel> _CurStage_Label;
    Ref<UILabel> _CurStage_Label2;
    Ref<FreeCoinMovie> freecoin;
    Ref<Node> dailyrewardgold;
    Ref<Node> MyPosition;
    Ref<Node> UI_cheat;
    int addmoney = 0; // the gold that the label does not show yet
    RoutineHandle m_CountUp;
};

} // namespace vessimor
