#include "shell/popup/popup_list.h"

#include "services/game_services/game_center.h"
#include "shell/popup/game_quit_pop.h"
#include "shell/popup/message_pops.h"
#include "shell/stage/game_continue_pop.h"
#include "shell/stage/game_over_pop.h"
#include "shell/stage/game_result_pop.h"
#include "shell/stage/game_start_pop.h"
#include "shell/stage/gameinfo_pop.h"
#include "shell/stage/mission_pop.h"
#include "shell/stage/pause_pop.h"
#include "shell/stage/stage_clear_pop.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

constexpr std::optional kParent = PopUpType::parents;
constexpr std::optional kChild = PopUpType::child;
// The timing of the numbers 25, 28 to 31, 37 and all from 39.
constexpr std::optional<PopUpType> kAsBefore;

template <class Dialog>
void Build(Node& root) {
    root.Add<Dialog>().Build();
}

constexpr auto kRows = std::to_array<PopupRow>({
    {Popup::SpareResult, "SpareResult", kChild, "", Build<GameResultPop>},
    {Popup::Continue, "Continue", kChild, "gameover", Build<GameContinuePop>},
    {Popup::Help, "Help", kChild, "popup", Build<GameinfoPop>},
    {Popup::Mission, "Mission", kChild, "popup", Build<MissionPop>},
    {Popup::GameCenter, "GameCenter", kParent, "popup", Build<Game_Center>},
    {Popup::Quit, "Quit", kParent, "popup", Build<GameQuitPop>},
    {Popup::GameOver, "GameOver", kChild, "popup", Build<GameOverPop>},
    {Popup::StageClear, "StageClear", kParent, "", Build<StageClearPop>},
    {Popup::Pause, "Pause", kParent, "popup", Build<PausePop>},
    {Popup::GameResult, "GameResult", kParent, "", Build<GameResultPop>},
    {Popup::Notice, "Notice", kParent, "popup", Build<NoticePop>},
    {Popup::OneButton, "OneButton", kAsBefore, "popup", Build<OneButtonPopup>},
    {Popup::TwoButton, "TwoButton", kAsBefore, "popup", Build<TwoButtonPopup>},
    {Popup::GameStart, "GameStart", kAsBefore, "popup", Build<GameStartPop>},
});

} // namespace

const PopupRow* FindPopupRow(Popup index) {
    const auto* row = std::ranges::find(kRows, index, &PopupRow::index);
    return row != kRows.end() ? row : nullptr;
}

} // namespace vessimor
