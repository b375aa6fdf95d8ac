// The floor that spreads with every match and blast that touches it. No hit harms it.
#pragma once

#include "engine/panels/panel.h"

namespace vessimor {

class JamPanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
    void Create() override;
    void MissionApply() override { ReportGoal(MissionType::Jam, MissionKind::Jam); }

private:
    Routine JamAnimationClip();
    void ShowFrame(int frame);
};

} // namespace vessimor
