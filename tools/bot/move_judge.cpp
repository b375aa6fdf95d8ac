#include "bot/move_judge.h"

#include "engine/board/match_search.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "engine/steps/match_shape.h"
#include "pieces/abilities/butterfly_targets.h"

namespace vessimor {
namespace {

// The unit is the burst of a piece that no goal asks for.
constexpr float kColorGoalWorth = 3;
constexpr float kGoalWorth = 8;
constexpr float kObstacleWorth = 2.5F;
constexpr float kButterflyWorth = 8;
constexpr float kSpecialGoalWorth = 25;
// A move far downstream stirs up more of the board.
constexpr float kDepthWorth = 0.15F;
constexpr int kUrgentFuse = 6;
constexpr float kUrgentFuseWorth = 40;

struct Special {
    ItemType type;
    float worth;       // of having one on the board
    MissionKind first; // the goals from here to `last` ask for it
    MissionKind last;
};

constexpr Special kSpecials[] = {
    {ItemType::Butterfly, 6, MissionKind::None, MissionKind::None},
    {ItemType::Line_X, 9, MissionKind::Line, MissionKind::Line_Line},
    {ItemType::Line_Y, 9, MissionKind::Line, MissionKind::Line_Line},
    {ItemType::Line_C, 11, MissionKind::Cross, MissionKind::Cross_Cross},
    {ItemType::Bomb, 12, MissionKind::Bomb, MissionKind::Bomb_Bomb},
    {ItemType::Rainbow, 28, MissionKind::Rainbow, MissionKind::Rainbow_Rainbow},
};

const Cells& AllCells() {
    return MatchManager::Instance().m_ListBoard;
}

bool IsInBlast(ItemType type, IVec2 offset) {
    const int x = std::abs(offset.x);
    const int y = std::abs(offset.y);
    switch (type) {
    case ItemType::Line_X: return y == 0;
    case ItemType::Line_Y: return x == 0;
    case ItemType::Line_C: return x == y;
    case ItemType::Bomb: return x <= 1 && y <= 1;
    default: return false;
    }
}

// For pairs of lines, crosses and bombs; `high` is the later of the two in the order of the kinds.
bool IsInPairBlast(ItemType low, ItemType high, IVec2 offset) {
    const int x = std::abs(offset.x);
    const int y = std::abs(offset.y);
    if (high != ItemType::Bomb) {
        return x == 0 || y == 0 || (high == ItemType::Line_C && x == y);
    }
    if (low == ItemType::Bomb) {
        return x <= 2 && y <= 2;
    }
    return low == ItemType::Line_C ? std::abs(x - y) <= 1 : x <= 1 || y <= 1;
}

IVec2 OffsetOf(const Board& cell, const Board& centre) {
    return {cell.X - centre.X, cell.Y - centre.Y};
}

bool TakesHitsFromBeside(const Board& cell) {
    return cell.IsPanelArountBrust() || cell.IsItemArountBrust();
}

} // namespace

MoveJudge::MoveJudge() {
    for (const Special& special : kSpecials) {
        m_MakingWorth[special.type] = special.worth;
    }
    for (const Ref<Board>& cell : AllCells()) {
        const bool isInTheWay = cell->IsPanelBrustDestroy() || cell->IsItemArountBrust();
        m_CellWorth[cell->Index()] = isInTheWay ? kObstacleWorth : 0;
        if (cell->Holds(ItemType::TimeBomb) && cell->m_Item->m_Value <= kUrgentFuse) {
            m_PieceWorth[cell->m_Item.Get()] = kUrgentFuseWorth;
        }
    }
    for (const MissionInfo& goal : MissionManager::Instance().List_MsInfo_PC) {
        if (goal.count > 0) {
            WeighGoal(goal.kind);
        }
    }
}

// Where a butterfly would go for a goal is where a player aims. A goal that needs more than that adds its case here.
void MoveJudge::WeighGoal(MissionKind kind) {
    if (kind == MissionKind::Jam) {
        m_WantsJam = true;
        return;
    }
    for (const Special& special : kSpecials) {
        m_MakingWorth[special.type] += kind >= special.first && kind <= special.last ? kSpecialGoalWorth : 0;
    }
    const float worth = kind <= MissionKind::Orange ? kColorGoalWorth : kGoalWorth;
    for (const Ref<Board>& cell : GetMissionTargetBoards(kind)) {
        const bool isAboutThePiece =
            !IsFood(kind) && kind != MissionKind::Wafer && kind != MissionKind::Stele && cell->IsNowItemBrust();
        (isAboutThePiece ? m_PieceWorth[cell->m_Item.Get()] : m_CellWorth[cell->Index()]) += worth;
    }
}

float MoveJudge::Worth(const Move& move) const {
    Outcome outcome;
    const Vec3 upstream = move.to->GetDropVector();
    outcome.extra =
        kDepthWorth * (upstream.y * static_cast<float>(move.to->Y) - upstream.x * static_cast<float>(move.to->X));
    if (IsPossibleCombin(move.from.Get(), move.to.Get())) {
        AddPair(outcome, move);
        return WorthOf(outcome);
    }
    const TrialSwap trial(move);
    AddMatch(outcome, *move.from);
    AddMatch(outcome, *move.to);
    return WorthOf(outcome);
}

float MoveJudge::WorthOfHit(const Board& cell) const {
    const auto piece = m_PieceWorth.find(cell.m_Item.Get());
    const float pieceWorth = 1 + (piece == m_PieceWorth.end() ? 0 : piece->second);
    return m_CellWorth[cell.Index()] + (cell.IsNowItemBrust() ? pieceWorth : 0);
}

float MoveJudge::WorthOf(const Outcome& outcome) const {
    const auto isHit = [&](const Board* cell) { return cell != nullptr && outcome.hit.test(cell->Index()); };
    float worth = outcome.extra;
    for (const Ref<Board>& cell : AllCells()) {
        const auto burstsBeside = [&](SQR_DIR dir) {
            return isHit(cell->Neighbour(dir)) && cell->Neighbour(dir)->IsNowItemBrust();
        };
        if (isHit(cell.Get()) || (TakesHitsFromBeside(*cell) && std::ranges::any_of(kSides, burstsBeside))) {
            const bool getsJam = m_WantsJam && outcome.spreadsJam && !cell->IsJamBoard() && cell->IsJamPanelPossible();
            worth += WorthOfHit(*cell) + (getsJam ? kGoalWorth : 0);
        }
    }
    return worth;
}

void MoveJudge::AddMatch(Outcome& outcome, Board& cell) const {
    if (!cell.IsNowItemMatch()) {
        return;
    }
    for (const ItemType shape : kShapeOrder) {
        const Cells match = FindShape(cell, shape);
        for (const Ref<Board>& part : match) {
            outcome.spreadsJam = outcome.spreadsJam || part->IsJamBoard();
            AddHit(outcome, *part);
        }
        if (!match.empty()) {
            outcome.extra += shape == ItemType::None ? 0 : m_MakingWorth.at(shape);
            return;
        }
    }
}

void MoveJudge::AddHit(Outcome& outcome, Board& cell) const {
    if (!outcome.hit.test(cell.Index())) {
        outcome.hit.set(cell.Index());
        if (cell.IsNowItemBrust()) {
            AddBlast(outcome, cell, cell.m_Item->m_ItemType);
        }
    }
}

void MoveJudge::AddBlast(Outcome& outcome, Board& centre, ItemType type) const {
    if (!IsSpecial(type)) {
        return;
    }
    outcome.extra += type == ItemType::Butterfly ? kButterflyWorth : 0;
    for (const Ref<Board>& cell : AllCells()) {
        if (IsInBlast(type, OffsetOf(*cell, centre))) {
            AddHit(outcome, *cell);
        }
    }
}

void MoveJudge::AddPair(Outcome& outcome, const Move& move) const {
    const auto [low, high] = std::minmax(move.from->m_Item->m_ItemType, move.to->m_Item->m_ItemType);
    outcome.hit.set(move.from->Index()).set(move.to->Index());
    outcome.spreadsJam = move.to->IsJamBoard();
    if (low == ItemType::Rainbow && high == ItemType::Rainbow) {
        outcome.hit.set();
    } else if (low == ItemType::Rainbow || high == ItemType::Rainbow) {
        const Item& partner = *(move.to->Holds(ItemType::Rainbow) ? move.from : move.to)->m_Item;
        for (const Ref<Board>& cell : AllCells()) {
            if (cell->m_Item && cell->m_Item->m_Color == partner.m_Color) {
                AddHit(outcome, *cell);
                AddBlast(outcome, *cell, partner.m_ItemType);
            }
        }
    } else if (low == ItemType::Butterfly || !IsSpecial(high)) {
        // Butterflies and ghosts choose their own targets, and choose well.
        outcome.extra += 3 * kButterflyWorth;
    } else {
        for (const Ref<Board>& cell : AllCells()) {
            if (IsInPairBlast(low, high, OffsetOf(*cell, *move.to))) {
                AddHit(outcome, *cell);
            }
        }
    }
}

} // namespace vessimor
