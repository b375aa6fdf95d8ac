// The cage that no hit harms, and the key that takes a layer off every one of them.
#pragma once

#include "engine/items/item.h"
#include "engine/panels/panel.h"

namespace vessimor {

class BottleCagePanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
    void MissionApply() override { ReportGoal(MissionType::OrderN, MissionKind::Bottle); }

    // Sends a likeness of the key here.
    void BottleBrust(const Item& key);

private:
    static Routine Co_BottleBrust(Ref<BottleCagePanel> cage, Ref<Item> key);
    void LoseLayer();

    int RemoveChek = 0; // keys still to be sent
};

class KeyItem : public Item {
public:
    void Brust(Action Complete, ItemType type) override;
};

} // namespace vessimor
