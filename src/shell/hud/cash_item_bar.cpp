/*
 * Runs the item buttons of the match screen from the pick to the hit. CashItemSelect checks lock
 * and stock, marks the pick and switches the match to taking a cell; CashItemUse then charges the
 * item and starts a routine that plays the cut-scene and strikes the cell. Input is shut off from
 * that moment until the strike, by a shield over the canvas and the game's touch flag, which
 * SetInFlight changes together. The stock lives in the save record, and OnUpdate compares it with
 * the number shown to catch changes made elsewhere.
 */
#include "shell/hud/cash_item_bar.h"

#include "engine/match/match_manager.h"
#include "meta/shop/item_buy_pop.h"
#include "pieces/abilities/ability_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/camera.h"
#include "services/analytics/firebase_manager.h"
#include "shell/game_manager.h"
#include "shell/hud/hud_bursts.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr float kSlotSpacing = 128;
constexpr float kPassedOverAlpha = 0.45F;
constexpr Vec2 kBadgePlace{38, -34};

bool& FirstUseFlag(int index) {
    constexpr std::array kFlags{&GameData::ItemTutorial1, &GameData::ItemTutorial2, &GameData::ItemTutorial3};
    return PlayerData().*kFlags.at(index);
}

} // namespace

CashItemBar& CashItemBar::Build(Node& parent, Vec2 position, const Surroundings& surroundings) {
    auto& bar = parent.AddChild("CashItems", position).Add<CashItemBar>();
    bar.m_Around = surroundings;
    bar.m_Shield = surroundings.scenes->AddInactiveChild("Shield");
    bar.m_Shield->Add<PointerTarget>(kCanvasSize);
    bar.m_Shield->Add<UIStretch>();
    for (const CashItem item : {CashItem::Hammer, CashItem::Bomb, CashItem::Lightning}) {
        bar.AddSlot(item);
    }
    return bar;
}

void CashItemBar::AddSlot(CashItem item) {
    const int index = static_cast<int>(item);
    // A tap on the picked item passes None to put it back, because CashItemSelect ignores the item
    // that is already picked. Indices 0, 1 and 2 stand at -128, 0 and 128.
    const UIButton& button =
        AddButton(GetNode(), fmt::format("C_Item{}", index + 1), {static_cast<float>(index - 1) * kSlotSpacing, 0},
                  {116, 116}, [this, item] { CashItemSelect(item == SelectCashItem ? CashItem::None : item); });
    Node& face = button.Face();
    Slot& slot = m_Slots.at(index);
    slot.button = button.GetNode().Add<DrawGroup>();
    slot.unlockEffect = AddRays(face, {0, 0}, 190);
    AddImage(face, "Socket", "hud/item_socket");
    AddImage(face, "Item", CashItemSprite(item), {0, 3}).FitInto({82, 82});
    slot.lock = AddImage(face, "Lock", "hud/item_cover").GetNode();
    slot.count = AddBadge(face, "Count", kBadgePlace);
    slot.plus = AddImage(face, "Plus", "theme/round_green", kBadgePlace, Vec2{44}).GetNode();
    AddImage(*slot.plus, "Icon", "theme/icon_plus", {0, 1}, Vec2{30});
}

void CashItemBar::ResetForStage(int stage) {
    // Stops an item still on its way, so that it cannot strike the new board. Its routine then
    // never reaches Strike, which is why the shield has to be lowered here.
    StopAllRoutines();
    SetInFlight(false);
    ShowSelection(CashItem::None);
    CashUseCnt = 0;
    for (int index = 0; index < kCashItemCount; ++index) {
        // The first item is locked up to stage 8. On stage 9 it has its rays until it is first
        // picked, and from stage 10 on it has neither. The lock is set before CashItemUpdate,
        // which reads it.
        m_Slots[index].lock->SetActive(stage < List_CashItemUnLock[index]);
        m_Slots[index].unlockEffect->SetActive(stage == List_CashItemUnLock[index] && !FirstUseFlag(index));
        CashItemUpdate(index);
    }
}

void CashItemBar::OnUpdate() {
    for (int index = 0; index < kCashItemCount; ++index) {
        if (m_Slots[index].shownStock != PlayerData().MyItemCnt[index]) {
            CashItemUpdate(index);
        }
    }
}

void CashItemBar::CashItemUpdate(int index) {
    Slot& slot = m_Slots.at(index);
    slot.shownStock = PlayerData().MyItemCnt[index];
    const bool usable = !slot.lock->IsActive();
    Node& badge = *slot.count->GetNode().Parent();
    // The plus and the badge share one place, so at most one of them shows, and neither does on a
    // locked item.
    slot.plus->SetActive(usable && slot.shownStock < 1);
    badge.SetActive(usable && slot.shownStock >= 1);
    slot.count->SetText(std::to_string(slot.shownStock));
    if (badge.IsActiveInHierarchy()) {
        Sequence(badge).Append(TweenScale(badge, 1.5F, 0.2F)).Append(TweenScale(badge, 1, 0.1F)).Play();
    }
}

