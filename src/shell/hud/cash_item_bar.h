// The three paid items at the foot of the match screen: their stock and locks, picking one, and using it on a cell.
#pragma once

#include "shell/hud/cash_item_scenes.h"

#include <array>

namespace vessimor {

class Board;
class Camera;
class DrawGroup;
class UILabel;

class CashItemBar : public Component {
public:
    // The first stage in which each item can be used.
    static constexpr std::array<int, kCashItemCount> List_CashItemUnLock{9, 17, 26};

    struct Surroundings {
        Ref<Node> block;  // shown while an item is picked; the item's button stands just above its depth
        Ref<Node> scenes; // where the cut-scenes play
        Ref<Camera> matchCamera;
    };

    static CashItemBar& Build(Node& parent, Vec2 position, const Surroundings& surroundings);

    void ResetForStage(int stage);
    // Runs by itself whenever the stock changes.
    void CashItemUpdate(int index);
    void CashItemSelect(CashItem item);
    void CashItemUse(Board& cell);
    void Sparkle(int index) const;

    int UseCount() const { return CashUseCnt; }
    // From the tap on a cell until the item has hit, the player can do nothing else.
    bool IsInFlight() const { return m_Shield->IsActive(); }

private:
    struct Slot {
        Ref<DrawGroup> button;
        Ref<Node> lock;
        Ref<Node> unlockEffect;
        Ref<Node> plus;
        Ref<UILabel> count;
        int shownStock = 0;
    };

    void OnUpdate() override;
    void OnDisable() override { SetInFlight(false); }

    void AddSlot(CashItem item);
    void ShowSelection(CashItem item);
    void SetInFlight(bool inFlight) const;
    void Strike(CashItem item, Board& cell);
    Routine C0_CashItemUse(Ref<Board> cell, CashItem item);

    Surroundings m_Around;
    std::array<Slot, kCashItemCount> m_Slots;
    Ref<Node> m_Shield;
    CashItem SelectCashItem = CashItem::None;
    int CashUseCnt = 0;
};

} // namespace vessimor
