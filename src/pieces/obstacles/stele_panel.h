// A stone tablet buried under several cells, and the covers that must be cleared off it.
#pragma once

#include "pieces/obstacles/layered_panels.h"

namespace vessimor {

// One layer shared by all its cells. Its Defence is its shape: 2 x 1, 1 x 2, 2 x 2, 3 x 2 or 2 x 3.
class StelePanel : public Panel {
public:
    // From the centre of the top left cell to that of the picture.
    static Vec2 GetCorrectPos(int steletype);

    void Init(Board& board, const PanelData& data) override;
    void MissionApply() override;

    // Takes the stele off the board if no cover is left on it.
    void CheckSteleClear();
};

class SteleHidePanel : public LayeredPanel {
private:
    void OnLayerLost(Vec3 at) override;
};

} // namespace vessimor
