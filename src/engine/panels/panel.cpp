/*
 * Gives a layer its pooled life and its default answer to a hit. Build runs once and fixes the
 * kind and the picture, Init sets the layer up again for each cell it serves, and enabling and
 * disabling keep the tally that CountOf reads.
 */
#include "engine/panels/panel.h"

#include "engine/board/board.h"
#include "engine/goals/mission_manager.h"
#include "scene/animation/tween.h"
#include "scene/drawing/sprite_renderer.h"

#include <map>

namespace vessimor {
namespace {

PerRun<std::map<PanelType, int>> g_counts;

} // namespace

int Panel::CountOf(PanelType type) {
    return (*g_counts)[type];
}

void Panel::Build(const PanelKind& kind) {
    m_Kind = &kind;
    m_PanelType = kind.type;
    m_SpriteRender = AddSprite(GetNode(), "Picture", PanelSpriteName(kind.type, 1));
    BuildLook();
}

void Panel::OnEnable() {
    // OnDisable takes away from the same entry, so m_PanelType must not change while the layer is
    // enabled.
    ++(*g_counts)[m_PanelType];
}

void Panel::OnDisable() {
    --(*g_counts)[m_PanelType];
    // These would outlive the return to the pool and disturb the layer's next life.
    KillTweensUnder(GetNode());
    CancelAllCalls();
}

void Panel::Init(Board& board, const PanelData& data) {
    m_Board = board;
    Defence = data.defence;
    Value = data.value;
    PanelDestoryTime = kDestroySeconds;
    m_MissionCount = 1;
    GetNode().SetScale(1);
    SetVisible(true);
    SetSprite(Defence);
}

void Panel::Brust(Board* /*arroundRoot*/, HitReport Complete) {
    // The base layer answers at once that it took no damage.
    Complete(false, *this);
}

void Panel::CountHit() {
    m_MissionCount = 1;
    if (m_Board->m_isAllBrust) {
        // A layer with defence 2 counts 3 here: its two remaining levels and the final hit.
        m_MissionCount = Defence + 1;
        Defence = 0;
    }
}

void Panel::SetSprite(int def) {
    // A defence of 0 keeps the last picture, so the layer does not go blank before it is removed.
    if (def >= 1 && m_Kind->defence != PanelKind::Defence::Unused) {
        m_SpriteRender->SetSprite(PanelSpriteName(m_PanelType, def));
    }
}

void Panel::SetVisible(bool visible) {
    m_SpriteRender->SetEnabled(visible);
}

void Panel::ReportGoal(MissionType type, MissionKind kind, int amount) const {
    MissionManager::Instance().MissionApply(m_Board->GetBoardPos(), type, kind, amount);
}

} // namespace vessimor
