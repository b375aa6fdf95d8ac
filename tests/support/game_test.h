// The fixture for tests that play the whole game through its screens. The player's data lasts across launches.
#pragma once

#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "harness/playtest.h"
#include "harness/pointer.h"
#include "meta/map/stage_item_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <memory>

namespace vessimor {

class GameTest : public testing::Test {
protected:
    using Preferences = std::vector<std::pair<std::string, std::string>>;
    using Dialogs = std::vector<Popup>;

    // Ends the run before, if there is one.
    void Launch(Preferences preferences = {}) {
        game.reset();
        options.home = home.Path();
        game = std::make_unique<Playtest>(PlaytestOptions{options, std::move(preferences)});
        game->Settle();
    }

    // As a player who has cleared that many stages and has had today's gifts.
    void LaunchOnMap(int cleared, Preferences more = {}) {
        more.insert(more.begin(), {{"GamePalyFirst", "False"},
                                   {"CurrentStage", std::to_string(cleared)},
                                   {"DailyMonth", "1"},
                                   {"HotTimeDay", "5"}});
        Launch(std::move(more));
    }

    // Lets the game settle after each command.
    void Play(std::initializer_list<std::string> commands) {
        for (const std::string& command : commands) {
            SCOPED_TRACE(command);
            game->Do(command);
            game->Settle();
        }
    }

    // Closes the goal dialog, and the lesson that may follow it.
    void Begin() {
        ASSERT_EQ(Open(), Dialogs{Popup::Mission});
        Play({"tap start"});
        while (MatchManager::Instance().Host.tutorial.IsTutorial()) {
            Play({"back"});
        }
    }

    void StartFromMap(const std::string& button = "play") {
        Play({"tap " + button, "tap play"});
        Begin();
    }

    // Ends the stage as cleared with that many stars, and waits for the dialog that follows the celebration.
    void WinStage(int stars) {
        MatchManager& match = MatchManager::Instance();
        const std::array scores{match.m_CSD.scoreStar1, match.m_CSD.scoreStar2, match.m_CSD.scoreStar3};
        match.GameScore = static_cast<int>(scores.at(stars - 1));
        match.SetMatchState(MatchState::GameClear);
        game->Settle();
    }

    void LoseStage() {
        MatchManager::Instance().m_CSD.limit_Move = 0;
        MissionManager::Instance().m_FailType = FailType::Limit_Move;
        MatchManager::Instance().SetMatchState(MatchState::GameFail);
        game->Settle();
    }

    static Dialogs Open() { return Popup_Manager::Instance().OpenDialogs(); }
    static GAMESTATE Screen() { return GameManager::Instance().GetGameState(); }
    static StageItemManager& Map() { return StageItemManager::Instance(); }

    TempFolder home;
    DeviceOptions options;
    std::unique_ptr<Playtest> game;
};

} // namespace vessimor
