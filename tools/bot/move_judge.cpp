/*
 * Scores a move by adding up what it would hit. The constructor surveys the board once and fills
 * three tables: worth by cell, by piece and by special piece made. Worth then collects an Outcome,
 * a set of hit cells plus some extra points, by way of a match, a pair or a dropped blast; AddHit
 * and AddBlast call each other so that one special piece sets off the next. WorthOf finally adds
 * the table entries of the hit cells and of the neighbours that their bursts damage.
 */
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
// Also what a cell earns when a move spreads jam to it.
constexpr float kGoalWorth = 8;
constexpr float kObstacleWorth = 2.5F;
constexpr float kButterflyWorth = 8;
constexpr float kSpecialGoalWorth = 25;
// A move far downstream stirs up more of the board.
constexpr float kDepthWorth = 0.15F;
constexpr float kPairGoalWorth = 200;
// What a special piece is worth keeping for, while a goal asks for a pair of its kind.
constexpr float kSparedHalfWorth = 30;
constexpr float kUnderFoodWorth = 6;
constexpr float kKeyWorth = 6;
constexpr float kMonsterMealWorth = 3;
// The highest m_Value at which a time bomb gets kUrgentFuseWorth.
constexpr int kUrgentFuse = 6;
constexpr float kUrgentFuseWorth = 40;

struct Special {
    ItemType type;
    float worth; // of having one on the board
    // The goal that adds kSpecialGoalWorth to the worth above. Goals for pairs are looked up in
    // kPairGoals instead.
    MissionKind goal;
};

constexpr Special kSpecials[] = {
    {ItemType::Butterfly, 6, MissionKind::None}, {ItemType::Line_X, 9, MissionKind::Line},
    {ItemType::Line_Y, 9, MissionKind::Line},    {ItemType::Line_C, 11, MissionKind::Cross},
    {ItemType::Bomb, 12, MissionKind::Bomb},     {ItemType::Rainbow, 28, MissionKind::Rainbow},
};

// AddPair sorts the two pieces by ItemType before it compares, so `low` must not come after `high`
// in that enum, or the row would match nothing.
struct PairGoal {
    MissionKind kind;
    ItemType low; // Line_X stands for both lines
    ItemType high;
};

constexpr PairGoal kPairGoals[] = {
    {MissionKind::Line_Line, ItemType::Line_X, ItemType::Line_X},
    {MissionKind::Cross_Line, ItemType::Line_X, ItemType::Line_C},
    {MissionKind::Cross_Cross, ItemType::Line_C, ItemType::Line_C},
    {MissionKind::Bomb_Line, ItemType::Line_X, ItemType::Bomb},
    {MissionKind::Bomb_Cross, ItemType::Line_C, ItemType::Bomb},
    {MissionKind::Bomb_Bomb, ItemType::Bomb, ItemType::Bomb},
    {MissionKind::Rainbow_Line, ItemType::Line_X, ItemType::Rainbow},
    {MissionKind::Rainbow_Cross, ItemType::Line_C, ItemType::Rainbow},
    {MissionKind::Rainbow_Bomb, ItemType::Bomb, ItemType::Rainbow},
    {MissionKind::Rainbow_Rainbow, ItemType::Rainbow, ItemType::Rainbow},
};

ItemType FamilyOf(ItemType type) {
    return IsStraightLine(type) ? ItemType::Line_X : type;
}

// False for a goal that isn't about a pair, since no row has its kind.
bool IsHalfOfPair(MissionKind goal, ItemType type) {
    return std::ranges::any_of(kPairGoals, [&](const PairGoal& pair) {
        return pair.kind == goal && (pair.low == FamilyOf(type) || pair.high == FamilyOf(type));
    });
}

// A finished quarter of a cake and a rabbit that already shows have nothing more to give.
bool IsWorthHitting(const Board& cell) {
    const bool hasLayer = cell.IsPanelBrustDestroy() && cell.m_ListPanel.back()->Defence > 0 && !cell.isHitCrow();
    return hasLayer || cell.IsItemArountBrust() || cell.isExitPanel(PanelType::JewelTree_A);
}

const Cells& AllCells() {
    return MatchManager::Instance().m_ListBoard;
}

// Offsets count from the centre, which is itself in the blast: (2, -2) is on a diagonal and so in
// reach of Line_C, but not of a Bomb. A butterfly or a rainbow reaches no cell by this rule;
// AddBlast and AddPair handle them apart.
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
    // Without a bomb the row and the column go, and the diagonals too if a cross takes part.
    if (high != ItemType::Bomb) {
        return x == 0 || y == 0 || (high == ItemType::Line_C && x == y);
    }
    // Two bombs clear five cells by five.
    if (low == ItemType::Bomb) {
        return x <= 2 && y <= 2;
    }
    // A bomb widens its partner to three cells. With a cross, (3, 2) is hit because the distances
    // differ by 1, and (3, 1) is not. With a line, three rows and three columns go.
    return low == ItemType::Line_C ? std::abs(x - y) <= 1 : x <= 1 || y <= 1;
}

