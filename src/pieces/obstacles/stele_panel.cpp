/*
 * Uncovers a stele lying under several cells. Its cells share one StelePanel, whose Defence is its
 * shape and not a count of layers. Whenever a cover loses a layer, SteleHidePanel asks the stele
 * below to check its cells; once none is covered, it is counted, scored and removed from each.
 */
#include "pieces/obstacles/stele_panel.h"

#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"
#include "scene/drawing/sprite_renderer.h"

namespace vessimor {
namespace {

bool IsCovered(const Ref<Board>& cell) {
    const Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
    // A cover with no layers left counts as gone even if its panel is still on the cell.
    return cover != nullptr && cover->Defence > 0;
}

} // namespace

Vec2 StelePanel::GetCorrectPos(int steletype) {
    constexpr std::array<Vec2, 5> kSizes = {{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};
    if (steletype < 1 || steletype > std::ssize(kSizes)) {
        return {0, 0};
    }
    // Shifts by half of the extra cells: type 4 is 3 by 2, so it moves one cell right and half a
    // cell down.
    return (kSizes[steletype - 1] - 1.0F) * Vec2{MatchDefine::BoardWidth, -MatchDefine::BoardHeight} / 2.0F;
}

void StelePanel::Init(Board& board, const PanelData& data) {
    Panel::Init(board, data);
    Picture().GetNode().SetLocalXY(GetCorrectPos(Defence));
}

void StelePanel::MissionApply() {
    MissionManager::Instance().MissionApply_Stele(Picture().GetNode().Position(), Defence);
}

void StelePanel::CheckSteleClear() {
    MatchManager& match = MatchManager::Instance();
    Cells cells = match.m_ListBoard;
    std::erase_if(cells, [this](const Ref<Board>& cell) { return cell->GetPanel(PanelType::Stele) != this; });
    if (std::ranges::any_of(cells, IsCovered)) {
        return;
    }
    PlaySound("slate_find");
    MissionApply();
    match.ScoreTextShow(Kind().DestoryScore);
    for (const Ref<Board>& cell : cells) {
        cell->PanelDestroy(*this);
    }
}

void SteleHidePanel::OnLayerLost(Vec3 at) {
    Effects().SteleHideEffect(at, Defence);
    PlaySound("y_crush");
    if (auto* stele = dynamic_cast<StelePanel*>(m_Board->GetPanel(PanelType::Stele))) {
        stele->CheckSteleClear();
    }
}

} // namespace vessimor
