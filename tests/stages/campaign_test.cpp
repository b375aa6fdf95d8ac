/*
 * Holds the stored stage files against the campaign's rules, its designs and the world record, and
 * plays each of them once with a greedy bot. StoredStages loads the files afresh for each test, so
 * one test may damage its copy without touching another. The last test does just that, to show
 * that the rules can find fault.
 */
#include "bot/bot.h"
#include "data/data_manager.h"
#include "platform/devices.h"
#include "stages/campaign_rules.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kStageCount = 292;
constexpr int kSpecialStageCount = 5;

// As the game reads them.
StageRecords StoredStages() {
    // Never named again: it is held so that devices exist while the loads below run.
    const Devices devices;
    StageRecords stages;
    for (const auto& [first, count] : {std::pair{1, kStageCount}, {kFirstSpecialStage, kSpecialStageCount}}) {
        for (int number = first; number < first + count; ++number) {
            stages[number] = DataManager::LoadStage(number).value();
        }
    }
    return stages;
}

TEST(Campaign, KeepsItsRules) {
    EXPECT_THAT(CheckCampaign(StoredStages()), IsEmpty());
    EXPECT_THAT(CheckRhythm(Campaign::Load().designs), IsEmpty());
}

TEST(Campaign, TheStageFilesAreTheirTunedDesigns) {
    const Campaign campaign = Campaign::Load();
    const StageRecords built = campaign.Build();
    const StageRecords stored = StoredStages();

    // The loop below walks the designs alone, so a stored stage without one shows up only in this
    // count.
    ASSERT_EQ(built.size(), stored.size());
    for (const Design& design : campaign.designs) {
        EXPECT_TRUE(built.at(design.number) == stored.at(design.number))
            << "run build/stages for stage " << design.number;
    }
}

TEST(Campaign, TheWorldRecordListsEachStageOfTheMapWithItsFamily) {
    const StageRecords stages = StoredStages();
    // Comes after StoredStages, whose own Devices is gone by then, so two never live at once.
    const Devices devices;
    const WorldData world = DataManager::LoadWorld().value();

    ASSERT_EQ(world.StageCount(), kStageCount);
    for (int number = 1; number <= kStageCount; ++number) {
        EXPECT_EQ(world.m_DicMissionType.at(std::to_string(number)), stages.at(number).missionType) << number;
    }
}

TEST(Campaign, EveryStagePlaysToItsEnd) {
    for (const auto& [number, stage] : StoredStages()) {
        const RunResult result = PlayStage(stage, number, Policy::greedy, 1);
        EXPECT_FALSE(result.stuck) << number;
        EXPECT_EQ(result.faults, 0) << number;
        EXPECT_LT(result.movesLeft, stage.limit_Move) << "no move could be made in stage " << number;
    }
}

TEST(Campaign, RepetitionIsFound) {
    StageRecords stages = StoredStages();
    // Fifteen copies of stage 5 in a row give the rules a repeated layout and a long run of one
    // goal to find.
    for (int number = 186; number <= 200; ++number) {
        stages[number] = stages[5];
    }
    stages.erase(stages.find(205), stages.end());

    const Problems problems = CheckCampaign(stages);
    for (const char* problem :
         {"186 has the layout of stage 5", "running with a goal of Wafer", "nothing is new", "is in only"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(problem)));
    }
}

} // namespace
} // namespace vessimor
