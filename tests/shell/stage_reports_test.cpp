/*
 * Checks the exact list of events a stage sends to analytics and attribution. A case gives the
 * number of stages cleared before, a function that plays, and the lines expected. The one test
 * launches, plays and compares, reading the events back from the file the sandbox wrote, so order,
 * repeats and omissions all count. The fixture makes its GameTest helpers public because the play
 * functions stand outside the class.
 */
#include "engine/board/board.h"
#include "engine/board/match_search.h"
#include "platform/sdk/sandbox/sandboxes.h"
#include "platform/strings.h"
#include "support/game_test.h"

#include <fmt/core.h>
#include <functional>
#include <nlohmann/json.hpp>

namespace vessimor {
namespace {

// What a stage reports to analytics and attribution, played through the real screens.
class StageReports : public GameTest {
public:
    using GameTest::Begin;
    using GameTest::game;
    using GameTest::LoseStage;
    using GameTest::Play;
    using GameTest::StartFromMap;
    using GameTest::WinStage;

    // The first swap on the board that makes a match.
    void MakeAMove() {
        // Stops at the first cell with a partner, so one call makes one move.
        for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
            if (const Cells with = GetCanSwitching(*cell); !with.empty()) {
                Play({fmt::format("swipe {} {} {} {}", cell->X, cell->Y, with.front()->X, with.front()->Y)});
                return;
            }
        }
        FAIL() << "no move on the board";
    }

