// The goals and the moves of the stage being played, and the food that its goals send onto the board.
#pragma once

#include "engine/items/item.h"
#include "engine/match_host.h"
#include "engine/published.h"

namespace vessimor {

class MissionManager : public Published<MissionManager> {
public:
    // The continue after a time bomb. Those after running out of moves are numbered by the fails before, up to 2.
    static constexpr int kTimeBombContinue = 5;
    static constexpr int kLastMoveContinue = 2;

    // Takes up the goals of the match's stage, recounting those that follow from its board.
    void MissionSetting();
    // The goals that a stage would have, for showing before it starts.
    static std::vector<MissionInfo> MissionCopy(Stage stage);

    // Counts towards the first open goal of that kind. Its icon flies from `from`.
    void MissionApply(Vec3 from, MissionType type, MissionKind kind, int amount = 1);
    void MissionApply_Stele(Vec3 from, int steletype);
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    // Of the first goal of that kind; 0 without one.
    int GetMissionLeftCnt(MissionKind kind) const;
    bool IsGoalOpen(MissionKind kind) const;

    bool CheckMissionClear() const;
    // Also sets m_FailType.
    bool CheckMissionFail();
    void MissionFailAnimation(Action complete);
    void ContinueBonus(int continueType);

    // Spends a move.
    void MoveLimitApply();
    void MoveAddCnt(int add);
    // The moves are added when the HUD has counted them up.
    void AD_MoveAddCnt(int add);

    // Spawns a food piece in the cell, if the stage's rule allows one now. `istop` is false for a creator.
    bool CreatFoodItem(Board& cell, bool istop);
    // Once for each accepted move.
    void MissionInterval();

    // The first list decides the stage. The second follows it as the icons reach the HUD.
    std::vector<MissionInfo> List_MsInfo_PC;
    std::vector<MissionInfo> List_MsInfo_UI;

    // Starts the staggering of the goal flights afresh.
    void SequenceInit() { oder_speed = {}; }

    FailType m_FailType = FailType::None;
    bool IsTimeBombOver = false;
    Ref<Item> TimeBombOver;

private:
    void Count(GoalFlight flight);
    void ShowCounted(int slot, int amount);
    Routine Co_MissionFailAnimation(Action complete);
    void SetUpFood();
    void CreatFoodItemApply(ItemType type);

    std::array<int, 4> oder_speed{};
    int m_Attempt = 0; // lets an answer of the HUD tell that its stage is over
    bool m_MoveReported = false;

    std::vector<MissionInfo> List_MsInfo_Food; // how many of each are still to come
    bool food_Spawn = false;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
};

} // namespace vessimor
