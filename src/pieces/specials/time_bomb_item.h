// A coloured piece that counts the moves down. Its m_Value is the count, and at 0 the stage is lost.
#pragma once

#include "engine/items/item.h"

namespace vessimor {

class UILabel;

class TimeBombItem : public Item {
public:
    void Init(Board& board, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportGoal(MissionType::OrderS, MissionKind::TimeBomb); }
    // Turns the dial, and ticks when time is short.
    void SetValue(int value) override;

private:
    void BuildLook() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowCount();

    Ref<UILabel> m_TextMesh;
    Ref<Node> SpinObj;
};

} // namespace vessimor
