/*
 * Keeps two copies of the shown goals: List_MsInfo_PC drops as soon as something is counted,
 * List_MsInfo_UI when the HUD shows it. MissionSetting starts an attempt by filling both and
 * raising m_Attempt, which late HUD callbacks are checked against. The moves left are held in the
 * match's stage itself, so a change is written there and then passed to the HUD. Food has its own
 * list and counters, which MissionInterval advances and CreatFoodItem consults before it spawns a
 * piece.
 */
#include "engine/goals/mission_manager.h"

#include "engine/goals/stage_goals.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "platform/log.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {
namespace {

constexpr int kFlightSequences = 6;
constexpr int kWarningMoves = 5;
// What a continue gives to the moves and to the time bombs.
constexpr int kContinueMoves = 5;
constexpr float kFuseSeconds = 0.3F;
constexpr float kExplosionSeconds = 1;

Stage& LiveStage() {
    return MatchManager::Instance().m_CSD;
}

MatchHud& Hud() {
    return MatchManager::Instance().Host.hud;
}

std::vector<MissionInfo> ShownGoals(const Stage& stage) {
    std::vector<MissionInfo> goals = stage.missionInfo;
    // A goal's index doubles as its slot in both lists and in oder_speed, which has four entries,
    // so the goals after the fourth are cut off here.
    if (goals.size() > kMostGoals) {
        LogError("미션갯수가 4개 초과!!!!");
        goals.resize(kMostGoals);
    }
    return goals;
}

// Adds up the pieces out of the pool over all food types, so food_MaxExist limits the kinds
// together, not each one.
int CountOfFoods() {
    int count = 0;
    for (const ItemType type : EnumValues<ItemType>()) {
        count += IsFood(type) ? Item::CountOf(type) : 0;
    }
    return count;
}

void ChangeTimeBombs(int (*change)(int)) {
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        // SetValue is called just for bombs whose number really changes. With a minimum of 5, a
        // bomb at 7 is left alone and one at 2 is set to 5.
        if (cell->Holds(ItemType::TimeBomb) && change(cell->m_Item->m_Value) != cell->m_Item->m_Value) {
            cell->m_Item->SetValue(change(cell->m_Item->m_Value));
        }
    }
}

void ResumePlay() {
    MatchManager::Instance().SetMatchState(MatchState::Playing);
}

} // namespace

void MissionManager::MissionSetting() {
    // An icon still in flight from the previous attempt carries the old number, so its landing no
    // longer touches the new lists.
    ++m_Attempt;
    m_FailType = FailType::None;
    IsTimeBombOver = m_MoveReported = false;
    TimeBombOver = nullptr;
    // Has to come before the lists are copied and before SetUpFood, since both read the counts
    // that this writes into the stage.
    RecountGoals(LiveStage());
    List_MsInfo_UI = List_MsInfo_PC = ShownGoals(LiveStage());
    SetUpFood();
    SequenceInit();

    Hud().MoveLimitSetting(LiveStage().limit_Move);
    Hud().ScoreUIInit();
    Hud().MissionInit(List_MsInfo_UI, LiveStage().isScoreMission);
}

// Takes the stage by value, so the recount leaves the caller's stage as it was.
std::vector<MissionInfo> MissionManager::MissionCopy(Stage stage) {
    RecountGoals(stage);
    for (MissionInfo& goal : stage.missionInfo) {
        if (goal.type == MissionType::Crow && stage.isCrowMission) {
            goal.count = CheckPanelCnt(stage, PanelType::Crow);
        }
    }
    return ShownGoals(stage);
}

void MissionManager::MissionApply(Vec3 from, MissionType type, MissionKind kind, int amount) {
    if (HasGoalFamily(LiveStage(), type)) {
        Count({.from = from, .kind = kind, .amount = amount, .pulse = type == MissionType::Food});
    }
}

void MissionManager::MissionApply_Stele(Vec3 from, int steletype) {
    Count({.from = from, .kind = MissionKind::Stele, .pulse = true, .steleType = steletype});
}

