// A bush with a rabbit in it. A hit only reveals the rabbit; when all are revealed they hop away together.
#pragma once

#include "engine/panels/panel.h"

#include <array>

namespace vessimor {

class CrowPanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
    void Brust(Board* arroundRoot, HitReport Complete) override;
    void MissionApply() override { ReportGoal(MissionType::Crow, MissionKind::Crow, m_MissionCount); }
    bool IsHit() const override { return m_IsHit; }
    void SetVisible(bool visible) override;

private:
    using Crows = std::vector<Ref<CrowPanel>>;

    static void CheckGroup();
    static Routine Co_GroupBurst(Crows crows);

    void BuildLook() override;
    void OnEnable() override;
    Routine Co_Twitch();
    Routine Co_Blink();
    void TwitchEars();
    void Reveal();
    void DoBurstAnim();

    Ref<Node> m_Rabbit;
    Ref<Node> m_Front;
    Ref<SpriteRenderer> m_Head;
    std::array<Ref<Node>, 2> m_Ears;
    bool m_IsHit = false;
};

} // namespace vessimor
