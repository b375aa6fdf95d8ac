#include "engine/steps/matching_step.h"

#include "engine/board/match_search.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "engine/steps/match_shape.h"
#include "pieces/abilities/ability_manager.h"
#include "pieces/creatures/food_item.h"
#include "pieces/creatures/jelly_mon.h"
#include "pieces/obstacles/color_panels.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {
namespace {

constexpr float kLinePieceDelay = 0.1F;
// With very few colours every refill matches again. A cascade this long is let die down, and the matches that are
// left wait for the next move.
constexpr int kMostCascadeSteps = 30 * kStepsPerSecond;

// The pieces of a match fly together into the special piece.
constexpr float kGatheredDestroySeconds = 0.5F;
constexpr float kGatherScale = 1.5F;
constexpr float kGatherSwellSeconds = 0.1F;
constexpr float kGatherStart = 0.15F;
constexpr float kGatherFlashTime = 0.4F;

struct Gathering {
    float flightSeconds;
    float endScale;
    float shrinkSeconds;
};

constexpr Gathering kIntoSpecial{0.15F, 1, 0.05F};
constexpr Gathering kIntoMonster{0.25F, 0.3F, 0.2F};

std::string_view SoundOf(ItemType special) {
    if (special == ItemType::Rainbow) {
        return "5m";
    }
    return special == ItemType::Bomb || special == ItemType::Line_C ? "6m" : "4m";
}

// Silences the piece's own burst, and sends a likeness of it to `target`.
void Gather(Board& cell, Vec3 target, const Gathering& how) {
    Item& item = *cell.m_Item;
    item.m_BrustEffect = item.m_BrustScore = item.m_BrustSound = false;
    item.ItemDestoryTime = kGatheredDestroySeconds;
    Effects().BlockEffect(cell.GetBoardPos());

    Item& likeness = cell.CreateItem(item.m_ItemType, item.m_Color);
    Node& node = likeness.GetNode();
    node.SetPosition(Nearer(cell.GetBoardPos(), 1));
    Sequence(likeness)
        .Append(TweenScale(node, kGatherScale, kGatherSwellSeconds).SetEase(Ease::Linear))
        .Insert(kGatherStart, TweenMove(node, Nearer(target, 1), how.flightSeconds).SetEase(Ease::Linear))
        .Insert(kGatherStart, TweenScale(node, how.endScale, how.shrinkSeconds).SetEase(Ease::Linear))
        .Play();
    likeness.CallAfter(kGatheredDestroySeconds, [&likeness] { likeness.Destroy(); });
}

void specialEffect(Board& target, const Cells& match, ItemType special) {
    for (const Ref<Board>& cell : match) {
        const bool isPlain =
            cell->Holds(ItemType::Normal) || cell->Holds(ItemType::JellyBear) || cell->Holds(ItemType::Chameleon);
        if (isPlain && cell->IsNowItemDrop()) {
            Gather(*cell, target.GetBoardPos(), kIntoSpecial);
        }
    }
    target.CallAfter(kGatherFlashTime, [&target, special] {
        PlaySound(SoundOf(special));
        Effects().ItemChangeEffect(target.GetBoardPos());
    });
}

// The first monster of a match eats the rest of it, unless it is full. Says whether it did.
bool FeedMonster(const Cells& match) {
    const auto isMonster = [](const Ref<Board>& cell) { return cell->Holds(ItemType::JellyMon); };
    const auto place = std::ranges::find_if(match, isMonster);
    JellyMon* monster = place == match.end() ? nullptr : (*place)->m_Item.As<JellyMon>();
    if (monster == nullptr || monster->IsFull()) {
        return false;
    }
    monster->Animation_Eat();
    for (const Ref<Board>& cell : match) {
        if (!isMonster(cell) && !cell->m_isMatchBrust && cell->IsNowItemDrop()) {
            monster->EatCount();
            Gather(*cell, monster->Position() + JellyMon::EatPosition, kIntoMonster);
        }
    }
    return true;
}

// The special piece appears when the piece there has burst, so it needs a cell whose piece will.
Board* PlaceForSpecial(Board& origin, const Cells& match) {
    // Among nothing but monsters, which stay, it would complete the same shape again for ever.
    if (std::ranges::count_if(match, &Board::IsItemBrust) <= 1) {
        return nullptr;
    }
    if (origin.IsNowItemBrust() && !origin.IsItemHaveNextItem()) {
        return &origin;
    }
    const auto place = std::ranges::find_if(match, &Board::IsNowItemBrust);
    return place == match.end() ? nullptr : place->Get();
}

void RecordMatch(Board& origin, const Cells& match, ItemType special) {
    const bool isEaten = FeedMonster(match);
    if (Board* place = special == ItemType::None ? nullptr : PlaceForSpecial(origin, match)) {
        place->m_NextItemType = special;
        if (!isEaten) {
            specialEffect(*place, match, special);
        }
    }
    const bool touchesJam = std::ranges::any_of(match, &Board::IsJamBoard);
    for (const Ref<Board>& cell : match) {
        cell->m_MatchingCheck = false;
        cell->m_isMatchBrust = true;
        if (touchesJam) {
            cell->JamPanelCreate();
        }
    }
}

void MatchBrust(const Cells& cells) {
    for (const Ref<Board>& cell : cells) {
        if (std::exchange(cell->m_isMatchBrust, false)) {
            const bool isLine =
                cell->Holds(ItemType::Line_X) || cell->Holds(ItemType::Line_Y) || cell->Holds(ItemType::Line_C);
            cell->Brust({.delay = isLine ? kLinePieceDelay : 0, .sound = false, .comboscore = true});
        }
    }
}

// Bursts the matches through the cells that asked for a check, and says whether there were any.
bool CheckMatchCondition(const Cells& cells) {
    Cells matched;
    for (const Ref<Board>& cell : cells) {
        cell->m_MatchingCheck = cell->m_MatchingCheck && cell->IsItemSettled() && cell->IsNowItemMatch() &&
                                !FindMatchesAround(*cell).empty();
        if (cell->m_MatchingCheck) {
            matched.push_back(cell);
        }
    }
    if (matched.empty()) {
        return false;
    }
    for (const ItemType shape : kShapeOrder) {
        for (const Ref<Board>& cell : matched) {
            if (const Cells match = cell->m_MatchingCheck ? FindShape(*cell, shape) : Cells{}; !match.empty()) {
                RecordMatch(*cell, match, shape);
            }
        }
    }
    MatchBrust(cells);
    return true;
}

void EndCascade(MatchManager& match) {
    for (const Ref<Board>& cell : match.m_ListBoard) {
        if (cell->m_Item) {
            cell->m_Item->m_WarpPassCount = cell->m_Item->m_FallCount = 0;
        }
    }
    match.ComboText();
    match.SetStep(StepType::Fish);
}

} // namespace

