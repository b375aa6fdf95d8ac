// The map's list of stages, and the frontier: the highest stage that the player may play. Indexes count from 0.
#pragma once

#include "core/enums.h"
#include "core/singleton.h"
#include "meta/map/scroll_stage_item.h"

#include <memory>
#include <vector>

namespace vessimor {

class BreakableStage;
class UIScrollView;
class UIWrapContent;

class StageItemManager : public Singleton<StageItemManager> {
public:
    static constexpr int MaxStage = 292;

    static StageItemManager& Build(Node& parent);
    // Empty for a family without an icon.
    static std::string GetStageTypeString(MissionType type);

    // Builds the list from the save record and scrolls to the frontier. Runs again after a restore.
    void Init();
    // Binds the visible rows afresh.
    void CheckOnMove() const;

    void OnClickStageItem(const ScrollStageItemData& item);
    void StartCurLevelStage() { OnClickStageItem(ModelAt(FrontierIndex())); }
    // Makes it the stage being played.
    void ChooseStage(int index);

    // Shows the stars of the stage just played, and advances the frontier if that was the frontier stage.
    void StageStarSetting(int cnt);
    void NextStageDataUpdate();
    // The same without going by the map: the next stage's start dialog opens over the match screen.
    void DirNextStage();
    void NextStagePlay();
    void StoreFrontier(int index) const;
    bool CheckLastStageItem() const { return TotalnowStage >= MaxStage - 1; }
    // TotalnowStage, but never past the last stage.
    int FrontierIndex() const { return CheckLastStageItem() ? MaxStage - 1 : TotalnowStage; }
    StageClearState GetStageClearState(int stageIdx) const { return ModelAt(stageIdx).ClearState(); }

    void ScrollToStage(int stage, bool isSmooth, const Action& action = nullptr) const;
    void ScrollToTotalNowStage(const Action& action = nullptr) const { ScrollToStage(FrontierIndex(), true, action); }
    // Null while its row is out of view.
    ScrollStageItem* FindStageItemByData(const ScrollStageItemData& data) const;
    void PlayCurrentSelectStageItem() const;
    void StopCurrentSelectStageItem() const;
    // Hangs the frontier's marker on a button, or takes it back if it hangs there.
    void PlayalbeStageSet(Node& root) const;
    void PlayableStageRelease(const Node& root) const;

    // False, with the gate's dialog opened, when a star gate before the next stage wants more stars than there are.
    bool GateWayChk();
    // Breaks a tile on that button.
    void BreakableStageSet(Node& root, Action onComplete);

    // Every frame: true while the frontier is out of view.
    Event<bool> OnTotalNowStageVisible;

    int nowplaystage = 0;
    int CurrentPart = 0;
    // Both are the frontier. After the last stage they are MaxStage.
    int CurrentStage = 0;
    int TotalnowStage = 0;
    int NeedStar = 0;             // of the star gate that holds the player back
    int LastGettedGold = 0;       // from the gold box opened last
    int rewardstar = 0;           // the best stars of the stage just played
    bool stagestarchange = false; // a replay earned more of them
    bool nextplaychk = false;     // the stage being played is the frontier stage
    bool playExitchk = false;     // the player left for the map, so no start dialog is to open
    bool StageClearExit = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    ScrollStageItemData& ModelAt(int index) const { return *StageDataList.at(index); }
    void StageDataSetting();
    void CompletePlayedStage(int stars, bool isQuietly) const;
    void AdvanceFrontier(bool isQuietly);

    void FitToScreen();
    void OnInitailizeItem(const Node& row, int index) const;
    void OnMoved(float speed) const;
    void ParkMarker() const;

    Ref<UIScrollView> m_Scroll;
    Ref<UIWrapContent> m_ContentRoot;
    Ref<Node> PlayableStageInstance;
    Ref<BreakableStage> BreakableStageInstance;
    std::vector<std::shared_ptr<ScrollStageItemData>> StageDataList;
    std::vector<Ref<ScrollStageItem>> TotalStageList;
};

} // namespace vessimor
