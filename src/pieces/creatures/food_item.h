// Food in a bubble, which nothing bursts, and the exit to which it must be brought down.
#pragma once

#include "engine/items/item.h"
#include "engine/panels/panel.h"

namespace vessimor {

class FoodItem : public Item {
public:
    void Init(Board& board, ColorType color, int val, bool copy) override;
    void Take(Action Complete) override;
    void MissionApply() override { ReportGoal(MissionType::Food, FoodGoalOf(m_ItemType)); }

private:
    void BuildLook() override;

    Ref<Node> BUbbleSprite;
};

class FoodArvPanel : public Panel {
public:
    // Takes the food that has come to rest on any exit.
    static void CheckFood();

    void Init(Board& board, const PanelData& data) override;

private:
    void BuildLook() override;
    void Close();
    void ArvAnim();

    Ref<Node> UpPivot;   // the lid
    Ref<Node> DownPivot; // the light that shines out
};

} // namespace vessimor