void MatchingStep::Step_Init() {
    ticTok = ticTok2 = true;
    m_CascadeSteps = 0;
}

void MatchingStep::Step_Process() {
    MatchManager& match = MatchManager::Instance();
    if (match.SpecialEffect || match.ClearStop) {
        return;
    }
    FoodArvPanel::CheckFood();
    Drop(match.m_ListDropStart);
    if (match.m_MatchState == MatchState::Playing && ++m_CascadeSteps > kMostCascadeSteps) {
        for (const Ref<Board>& cell : match.m_ListBoard) {
            cell->m_MatchingCheck = false;
        }
    } else if (CheckMatchCondition(match.m_ListBoard)) {
        match.ComboPlus(true);
        MissionManager::Instance().SequenceInit();
    }
    RingPanel::CheckRing();
    if (std::ranges::none_of(match.m_ListBoard, &Board::IsBusy) && !AbilityManager::Instance().IsBusy()) {
        m_CascadeSteps = 0;
        EndCascade(match);
    }
}

void MatchingStep::Drop(const Cells& lineEnds) {
    // Every other frame neighbouring lines change places, in pairs that start at the first line or at the second.
    Cells order = lineEnds;
    if (ticTok) {
        for (std::size_t i = ticTok2 ? 0 : 1; i + 1 < order.size(); i += 2) {
            std::swap(order[i], order[i + 1]);
        }
        ticTok2 = ticTok2 == (order.size() % 2 == 0);
    }
    ticTok = !ticTok;
    for (const Ref<Board>& end : order) {
        end->GravityDropItemRow(nullptr);
    }
}

} // namespace vessimor