void CashItemBar::CashItemSelect(CashItem item) {
    MatchManager& match = MatchManager::Instance();
    if (item == SelectCashItem || !match.IsWaitingForMove()) {
        return;
    }
    if (item == CashItem::None) {
        ShowSelection(item);
        match.SetTouchState(TouchState::Switching);
        return;
    }
    const int index = static_cast<int>(item);
    if (m_Slots.at(index).lock->IsActive()) {
        return;
    }
    if (PlayerData().MyItemCnt[index] < 1) {
        // The selection stays as it was; after buying, the player has to tap the item again.
        ItemBuyPop::Offer(index);
        return;
    }
    // Set at the pick, not at the use, so the rays do not return even if the item is put back.
    PlayerData().Set(FirstUseFlag(index), true);
    m_Slots[index].unlockEffect->SetActive(false);
    ShowSelection(item);
    match.SetTouchState(TouchState::CashItemUse);
}

void CashItemBar::ShowSelection(CashItem item) {
    SelectCashItem = item;
    m_Around.block->SetActive(item != CashItem::None);
    // A block without a depth of its own counts as 0, which puts the raised buttons at 1. With
    // None, every button loses its depth and returns to full alpha.
    const int aboveBlock = m_Around.block->Get<DrawGroup>().Depth().value_or(0) + 1;
    for (int index = 0; index < kCashItemCount; ++index) {
        // The others stay within reach, faded, so that the player can change to one of them.
        const bool selected = index == static_cast<int>(item);
        const bool raised = item != CashItem::None && !m_Slots[index].lock->IsActive();
        m_Slots[index].button->SetDepth(raised ? std::optional(aboveBlock) : std::nullopt);
        m_Slots[index].button->GetNode().SetAlpha(raised && !selected ? kPassedOverAlpha : 1);
    }
}

void CashItemBar::CashItemUse(Board& cell) {
    const CashItem item = SelectCashItem;
    const bool hasColor = cell.m_Item && cell.m_Item->m_Color != ColorType::None;
    // Lightning needs a cell whose piece has a color. On any other cell nothing is spent and the
    // item stays picked.
    if (item == CashItem::None || (item == CashItem::Lightning && !hasColor)) {
        return;
    }
    // Charged before the cut-scene, so an item whose scene is cut short is still spent. The item
    // was copied above because the next call clears the selection.
    PlayerData().Add(PlayerData().MyItemCnt.at(static_cast<int>(item)), -1);
    CashItemSelect(CashItem::None);
    SetInFlight(true);
    StartRoutine(C0_CashItemUse(cell, item));
}

Routine CashItemBar::C0_CashItemUse(Ref<Board> cell, CashItem item) {
    const Vec3 onBoard = cell->GetNode().Position();
    const Ref<Camera> uiCamera = GetNode().FindInParents<Camera>();
    // The cell is seen by the match camera but the scene plays under the UI camera, so the target
    // carries both the place on the board and the matching point in the UI.
    const CashItemTarget target{onBoard, uiCamera->PointOver(*m_Around.matchCamera, Vec2(onBoard))};
    // The strike is handed to the scene, which calls it at the moment of the hit; the use is
    // counted and logged after the scene has ended.
    co_await Co_CashItemScene(item, m_Around.scenes, target, [this, item, cell] { Strike(item, *cell); });
    ++CashUseCnt;
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::useitem,
                                         fmt::format("item{}", static_cast<int>(item) + 1),
                                         MatchManager::Instance().m_StageIndex);
}

void CashItemBar::Strike(CashItem item, Board& cell) {
    AbilityManager& abilities = AbilityManager::Instance();
    switch (item) {
    case CashItem::Hammer: abilities.Hammer(cell); break;
    case CashItem::Bomb: abilities.CrossBomb(cell); break;
    default: abilities.ColorThunder(cell); break;
    }
    // Gives control back as soon as the ability has been set off, without waiting for the rest of
    // the scene.
    SetInFlight(false);
}

void CashItemBar::SetInFlight(bool inFlight) const {
    // Acts only on a change. Otherwise a reset or a disabling with nothing in flight would turn
    // touch back on while something else is holding it off. The shield is tested first because
    // IsInFlight dereferences it and it is empty until Build sets it.
    if (m_Shield && inFlight != IsInFlight()) {
        m_Shield->SetActive(inFlight);
        GameManager::Instance().m_isTouch = !inFlight;
    }
}

void CashItemBar::Sparkle(int index) const {
    PlayBurst(HudBurst::Star, *m_Around.scenes, m_Slots.at(index).button->GetNode().Position());
}

} // namespace vessimor
