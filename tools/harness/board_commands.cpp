/*
 * Supplies the playtest commands that speak of cells rather than pixels. CellPixel turns a column
 * and a row into the point where a camera shows that cell, in the editor as well as in a match,
 * and the pointer functions then press there. Autoplay lets the bot choose moves, and Play carries
 * them out with the same pointer where it can. Failures are thrown as std::runtime_error.
 */
#include "harness/commands.h"

#include "bot/bare_host.h"
#include "bot/bot.h"
#include "editor/editor_manager.h"
#include "editor/grid/e_board.h"
#include "harness/match_report.h"
#include "harness/playtest.h"
#include "harness/pointer.h"
#include "scene/drawing/camera.h"
#include "scene/input/input.h"

#include <stdexcept>

namespace vessimor {
namespace {

// Checks for a stage on screen first, so that a command given elsewhere fails with a message
// instead of reaching for a match.
MatchManager& RunningMatch() {
    if (!IsStageOnScreen()) {
        throw std::runtime_error("no stage is being played");
    }
    return MatchManager::Instance();
}

Vec2 PixelOf(const Node& cell) {
    // The first active camera that shows the cell's layer decides, in the order in which the
    // search finds them.
    for (const Camera* camera : World::Current().Root().FindAllInChildren<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->Shows(cell.GetLayer())) {
            return camera->WorldToScreen(Vec2(cell.Position()));
        }
    }
    throw std::runtime_error("no camera shows the board");
}

Vec2 CellPixel(const Arguments& arguments, std::size_t first) {
    const int x = arguments.Integer(first);
    const int y = arguments.Integer(first + 1);
    // Checked before either board is asked for the cell, so a bad number never becomes an index.
    if (!IsOnBoard(x, y)) {
        throw std::runtime_error("a cell's column and row run from 0 to 8");
    }
    return World::Current().SceneName() == kEditorScene
               ? PixelOf(EditorManager::Get().GetEBoard(CellIndex(x, y))->GetNode())
               : PixelOf(RunningMatch().GetBoard(x, y)->GetNode());
}

bool IsUncovered(const Ref<Board>& cell) {
    const PointerTarget* target = Input::TargetAt(PixelOf(cell->GetNode()));
    // Compares nodes by address: the topmost target at the middle of the cell must be the cell
    // itself.
    return target != nullptr && &target->GetNode() == &cell->GetNode();
}

// With a finger, unless a tutorial page or a balloon is in the way and would take the press.
void Play(const Move& move) {
    if (!IsUncovered(move.from) || !IsUncovered(move.to)) {
        // Makes the move directly, without the pointer. Both cells must be uncovered for the
        // pointer to be used, as a press on just one of them would end in a half-made move.
        move.Make();
    } else if (move.isDrop) {
        TapAt(PixelOf(move.from->GetNode()));
        TapAt(PixelOf(move.to->GetNode()));
    } else {
        DragThrough({PixelOf(move.from->GetNode()), PixelOf(move.to->GetNode())});
    }
}

void Autoplay(Playtest& game, const Arguments& /*arguments*/) {
    const Ref<MatchManager> match = RunningMatch();
    if (game.GetWorld().IsPaused()) {
        throw std::runtime_error("the game is paused");
    }
    Bot bot(Policy::greedy, game.GetWorld().StepCount());
    // Swipes that the board never takes must not go on for ever.
    constexpr int kMostTries = 2000;
    int tries = 0;
    const auto needsNoTime = [&] { return match->IsWaitingForMove() || IsStageOver(*match); };
    // Waits once before the first move and again after each one, so the bot is asked only when the
    // board wants a move or the loop ends because the stage is over.
    for (game.WaitUntil(needsNoTime); !IsStageOver(*match); game.WaitUntil(needsNoTime)) {
        const std::optional<Move> move = bot.ChooseMove();
        // No move to choose and too many tries end the same way. The count covers the moves of the
        // whole stage, and number 2001 throws.
        if (!move || ++tries > kMostTries) {
            throw std::runtime_error("stuck");
        }
        Play(*move);
    }
}

constexpr auto kCommands = std::to_array<Command>({
    {"tap-cell", [](Playtest&, const Arguments& a) { TapAt(CellPixel(a, 0)); }},
    {"swipe",
     [](Playtest&, const Arguments& a) {
         // Four numbers, column before row: "swipe 3 4 4 4" drags from column 3 to column 4 in row
         // 4.
         DragThrough({CellPixel(a, 0), CellPixel(a, 2)});
     }},
    {"autoplay", Autoplay},
});

} // namespace

std::span<const Command> BoardCommands() {
    // The table is a constant at namespace scope, so the span stays valid for the whole run.
    return kCommands;
}

} // namespace vessimor
