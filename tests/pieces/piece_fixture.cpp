/*
 * Carries out the steps that the tests of pieces share. Goals are written into a stage before it
 * starts; after that, a blow or a passed move sets the match going, and FinishTurn steps the world
 * until the result is settled. ExpectBoard then redraws the board as text and compares it with the
 * expected drawing.
 */
#include "pieces/piece_fixture.h"

#include "platform/strings.h"

namespace vessimor {
namespace {

// Relies on the order of MissionKind: the two comparisons split off its leading ranges. A kind
// past them that is no food must share its name with a MissionType, or value() throws.
MissionType FamilyOf(MissionKind kind) {
    if (kind <= MissionKind::S_Tree) {
        return MissionType::OrderN;
    }
    if (kind <= MissionKind::TimeBomb) {
        return MissionType::OrderS;
    }
    return IsFood(kind) ? MissionType::Food : EnumFromName<MissionType>(EnumName(kind)).value();
}

} // namespace

void AddGoal(Stage& stage, MissionKind kind, int count) {
    const MissionType family = FamilyOf(kind);
    stage.missionInfo.push_back({family, kind, count});
    // The pairs hold references, so the loop below writes into the stage. It only raises flags,
    // which keeps those of goals added earlier.
    const std::pair<MissionType, bool&> flags[] = {
        {MissionType::OrderN, stage.isOrderNMission}, {MissionType::OrderS, stage.isOrderSMission},
        {MissionType::Wafer, stage.isWaferMission},   {MissionType::Food, stage.isFoodMission},
        {MissionType::Bear, stage.isBearMission},     {MissionType::IceCream, stage.isIceCreamMission},
        {MissionType::Jam, stage.isJamMission},       {MissionType::Score, stage.isScoreMission},
        {MissionType::Crow, stage.isCrowMission},     {MissionType::Lizard, stage.isLizardMission},
        {MissionType::Fish, stage.isFishMission},
    };
    for (const auto& [type, flag] : flags) {
        flag = flag || type == family;
    }
}

void PieceTest::StartStill(const Stage& stage) {
    Start(stage);
    SwitchOffGravity();
}

void PieceTest::FinishTurn() {
    const auto isUnderWay = [this] {
        return Match().m_StepType >= StepType::Matching && Match().m_StepType < StepType::Mission;
    };
    for (int steps = 0; isUnderWay(); ++steps) {
        // The limit is a minute of game time. A failed ASSERT leaves only this function, so the
        // calling test goes on.
        ASSERT_LT(steps, 60 * kStepsPerSecond) << "the turn does not end";
        game.GetWorld().Step();
    }
    // A shuffle would change the drawing, so it is stopped and the match is put back to waiting
    // for the next move.
    if (Match().m_MatchState == MatchState::Shuffling) {
        Match().StopAllRoutines();
        Match().m_MatchState = MatchState::Playing;
        Match().m_StepType = StepType::Wait;
    }
}

void PieceTest::Hammer(int x, int y) {
    AbilityManager::Instance().Hammer(Cell(x, y));
    FinishTurn();
}

// Raises the event of a swap without swapping anything, so that whatever counts moves, such as a
// time bomb, takes its turn.
void PieceTest::PassMove() {
    MatchManager::SwitchingApply->Raise();
    BaseStep::isItemStep = true;
    Match().ResumeMatching();
    FinishTurn();
}

void PieceTest::ExpectBoard(std::string_view drawing) const {
    // The size comes from the drawing, so a smaller drawing checks only the top-left part. The
    // first row is trimmed because the space before "/" would count as another cell. The texts
    // must match exactly, spaces included.
    const auto rows = Split(drawing, '/');
    const auto width = Split(Trim(rows.front()), ' ').size();
    EXPECT_EQ(Picture(static_cast<int>(width), static_cast<int>(rows.size())), drawing);
}

} // namespace vessimor
