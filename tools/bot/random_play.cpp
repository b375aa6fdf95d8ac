/*
 * Plays one random board from start to end and checks it whenever it rests. PlayOn repeats one
 * cycle: let the world settle, stop if the stage is over, check the board, use a paid item or make
 * the bot's move, and step the world. The seed fixes the stage, the bot's policy and the random
 * choices, so a faulty run can be repeated from its seed.
 */
#include "bot/random_boards.h"

#include "bot/bare_host.h"
#include "bot/stage_drawing.h"
#include "core/cell_names.h"
#include "engine/board/match_search.h"
#include "engine/goals/mission_manager.h"
#include "pieces/abilities/ability_manager.h"
#include "platform/log.h"

namespace vessimor {
namespace {

constexpr float kSeatTolerance = 0.01F;

// Empty for a cell that is properly at rest.
std::string_view WhatIsAmiss(const Board& cell) {
    if (cell.IsBusy() || cell.m_PanelBrusting) {
        return "is still busy";
    }
    if (!cell.m_Item) {
        return {};
    }
    const Node& node = cell.m_Item->GetNode();
    // The link must hold both ways: the cell points to the piece, and the piece must point back to
    // that cell.
    if (cell.m_Item->m_Board != &cell || !cell.m_Item->Body().IsActiveInHierarchy()) {
        return "has a piece that is hidden or belongs elsewhere";
    }
    // A fish may still be in the air.
    if (cell.Holds(ItemType::Fish)) {
        return {};
    }
    if (!cell.IsPanelItemExist()) {
        return "has a piece where none may stand";
    }
    const bool isSeated = Length(node.LocalPosition() - cell.GetNode().LocalPosition()) < kSeatTolerance;
    return isSeated ? "" : "has a piece that is out of place";
}

void CheckRest(const MatchManager& match) {
    for (const Ref<Board>& cell : match.m_ListBoard) {
        if (const std::string_view problem = WhatIsAmiss(*cell); !problem.empty()) {
            ReportFault("{} ({}) {}", CellName(cell->Index()), WordFor(*cell), problem);
        }
    }
    for (const ItemType type : EnumValues<ItemType>()) {
        // Compares the pool's count with the board's. A piece that left its cell without going
        // back to the pool shows up as, say, 5 out but 4 held.
        const auto held =
            std::ranges::count_if(match.m_ListBoard, [type](const Ref<Board>& cell) { return cell->Holds(type); });
        if (held != Item::CountOf(type)) {
            ReportFault("{} of kind {} are out of the pool, but {} on the board", Item::CountOf(type), EnumName(type),
                        held);
        }
    }
    if (match.SpecialEffect) {
        ReportFault("a blast still holds back the refill");
    }
}

// Says whether it used one.
bool PerhapsUsePaidItem(const MatchManager& match, Random& random) {
    Board& cell = *match.m_ListBoard[random.Range(0, kCellCount)];
    AbilityManager& abilities = AbilityManager::Instance();
    // A cell without a default panel gets -1 and so no item. For the others, 3 draws in 16 use
    // one.
    switch (cell.m_DefaultPanel ? random.Range(0, 16) : -1) {
    case 0: abilities.Hammer(cell); return true;
    case 1: abilities.CrossBomb(cell); return true;
    case 2: abilities.ColorThunder(cell); return true;
    default: return false;
    }
}

// False when the board gets stuck.
bool PlayOn(BareMatch& game, Bot& bot, Random& random) {
    MatchManager& match = game.Match();
    while (game.Settle()) {
        // Tested before CheckRest, so a finished stage is not held to the rules of a resting
        // board.
        if (IsStageOver(match)) {
            return true;
        }
        CheckRest(match);
        if (!PerhapsUsePaidItem(match, random)) {
            const std::optional<Move> move = bot.ChooseMove();
            if (!move) {
                return false;
            }
            move->Make();
        }
        game.GetWorld().Step();
    }
    return false;
}

// Leaves another board in the middle of a turn, for the next start to clear away.
void AbandonAnotherBoard(BareMatch& game, std::uint64_t seed, Random& random) {
    // The flipped seed gives a different stage from the one that is played afterwards.
    game.Start(RandomStage(~seed));
    if (game.Settle() && !IsStageOver(game.Match())) {
        AbilityManager::Instance().CrossBomb(*game.Match().m_ListBoard[random.Range(0, kCellCount)]);
        for (int steps = random.Range(1, 3 * kStepsPerSecond); steps > 0; --steps) {
            game.GetWorld().Step();
        }
    }
}

} // namespace

RunResult PlayRandomBoard(std::uint64_t seed, bool decorated) {
    // Taken before the game exists, so that faults during its setup count towards this run too.
    const int faultsBefore = FaultCount();
    BareMatch game(seed, decorated);
    Random random(seed);
    // Even seeds play at random, odd ones greedily.
    Bot bot(seed % 2 == 0 ? Policy::random : Policy::greedy, seed);
    if (random.Range(0, 4) == 0) {
        AbandonAnotherBoard(game, seed, random);
    }
    bool flows = game.Start(RandomStage(seed)) && PlayOn(game, bot, random);
    if (flows && game.Host().dialog == BareHost::Dialog::Continue) {
        MissionManager::Instance().ContinueBonus(game.Host().continueType);
        // Gives the continue up to ten seconds of steps to reopen the stage. If PlayOn began while
        // the stage still counted as over, it would return at once without a move.
        for (int steps = 0; IsStageOver(game.Match()) && steps < 10 * kStepsPerSecond; ++steps) {
            game.GetWorld().Step();
        }
        flows = PlayOn(game, bot, random);
    }
    return ResultOf(game, !flows, faultsBefore);
}

} // namespace vessimor
