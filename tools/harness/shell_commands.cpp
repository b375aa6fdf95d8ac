/*
 * Provides the commands that go straight to a stage or a dialog. Both wait until loading is over
 * before they use the managers, and StartStage waits once more at its end, so that the next
 * command finds the stage started. What cannot be done is reported by throwing.
 */
#include "harness/commands.h"

#include "data/data_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match/stage_check.h"
#include "harness/playtest.h"
#include "meta/map/stage_item_manager.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

#include <array>
#include <stdexcept>

namespace vessimor {
namespace {

void WaitUntilLoaded(Playtest& game) {
    // Refuses at once, rather than stepping a paused game until WaitUntil calls it stuck.
    if (game.GetWorld().IsPaused()) {
        throw std::runtime_error("the game is paused");
    }
    game.WaitUntil([] {
        // Exists is asked first, because early in a launch there is no manager yet.
        return GameManager::Exists() && !GameManager::Instance().loading && !GameManager::Instance().IsStartingStage();
    });
}

std::optional<Stage> ReadStage(int stage, const Arguments& arguments) {
    // Without a second word the game's own record is loaded. Otherwise the words from there on
    // name a file, and one that cannot be read gives no record.
    if (!arguments.Has(1)) {
        return GameManager::Instance().LoadStage(stage);
    }
    const std::optional<std::string> text = ReadFile(arguments.Rest(1));
    return text ? DataManager::LoadStageFromText(stage, *text) : std::nullopt;
}

void StartStage(Playtest& game, const Arguments& arguments) {
    const int stage = arguments.Integer(0);
    WaitUntilLoaded(game);
    // Zero and negative numbers get no record, and so end in the same refusal as an unreadable or
    // unplayable stage.
    std::optional<Stage> record = stage > 0 ? ReadStage(stage, arguments) : std::nullopt;
    // The game checks the stages that it loads itself; one read from a file is checked here, and logged alike.
    if (const std::optional<std::string> reason = record ? WhyUnplayable(*record) : std::nullopt) {
        LogError("stage {} cannot be played: {}", stage, *reason);
        record.reset();
    }
    if (!record) {
        throw std::runtime_error("stage " + arguments.Word(0) + " is refused");
    }
    // By way of the map, which takes up a clear that the result dialog has left pending.
    GameManager& manager = GameManager::Instance();
    if (manager.newstageclear) {
        StageItemManager::Instance().playExitchk = true;
        MatchManager::Instance().EndGame();
    }
    Popup_Manager::Instance().Init();
    // The choice counts from zero and GameStart from one: stage 5 is chosen as 4.
    StageItemManager::Instance().ChooseStage(stage - 1);
    manager.SetGameState(GAMESTATE::ThreeMatch);
    manager.GameStart(stage, std::move(record));
    WaitUntilLoaded(game);
}

void PushDialog(Playtest& game, const Arguments& arguments) {
    const auto index = static_cast<Popup>(arguments.Integer(0));
    WaitUntilLoaded(game);
    Popup_Manager::Instance().Popup_Push(index);
}

constexpr auto kCommands = std::to_array<Command>({{"stage", StartStage}, {"dialog", PushDialog}});

} // namespace

std::span<const Command> ShellCommands() {
    return kCommands;
}

} // namespace vessimor