IVec2 OffsetOf(const Board& cell, const Board& centre) {
    return {cell.X - centre.X, cell.Y - centre.Y};
}

// Tells whether a burst in `beside` damages `cell`. A hit on a cell whose piece can't burst passes
// nothing on. A cracker's Defence holds the colour that it answers to, so another colour leaves it
// alone.
bool TakesHitFrom(const Board& cell, const Board& beside) {
    const Panel* cracker = cell.GetPanel(PanelType::Cracker);
    return beside.IsNowItemBrust() && (cell.IsPanelArountBrust() || cell.IsItemArountBrust()) &&
           (cracker == nullptr || cracker->Defence == static_cast<int>(beside.m_Item->m_Color));
}

} // namespace

// The plain assignments come before the goals are weighed, because WeighGoal adds to the same
// entries; in the other order they would wipe out what the goals had added.
MoveJudge::MoveJudge() {
    for (const Special& special : kSpecials) {
        m_MakingWorth[special.type] = special.worth;
    }
    for (const Ref<Board>& cell : AllCells()) {
        m_CellWorth[cell->Index()] = IsWorthHitting(*cell) ? kObstacleWorth : 0;
        if (cell->Holds(ItemType::Key)) {
            m_PieceWorth[cell->m_Item.Get()] = kKeyWorth;
        }
        if (cell->Holds(ItemType::TimeBomb) && cell->m_Item->m_Value <= kUrgentFuse) {
            m_PieceWorth[cell->m_Item.Get()] = kUrgentFuseWorth;
        }
    }
    for (const MissionInfo& goal : MissionManager::Instance().List_MsInfo_PC) {
        if (goal.count > 0) {
            WeighGoal(goal.kind);
        }
    }
    WeighFoodLines();
}

// Any piece that bursts downstream of a food brings it a cell nearer its exit.
void MoveJudge::WeighFoodLines() {
    if (Board::m_ListFoodArvPanel->empty()) {
        return;
    }
    for (const Ref<Board>& cell : AllCells()) {
        const Board* above = cell->IsNowBoardBrust() ? cell->GetDropBoard() : nullptr;
        // Walks upstream until a fixed cell cuts the line. The step limit ends the walk even if
        // the drop directions form a ring.
        for (int steps = 0; above != nullptr && !above->IsPanelFixed() && steps < kCellCount; ++steps) {
            // Foods add up: a cell with two of them upstream gains 2 * 6 = 12.
            m_CellWorth[cell->Index()] += above->m_Item && IsFood(above->m_Item->m_ItemType) ? kUnderFoodWorth : 0;
            above = above->GetDropBoard();
        }
    }
}

// Where a butterfly would go for a goal is where a player aims. A goal that needs more than that adds its case here.
void MoveJudge::WeighGoal(MissionKind kind) {
    // Jam depends on whether the move itself touches jam, so it can't be put in a table here;
    // WorthOf settles it for each move.
    if (kind == MissionKind::Jam) {
        m_WantsJam = true;
        return;
    }
    for (const Special& special : kSpecials) {
        // Goals stack. A bomb starts at 12, rises to 37 with a Bomb goal, and to 62 if a Bomb_Line
        // goal is open as well.
        m_MakingWorth[special.type] += kind == special.goal || IsHalfOfPair(kind, special.type) ? kSpecialGoalWorth : 0;
    }
    for (const Ref<Board>& cell : AllCells()) {
        // Makes wasting half of a pair costly: bursting such a piece alone gives 1 - 30 = -29.
        // Bringing the pair together still pays, since AddPair adds 200.
        if (cell->m_Item && IsHalfOfPair(kind, cell->m_Item->m_ItemType)) {
            m_PieceWorth[cell->m_Item.Get()] -= kSparedHalfWorth;
        }
    }
    // Relies on the colours coming first in MissionKind, with Orange as the last of them.
    const float worth = kind <= MissionKind::Orange ? kColorGoalWorth : kGoalWorth;
    for (const Ref<Board>& cell : GetMissionTargetBoards(kind)) {
        // Worth that is about the piece must travel with it when a trial swap moves it. Food,
        // wafer and stele goals are tied to the place, so their worth stays with the cell.
        const bool isAboutThePiece =
            !IsFood(kind) && kind != MissionKind::Wafer && kind != MissionKind::Stele && cell->IsNowItemBrust();
        (isAboutThePiece ? m_PieceWorth[cell->m_Item.Get()] : m_CellWorth[cell->Index()]) += worth;
    }
}

