/*
 * Looks over the whole set of stages and returns a list of problems as text, empty when there are
 * none. CheckCampaign works on built records: it collects the problems of each stage and gaps in
 * the numbering, then looks for repeated layouts, features that come too seldom or too late, and
 * goals that run on too long. CheckRhythm needs just the designs and judges the order of
 * difficulties; it expects them sorted by number.
 */
#include "stages/campaign_rules.h"

#include "core/kinds.h"
#include "stages/stage_survey.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace vessimor {
namespace {

constexpr std::size_t kFewestAppearances = 6;
constexpr int kLongestWaitForNews = 10;
constexpr int kLastStageWithNews = 200;
constexpr int kLongestRunOfFamily = 3;
constexpr int kLastGentleStage = 20;
constexpr int kLeastBetweenHard = 5;
constexpr int kMostBetweenHard = 10;

using Features = std::set<std::string>;

std::string PieceFeature(ItemType type) {
    return fmt::format("piece {}", EnumName(type));
}

// The set keeps one entry per feature, so a stage counts once however many cells show it. Pieces
// missing from the drawn board still count when their limit in the record is above zero.
Features FeaturesOf(const Stage& stage) {
    Features features;
    for (const int cell : kAllCells) {
        for (const PanelData& layer : stage.panels[cell].listinfo) {
            features.insert(fmt::format("layer {}", EnumName(layer.paneltype)));
        }
        // This rests on the order of ItemType: kinds up to CondItem_Last make no feature, and
        // neither do foods.
        if (const ItemType type = stage.items[cell]; type > ItemType::CondItem_Last && !IsFood(type)) {
            features.insert(PieceFeature(type));
        }
        features.insert(fmt::format("feed {}", EnumName(FeedSide(stage, cell))));
    }
    const std::pair<ItemType, int> spawned[] = {
        {ItemType::Spiral, stage.Spiral_MaxExist},       {ItemType::Donut, stage.Donut_MaxExist},
        {ItemType::TimeBomb, stage.TimeBomb_MaxExist},   {ItemType::Mystery, stage.Mystery_MaxExist},
        {ItemType::Chameleon, stage.Chameleon_MaxExist}, {ItemType::Key, stage.Key_MaxExist},
        {ItemType::Foot, stage.Foot_MaxExist},           {ItemType::JellyBear, stage.Bear_MaxExist}};
    for (const auto& [type, most] : spawned) {
        if (most > 0) {
            features.insert(PieceFeature(type));
        }
    }
    return features;
}

void CheckLayouts(const StageRecords& stages, Problems& problems) {
    for (auto stage = stages.begin(); stage != stages.end(); ++stage) {
        // Only the stages before this one are searched, so a pair is reported once, at its later
        // stage. The search gives back stage itself when there is no twin.
        const auto twin = std::find_if(stages.begin(), stage,
                                       [&](const auto& other) { return other.second.panels == stage->second.panels; });
        if (twin != stage) {
            problems.push_back(fmt::format("stage {} has the layout of stage {}", stage->first, twin->first));
        }
    }
}

void CheckSchedule(const StageRecords& stages, Problems& problems) {
    std::set<int> firsts;
    for (const auto& [feature, numbers] : StagesByFeature(stages)) {
        // The lists are filled in stage order, so the front is where the feature first appears.
        firsts.insert(numbers.front());
        if (numbers.size() < kFewestAppearances) {
            problems.push_back(fmt::format("{} is in only {} stages", feature, numbers.size()));
        }
    }
    // Each run of ten stages is tried, the last from 191 to 200. With news at 5 and 16, the run
    // from 6 fails because 16 is not below 6 + 10; news at 15 would let it pass.
    for (int from = 1; from + kLongestWaitForNews - 1 <= kLastStageWithNews; ++from) {
        const auto next = firsts.lower_bound(from);
        if (next == firsts.end() || *next >= from + kLongestWaitForNews) {
            problems.push_back(fmt::format("nothing is new in the {} stages from {}", kLongestWaitForNews, from));
        }
    }
}

void CheckFamilies(const StageRecords& stages, Problems& problems) {
    for (const MissionType family : EnumValues<MissionType>()) {
        int run = 0;
        bool appears = false;
        for (const auto& [number, stage] : stages) {
            const bool asked =
                number < kFirstSpecialStage && std::ranges::count(stage.missionInfo, family, &MissionInfo::type);
            appears |= asked;
            // Special stages count as not asking, which ends a run. The fourth stage in a row is
            // the first to be reported.
            run = asked ? run + 1 : 0;
            if (run > kLongestRunOfFamily) {
                problems.push_back(
                    fmt::format("stage {} is the {}th running with a goal of {}", number, run, EnumName(family)));
            }
        }
        if (!appears && family != MissionType::Flower && family != MissionType::Wax) {
            problems.push_back(fmt::format("no stage has a goal of {}", EnumName(family)));
        }
    }
}

} // namespace

std::map<std::string, std::vector<int>> StagesByFeature(const StageRecords& stages) {
    std::map<std::string, std::vector<int>> numbers;
    for (const auto& [number, stage] : stages) {
        for (const std::string& feature : number < kFirstSpecialStage ? FeaturesOf(stage) : Features{}) {
            numbers[feature].push_back(number);
        }
    }
    return numbers;
}

Problems CheckCampaign(const StageRecords& stages) {
    Problems problems;
    for (const auto& [number, stage] : stages) {
        for (const std::string& problem : CheckStage(stage)) {
            problems.push_back(fmt::format("stage {}: {}", number, problem));
        }
        if (number != 1 && number != kFirstSpecialStage && !stages.contains(number - 1)) {
            problems.push_back(fmt::format("stage {} is missing", number - 1));
        }
    }
    CheckLayouts(stages, problems);
    CheckSchedule(stages, problems);
    CheckFamilies(stages, problems);
    return problems;
}

Problems CheckRhythm(const std::vector<Design>& designs) {
    Problems problems;
    // Counting starts as if stage 20 were hard, so stage 21 has to be easy and the first hard one
    // is due from 25 to 30.
    int lastHard = kLastGentleStage;
    for (const Design& design : designs) {
        const int since = design.number - lastHard;
        const bool hard = design.difficulty == Difficulty::hard;
        if ((design.difficulty == Difficulty::gentle) != (design.number <= kLastGentleStage)) {
            problems.push_back(
                fmt::format("stage {}: the first {} stages are the gentle ones", design.number, kLastGentleStage));
        }
        if (since == 1 && design.difficulty != Difficulty::easy) {
            problems.push_back(fmt::format("stage {}: an easy stage follows a hard one", design.number));
        }
        // After a hard stage 25, another at 29 is too early with since at 4, and a stage 35 that
        // is not hard is reported with since at 10. Testing for exactly 10 reports a long wait
        // once, not again at each stage after it.
        if (design.number < kFirstSpecialStage && (hard ? since < kLeastBetweenHard : since == kMostBetweenHard)) {
            problems.push_back(fmt::format("stage {}: a hard stage comes every {} to {}", design.number,
                                           kLeastBetweenHard, kMostBetweenHard));
        }
        lastHard = hard ? design.number : lastHard;
    }
    return problems;
}

} // namespace vessimor
