/*
 * Plays whole stages without a person. PlayStage builds a match, then asks the bot for a move,
 * makes it and lets the board settle, until the stage ends or play gets stuck. Moves are read from
 * and made on the current match instance, not on one passed in.
 */
#include "bot/bot.h"

#include "bot/bare_host.h"
#include "bot/move_judge.h"
#include "engine/board/match_search.h"
#include "pieces/creatures/jelly_mon.h"
#include "platform/log.h"

namespace vessimor {
namespace {

std::vector<Move> LegalMoves() {
    std::vector<Move> moves;
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        // Looking only right and down meets each pair of neighbours once; looking all four ways
        // would list every swap twice.
        for (Board* other : {cell->Right(), cell->Bottom()}) {
            if (other != nullptr && IsLegalSwap(*cell, *other)) {
                // A pair goes off where it is dragged to, so the way round matters.
                moves.push_back({cell, other});
                moves.push_back({other, cell});
            }
        }
    }
    return moves;
}

std::vector<Move> MonsterDrops() {
    const Cells& cells = MatchManager::Instance().m_ListBoard;
    // Only the first full monster is offered. With none full the list stays empty, and ChooseMove
    // falls back on swaps.
    const auto full = std::ranges::find_if(cells, [](const Ref<Board>& cell) {
        return cell->Holds(ItemType::JellyMon) && cell->m_Item.As<JellyMon>()->IsFull();
    });
    std::vector<Move> drops;
    for (const Ref<Board>& cell : cells) {
        if (full != cells.end() && JellyMon::MayLandOn(*cell)) {
            drops.push_back({*full, cell, true});
        }
    }
    return drops;
}

} // namespace

void Move::Make() const {
    if (!isDrop) {
        MatchManager::Instance().Switching(*from->m_Item, *to->m_Item);
        return;
    }
    // A drop is two taps in a fixed order, first the monster's own cell and then the one it is to
    // land on.
    for (const Ref<Board>& tapped : {from, to}) {
        tapped->m_Item->OnMouseDown();
        tapped->m_Item->OnMouseUp();
    }
}

std::optional<Move> Bot::ChooseMove() {
    // A drop costs no move, so it comes first.
    std::vector<Move> moves = MonsterDrops();
    if (moves.empty()) {
        moves = LegalMoves();
    }
    if (moves.empty()) {
        return std::nullopt;
    }
    // The shuffle serves both policies: random takes the front move, and for greedy it settles
    // ties, because max_element returns the first of equal worths.
    m_Random.Shuffle(moves);
    if (m_Policy == Policy::random) {
        return moves.front();
    }
    const MoveJudge judge;
    std::vector<float> worths;
    std::ranges::transform(moves, std::back_inserter(worths), [&](const Move& move) { return judge.Worth(move); });
    return moves[std::ranges::max_element(worths) - worths.begin()];
}

RunResult ResultOf(BareMatch& game, bool stuck, int faultsBefore) {
    const MatchManager& match = game.Match();
    return {.won = match.m_MatchState == MatchState::GameClear,
            .stuck = stuck,
            .faults = FaultCount() - faultsBefore,
            .score = match.GameScore,
            .movesLeft = match.m_CSD.limit_Move,
            .gameSeconds = game.GetWorld().Time()};
}

RunResult PlayStage(const Stage& stage, int number, Policy policy, std::uint64_t seed, bool drawn) {
    // Read before the match is built, so that faults met while building it count towards this run.
    const int faultsBefore = FaultCount();
    BareMatch game(seed, drawn);
    MatchManager& match = game.Match();
    Bot bot(policy, seed);
    // A refused stage is never settled; it skips the loop and is reported as stuck.
    bool flows = game.Start(stage, number) && game.Settle();
    while (flows && !IsStageOver(match)) {
        const std::optional<Move> move = bot.ChooseMove();
        if (move) {
            move->Make();
        }
        // Settle returns without stepping while the match still counts as waiting, so this step
        // comes first to let the move take hold.
        game.GetWorld().Step(drawn);
        // Having no move to make ends the loop as stuck.
        flows = move && game.Settle();
    }
    return ResultOf(game, !flows, faultsBefore);
}

} // namespace vessimor