float MoveJudge::Worth(const Move& move) const {
    Outcome outcome;
    // A drop is weighed as a bomb's blast around its target, with no swap and no depth bonus.
    if (move.isDrop) {
        outcome.spreadsJam = move.from->IsJamBoard() || move.to->IsJamBoard();
        AddBlast(outcome, *move.to, ItemType::Bomb);
        return WorthOf(outcome);
    }
    // A small bonus that mostly breaks ties: with an upstream vector of (0, 1), row 4 gives 0.15 *
    // 4 = 0.6, less than a single plain burst.
    const Vec3 upstream = move.to->GetDropVector();
    outcome.extra =
        kDepthWorth * (upstream.y * static_cast<float>(move.to->Y) - upstream.x * static_cast<float>(move.to->X));
    // A pair goes off without forming a match, so it is scored with both pieces still in their
    // places.
    if (IsPossibleCombin(move.from.Get(), move.to.Get())) {
        AddPair(outcome, move);
        return WorthOf(outcome);
    }
    // This changes the real board until the function returns. WorthOf has to run before that,
    // because it looks up the pieces where the swap has put them.
    const TrialSwap trial(move);
    AddMatch(outcome, *move.from);
    AddMatch(outcome, *move.to);
    return WorthOf(outcome);
}

// A plain piece of a wanted colour gives 1 + 3 = 4, and 6.5 if its cell also has an obstacle worth
// 2.5. If the piece can't burst, or there is none, the cell's own worth is all that counts.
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
            return isHit(cell->Neighbour(dir)) && TakesHitFrom(*cell, *cell->Neighbour(dir));
        };
        // A cell is counted once, however many of its neighbours burst.
        if (isHit(cell.Get()) || std::ranges::any_of(kSides, burstsBeside)) {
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
    // The first shape found wins, so the order of kShapeOrder decides which special piece a match
    // is credited with.
    for (const ItemType shape : kShapeOrder) {
        const Cells match = FindShape(cell, shape);
        for (const Ref<Board>& part : match) {
            outcome.spreadsJam = outcome.spreadsJam || part->IsJamBoard();
            outcome.extra += part->Holds(ItemType::JellyMon) ? kMonsterMealWorth : 0;
            AddHit(outcome, *part);
        }
        if (!match.empty()) {
            // None is the plain match that leaves no special piece. It has no entry in the table,
            // and at() would throw for it.
            outcome.extra += shape == ItemType::None ? 0 : m_MakingWorth.at(shape);
            return;
        }
    }
}

void MoveJudge::AddHit(Outcome& outcome, Board& cell) const {
    if (!outcome.hit.test(cell.Index())) {
        // The mark is set before the blast spreads. Two lines that reach each other would
        // otherwise set each other off without end.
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
    // A butterfly gets a flat worth, because its blast covers no cells here.
    outcome.extra += type == ItemType::Butterfly ? kButterflyWorth : 0;
    for (const Ref<Board>& cell : AllCells()) {
        if (IsInBlast(type, OffsetOf(*cell, centre))) {
            AddHit(outcome, *cell);
        }
    }
}

void MoveJudge::AddPair(Outcome& outcome, const Move& move) const {
    const ItemType low = std::min(move.from->m_Item->m_ItemType, move.to->m_Item->m_ItemType);
    const ItemType high = std::max(move.from->m_Item->m_ItemType, move.to->m_Item->m_ItemType);
    // Marked directly and not through AddHit, so that the two pieces don't also go off with their
    // single blasts.
    outcome.hit.set(move.from->Index()).set(move.to->Index());
    outcome.spreadsJam = move.to->IsJamBoard();
    for (const PairGoal& pair : kPairGoals) {
        const bool isThisPair = pair.low == FamilyOf(low) && pair.high == FamilyOf(high);
        outcome.extra += isThisPair && MissionManager::Instance().IsGoalOpen(pair.kind) ? kPairGoalWorth : 0;
    }
    if (low == ItemType::Rainbow && high == ItemType::Rainbow) {
        outcome.hit.set();
    } else if (low == ItemType::Rainbow || high == ItemType::Rainbow) {
        const Item& partner = *(move.to->Holds(ItemType::Rainbow) ? move.from : move.to)->m_Item;
        for (const Ref<Board>& cell : AllCells()) {
            // Each piece of the partner's colour is hit and then blasts as the partner's kind: a
            // rainbow with a bomb counts a bomb at each such cell. For a plain partner AddBlast
            // returns at once, leaving just the hits.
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