void MissionManager::Count(GoalFlight flight) {
    // Two goals of one kind are filled in list order: the second starts to count once the first
    // has reached zero.
    const auto goal = std::ranges::find_if(
        List_MsInfo_PC, [&](const MissionInfo& info) { return info.kind == flight.kind && info.count > 0; });
    if (goal == List_MsInfo_PC.end()) {
        return;
    }
    // An amount larger than what is left takes the count below zero, which is why the tests for a
    // finished goal use <= 0.
    goal->count -= flight.amount;
    flight.slot = static_cast<int>(goal - List_MsInfo_PC.begin());
    // These two kinds have no flight, so both lists drop together.
    if (flight.kind == MissionKind::Jam || flight.kind == MissionKind::Score) {
        ShowCounted(flight.slot, flight.amount);
        return;
    }

    int& sequence = oder_speed.at(flight.slot);
    // Hands out the current number and stores the next, so the flights of one slot are numbered 0
    // to 5 and then start at 0 again.
    flight.sequence = std::exchange(sequence, (sequence + 1) % kFlightSequences);
    Hud().FlyToGoal(flight, [self = Ref(this), attempt = m_Attempt, flight] {
        if (self && self->m_Attempt == attempt) {
            PlaySound("move_make");
            self->ShowCounted(flight.slot, flight.amount);
        }
    });
}

void MissionManager::ShowCounted(int slot, int amount) {
    List_MsInfo_UI.at(slot).count -= amount;
    Hud().MissionUpdate(slot, List_MsInfo_UI[slot]);
}

// Takes the first goal of the kind even when it is already finished, so adding to it can open it
// again. ShowCounted subtracts, hence the negated count: a goal at 3 with cnt 2 shows 5.
void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (goal != List_MsInfo_PC.end() && type != MissionType::Score && HasGoalFamily(LiveStage(), type)) {
        goal->count += cnt;
        ShowCounted(static_cast<int>(goal - List_MsInfo_PC.begin()), -cnt);
    }
}

int MissionManager::GetMissionLeftCnt(MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

bool MissionManager::IsGoalOpen(MissionKind kind) const {
    return std::ranges::any_of(List_MsInfo_PC,
                               [kind](const MissionInfo& goal) { return goal.kind == kind && goal.count > 0; });
}

// An empty list counts as cleared, because all_of holds for no elements.
bool MissionManager::CheckMissionClear() const {
    return std::ranges::all_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count <= 0; });
}