    // The stage's events since the last call, one line each: "EVENT parameter=value", or "attribution TOKEN".
    static std::vector<std::string> TakeStageEvents() {
        SandboxHost& host = CurrentSandboxes().host;
        const std::string text = host.Read(AnalyticsSandbox::kFile).value_or("");
        // Emptying the file makes the next call start after the events returned here.
        host.Write(AnalyticsSandbox::kFile, "");
        std::vector<std::string> events;
        for (const std::string_view line : Split(text, '\n')) {
            if (line.empty()) {
                continue;
            }
            const nlohmann::json entry = nlohmann::json::parse(line);
            const std::string name = entry.at("event");
            if (entry.at("sdk") == "attribution" && name != "ad_revenue" && name != "push_token_set") {
                events.push_back("attribution " + name);
            } else if (entry.at("sdk") == "analytics" && name.starts_with("STAGE")) {
                // An event with several parameters gives several lines, in the key order of the
                // JSON library, which sorts by name. Strings are taken bare because dump() would
                // put quotes round them; a number such as 3 is written by dump() as it is.
                for (const auto& [parameter, value] : entry.at("parameters").items()) {
                    events.push_back(fmt::format("{} {}={}", name, parameter,
                                                 value.is_string() ? value.get<std::string>() : value.dump()));
                }
            }
        }
        return events;
    }
};

struct Case {
    const char* name;
    // Stages cleared before; a new player when negative.
    int cleared;
    std::function<void(StageReports&)> play;
    // "{score}" stands for the stage's score at the end.
    std::vector<std::string> events;
};

// GoogleTest finds this by its argument type and prints the name instead of the struct's bytes.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

class StageReportsCase : public StageReports, public testing::WithParamInterface<Case> {};

TEST_P(StageReportsCase, SendsItsEventsInOrder) {
    const Case& each = GetParam();
    if (each.cleared < 0) {
        Launch();
    } else {
        // The gold has to cover four paid continues in one case, and the item is there for the
        // case that uses one.
        LaunchOnMap(each.cleared, {{"MyGold", "100000"}, {"MyItem0", "1"}});
    }
    each.play(*this);
    std::vector<std::string> expected = each.events;
    for (std::string& event : expected) {
        // Filled in after playing, since the score is not known before. GetParam is const, so a
        // copy is changed.
        event = ReplaceAll(event, "{score}", std::to_string(MatchManager::Instance().GameScore));
    }
    EXPECT_EQ(TakeStageEvents(), expected);
}

// The second move meets every goal with four moves left, so bonus time begins with three.
void WinWithBonusTime(StageReports& test) {
    test.StartFromMap();
    test.MakeAMove();
    MatchManager& match = MatchManager::Instance();
    // Set between the two moves: the first is an ordinary one, and the second then finds the goals
    // met. The score at the third threshold gives the expected star=3, and 4 moves less one give
    // the expected move=3.
    match.GameScore = static_cast<int>(match.m_CSD.scoreStar3);
    match.m_CSD.limit_Move = 4;
    for (MissionInfo& goal : MissionManager::Instance().List_MsInfo_PC) {
        goal.count = 0;
    }
    test.MakeAMove();
}

void ReplayAClearedStage(StageReports& test) {
    test.StartFromMap();
    test.WinStage(1);
    // Throws away the first clear's events, so the list holds the replay alone, which has no
    // loadstage, playstage, clearcount or clearstage lines.
    test.TakeStageEvents();
    test.Play({"tap retry", "tap play"});
    test.Begin();
    test.MakeAMove();
    test.WinStage(2);
}

// The first move is reported once an attempt, a continue being part of the same one.
void FailTwiceAndRetry(StageReports& test) {
    test.StartFromMap();
    test.MakeAMove();
    test.LoseStage();
    test.Play({"tap continue"});
    test.MakeAMove();
    test.LoseStage();
    // The continue brings no fail event; the one in the list belongs to ending the game here. The
    // retry gets begin, loadstage and playstage lines of its own, but no stage_00005=play, since
    // that line comes with the end of an attempt.
    test.Play({"tap end", "tap retry", "tap play"});
    test.Begin();
    test.MakeAMove();
}

void BuyFourContinuesAndQuit(StageReports& test) {
    test.StartFromMap();
    // The four continues are reported as 1, 2, 3 and 3, so the number in the event stops at 3. No
    // swap is made, which is why the list has no playstage line.
    for (int fail = 0; fail < 4; ++fail) {
        test.LoseStage();
        test.Play({"tap continue"});
    }
    test.Play({"tap pause", "tap quit"});
}

void TakeBoostersAndAnItemAndRetry(StageReports& test) {
    // The two boosters are reported ahead of the stage's begin. The item is reported when it is
    // used, and again as stage_00012_useitem=1 after the fail.
    test.Play({"tap play", "tap Item1", "tap Item3", "tap play"});
    test.Begin();
    test.Play({"tap C_Item1", "tap-cell 4 4", "wait 1"});
    test.Play({"tap pause", "tap retry"});
}

// Case names must be unique and made of letters, digits or underscores, as they become part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(
    Stage, StageReportsCase,
    testing::Values(
        Case{"ANewPlayersFirstClear",
             -1,
             [](StageReports& test) {
                 // Launch has already put a new player into stage 1, so no start from the map is
                 // needed.
                 test.Begin();
                 test.MakeAMove();
                 test.WinStage(1);
             },
             {"STAGE stage_00001=begin", "STAGE_LEVEL newuser=loadstage_00001",
              "STAGE_LEVEL newuser=tutorialstage_00001", "STAGE_LEVEL newuser=playstage_00001",
              "STAGE stage_00001=play", "STAGE stage_00001=clear", "STAGE stage_00001_score={score}",
              "STAGE stage_00001_star=1", "STAGE stage_00001=clearcount", "STAGE_LEVEL newuser=clearstage_00001"}},
        Case{"FirstClearOfStage10",
             9,
             WinWithBonusTime,
             {"STAGE stage_00010=begin", "STAGE_LEVEL user=loadstage_00010", "STAGE_LEVEL user=playstage_00010",
              "STAGE stage_00010_move=3", "STAGE stage_00010=play", "STAGE stage_00010=clear",
              "STAGE stage_00010_score={score}", "STAGE stage_00010_star=3", "STAGE stage_00010=clearcount",
              "STAGE_LEVEL user=clearstage_00010", "STAGE_10_CLEAR user=checkstage_00010"}},
        Case{"ReplayOfStage10",
             9,
             ReplayAClearedStage,
             {"STAGE stage_00010=begin", "STAGE stage_00010=play", "STAGE stage_00010=clear",
              "STAGE stage_00010_score={score}", "STAGE stage_00010_star=2"}},
        Case{"FirstClearOfStage15",
             14,
             [](StageReports& test) {
                 // A win without a swap, hence no playstage line. Stage 15 also sends an
                 // attribution event, which the first clear of stage 10 does not.
                 test.StartFromMap();
                 test.WinStage(1);
             },
             {"STAGE stage_00015=begin", "STAGE_LEVEL user=loadstage_00015", "STAGE_LEVEL user=Tutorialstage_00015",
              "STAGE stage_00015=play", "STAGE stage_00015=clear", "STAGE stage_00015_score={score}",
              "STAGE stage_00015_star=1", "STAGE stage_00015=clearcount", "STAGE_LEVEL user=clearstage_00015",
              "STAGE_15_CLEAR user=checkstage_00015", "attribution stg015"}},
        Case{"FreeContinueThenGameOverAndRetry",
             4,
             FailTwiceAndRetry,
             {"STAGE stage_00005=begin", "STAGE_LEVEL user=loadstage_00005", "STAGE_LEVEL user=Tutorialstage_00005",
              "STAGE_LEVEL user=playstage_00005", "STAGE stage_00005=play", "STAGE stage_00005=fail",
              "STAGE stage_00005=begin", "STAGE_LEVEL user=loadstage_00005", "STAGE_LEVEL user=Tutorialstage_00005",
              "STAGE_LEVEL user=playstage_00005"}},
        Case{"GoldContinuesThenQuit",
             21,
             BuyFourContinuesAndQuit,
             {"STAGE stage_00022=begin", "STAGE_LEVEL user=loadstage_00022", "STAGE stage_00022=5moveAD_1",
              "STAGE stage_00022=5moveAD_2", "STAGE stage_00022=5moveAD_3", "STAGE stage_00022=5moveAD_3",
              "STAGE stage_00022=play", "STAGE stage_00022=fail"}},
        Case{"BoostersAndAPaidItemThenRetry",
             11,
             TakeBoostersAndAnItemAndRetry,
             {"STAGE useitem=booster1stage_00012", "STAGE useitem=booster3stage_00012", "STAGE stage_00012=begin",
              "STAGE_LEVEL user=loadstage_00012", "STAGE useitem=item1stage_00012", "STAGE stage_00012=play",
              "STAGE stage_00012=fail", "STAGE stage_00012_useitem=1"}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vessimor
