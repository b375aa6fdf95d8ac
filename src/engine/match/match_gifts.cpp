/*
 * Puts gift pieces on the board in place of others, after a continue or from an ad. Continue gifts
 * take random plain jewels, one after the other. Ad gifts get their cells first, so that the
 * places can be announced, and are placed after a delay; each cell is then tested again and
 * exchanged if it no longer fits. Both ways end in Co_CreateSpecailItem().
 */
#include "engine/match/match_manager.h"

#include "engine/goals/mission_manager.h"
#include "engine/match_services.h"
#include "platform/log.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {
namespace {

constexpr float kGiftFlashSeconds = 0.1F;

// The first continue brings none of these, the second one, and the later ones both.
constexpr std::array<ItemGift, 2> kContinueGifts = {
    {{ItemType::Bomb, ColorType::Rnd}, {ItemType::Rainbow, ColorType::None}}};

// The pieces that a gift from an ad may replace, the most willingly first.
std::vector<ItemType> ReplaceableKinds() {
    std::vector kinds = {ItemType::Normal, ItemType::Chameleon, ItemType::Mystery};
    // A time bomb may go too, as the last choice, unless the stage has a goal for them.
    if (std::ranges::count(MissionManager::Instance().List_MsInfo_PC, MissionKind::TimeBomb, &MissionInfo::kind) == 0) {
        kinds.push_back(ItemType::TimeBomb);
    }
    return kinds;
}

bool CanTakeGift(const Board& cell) {
    return cell.IsNowItemBrust() && cell.IsItemSettled() &&
           std::ranges::count(ReplaceableKinds(), cell.m_Item->m_ItemType) > 0;
}

} // namespace

void MatchManager::Continue_BonusItem(int continueType, Action complete) {
    StartRoutine(Co_ContinueItems(continueType, std::move(complete)));
}

Routine MatchManager::Co_ContinueItems(int continueType, Action complete) {
    // Type 0 brings nothing, 1 the bomb, 2 or more both. A gift is finished before the next cell
    // is drawn, so the second cannot replace the first. Without a plain jewel at rest the gift is
    // dropped, and complete() still runs.
    for (int i = 0; i < continueType && i < std::ssize(kContinueGifts); ++i) {
        for (const Ref<Board>& cell : GetNormalItemBoards(1)) {
            co_await Co_CreateSpecailItem(cell, kContinueGifts[i]);
        }
    }
    complete();
}

Routine MatchManager::Co_CreateSpecailItem(Ref<Board> cell, ItemGift gift) {
    Effects().ItemChangeEffect(cell->GetBoardPos());
    // Reserve() and Release() frame the flash and must stay paired.
    cell->Reserve();
    co_await Seconds(kGiftFlashSeconds);
    cell->Release();
    PlaySound("tm");
    cell->GenItem(gift.type, gift.color);
}

Board* MatchManager::PickGiftCell(const Cells& taken) const {
    for (const ItemType kind : ReplaceableKinds()) {
        Cells cells = GetItemBoards(kind);
        // Cells already taken and the stage's focus cells are left out. A later kind gets its turn
        // only when the earlier ones have no cell to offer.
        std::erase_if(cells, [&](const Ref<Board>& cell) {
            return !CanTakeGift(*cell) || std::ranges::count(taken, cell) > 0 ||
                   std::ranges::count(m_CSD.focus, cell->Index()) > 0;
        });
        if (!cells.empty()) {
            return PickOne(cells).Get();
        }
    }
    return nullptr;
}

void MatchManager::AD_BonusItem(const std::function<void(const std::vector<Vec3>&)>& complete, float delay,
                                const std::vector<ItemGift>& gifts) {
    Cells cells;
    std::vector<Vec3> positions;
    // Cells and gifts match by index. If the board runs out of cells, the gifts at the end of the
    // list are dropped.
    while (cells.size() < gifts.size()) {
        Board* cell = PickGiftCell(cells);
        if (cell == nullptr) {
            LogError("GetItemBoard is NULL. Can NOT Add AdBonus.");
            break;
        }
        cells.emplace_back(cell);
        positions.push_back(cell->GetBoardPos());
    }
    complete(positions);
    StartRoutine(Co_AdItems(cells, gifts, delay));
}

// The lists come by value, because the routine lives on after AD_BonusItem() has returned.
Routine MatchManager::Co_AdItems(Cells cells, std::vector<ItemGift> gifts, float delay) {
    co_await Seconds(delay);
    // The player may have moved meanwhile, and no piece may change in the middle of a swap or another step.
    co_await Until(
        [this] { return IsWaitingForMove() || m_StepType == StepType::Clear || m_StepType == StepType::Fail; });
    for (std::size_t i = 0; i < cells.size() && !ClearStop; ++i) {
        if (!CanTakeGift(*cells[i])) {
            // The unfit cell is still in the list, so neither it nor the cell of another gift is
            // picked. With nothing left to pick the entry becomes null, and this gift is skipped.
            cells[i] = PickGiftCell(cells);
        }
        if (cells[i]) {
            if (m_MatchState == MatchState::Playing) {
                ResumeMatching();
            }
            co_await Co_CreateSpecailItem(cells[i], gifts[i]);
        }
    }
}

} // namespace vessimor