// Does not look at the goals: a stage cleared with its last move gets true here as well, so
// CheckMissionClear has to be asked separately. A time bomb takes precedence when the moves have
// run out too.
bool MissionManager::CheckMissionFail() {
    if (!IsTimeBombOver && LiveStage().limit_Move > 0) {
        return false;
    }
    m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(Action complete) {
    StartRoutine(Co_MissionFailAnimation(std::move(complete)));
}

Routine MissionManager::Co_MissionFailAnimation(Action complete) {
    if (LiveStage().limit_Move > 0 && IsTimeBombOver && TimeBombOver && TimeBombOver->GetNode().IsActive()) {
        // The position is taken before the first wait, so the explosion stays in place even if the
        // piece goes back to the pool meanwhile.
        const Vec3 bomb = TimeBombOver->Position();
        Effects().BombEffect(bomb, ColorType::None);
        co_await Seconds(kFuseSeconds);
        Effects().BigBrustEffect(bomb);
        PlaySound("timebomb_explode");
        co_await Seconds(kExplosionSeconds);
    }
    // Reached with or without the explosion, so the caller can rely on being told.
    complete();
}

void MissionManager::ContinueBonus(int continueType) {
    if (continueType == kTimeBombContinue) {
        // Tops the moves up to five: 2 left adds 3, while 8 left adds nothing.
        MoveAddCnt(std::max(0, kContinueMoves - LiveStage().limit_Move));
        // Left set, this would make the next CheckMissionFail fail the stage again.
        IsTimeBombOver = false;
        ChangeTimeBombs([](int count) { return count + kContinueMoves; });
        ResumePlay();
    } else if (continueType >= 0 && continueType <= kLastMoveContinue) {
        MoveAddCnt(kContinueMoves);
        ChangeTimeBombs([](int count) { return std::max(count, kContinueMoves); });
        // Play resumes through the callback here, not directly as after a time bomb. Types outside
        // both ranges do nothing.
        MatchManager::Instance().Continue_BonusItem(continueType, ResumePlay);
    }
}

void MissionManager::MoveLimitApply() {
    const MatchManager& match = MatchManager::Instance();
    int& moves = LiveStage().limit_Move;
    if (moves <= 0) {
        return;
    }
    // The exchange stands first so that the flag is set by the first move whatever WasNeverCleared
    // answers, and a report goes out at most once per attempt.
    if (!std::exchange(m_MoveReported, true) && match.WasNeverCleared()) {
        match.Host.reports.FirstMoveMade(match.m_StageIndex);
    }
    Hud().MoveLimitSetting(--moves);
    // Equality gives the warning on the step from 6 to 5 and not again on each move below that.
    if (moves == kWarningMoves) {
        Hud().MoveWarning();
    }
}

void MissionManager::MoveAddCnt(int add) {
    LiveStage().limit_Move += add;
    Hud().MoveLimitSetting(LiveStage().limit_Move);
}

// The limit itself stays unchanged until the HUD calls back, and stays so if another attempt has
// begun by then.
void MissionManager::AD_MoveAddCnt(int add) {
    Hud().ADMoveLimitSetting(LiveStage().limit_Move, add, [self = Ref(this), attempt = m_Attempt, add] {
        if (self && self->m_Attempt == attempt) {
            self->MoveAddCnt(add);
        }
    });
}

void MissionManager::SetUpFood() {
    const Stage& stage = LiveStage();
    List_MsInfo_Food = stage.missionInfo;
    std::erase_if(List_MsInfo_Food,
                  [&](const MissionInfo& goal) { return !stage.isFoodMission || !IsFood(goal.kind); });
    food_Spawn = false;
    // Must precede the loop, which counts the pieces already on the board as spawned. A goal of 3
    // with one such piece leaves 2 to come.
    food_Interval = food_SpawnCnt = 0;
    for (const ItemType type : stage.items) {
        if (IsFood(type)) {
            CreatFoodItemApply(type);
        }
    }
}

bool MissionManager::CreatFoodItem(Board& cell, bool istop) {
    const Stage& stage = LiveStage();
    std::vector<MissionInfo> toCome = List_MsInfo_Food;
    std::erase_if(toCome, [](const MissionInfo& food) { return food.count <= 0; });
    // The empty list is ruled out before PickOne needs an element. The spawn line binds only
    // pieces entering from the top, while the interval, the number per spawn turn and the limit on
    // the board hold for creators too.
    if (toCome.empty() || (istop && !stage.foodSpawnLine.at(cell.X)) || food_Interval < stage.food_Interval ||
        food_SpawnCnt >= stage.food_SpawnCnt || CountOfFoods() >= stage.food_MaxExist) {
        return false;
    }
    const ItemType type = FoodOfGoal(PickOne(toCome).kind);
    CreatFoodItemApply(type);
    return cell.GenItem(type, ColorType::None, {.falling = true}) != nullptr;
}

void MissionManager::CreatFoodItemApply(ItemType type) {
    food_Spawn = true;
    ++food_SpawnCnt;
    const auto food = std::ranges::find_if(
        List_MsInfo_Food, [type](const MissionInfo& goal) { return goal.kind == FoodGoalOf(type) && goal.count > 0; });
    if (food != List_MsInfo_Food.end()) {
        --food->count;
    }
}

// The call after a spawn starts the interval afresh and, if there is room, leaves it at 1. With a
// stage interval of 3 the next piece can therefore come after the third call. While the board
// holds its maximum of food, the interval stands still.
void MissionManager::MissionInterval() {
    if (std::exchange(food_Spawn, false)) {
        food_Interval = food_SpawnCnt = 0;
    }
    if (CountOfFoods() < LiveStage().food_MaxExist) {
        ++food_Interval;
    }
}

} // namespace vessimor
