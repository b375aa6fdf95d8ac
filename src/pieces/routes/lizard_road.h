// The road along which a lizard walks, and the exit at its end.
#pragma once

#include "pieces/routes/route_panel.h"

namespace vessimor {

class LizardLoadPanel : public RoutePanel {
public:
    LizardLoadPanel() : RoutePanel("board/road_straight", "board/road_corner") {}

    // Null for no cell, or for one without a road.
    static LizardLoadPanel* On(const Board* cell);
    // Runs a marker along the first road, to show the way.
    static void ShowTrace();
    // The lizard of that road cell changes places with whatever stands in the next, unless a layer bars the way.
    static Routine Move(Ref<LizardLoadPanel> road);

    void Init(Board& board, const PanelData& data) override;

    // Null at the end, and where the road breaks off.
    LizardLoadPanel* NextRoad() const;

private:
    void CheckGoal() const;
};

class LizardArrivePanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;

    // Shows the lizard at home, once it has leapt in.
    void ArvAnim();
    // The marker has reached it.
    void LoadEffect();
    // Shows the road every few seconds for as long as the exit stays on. Play does without it: the idle board shows
    // the road on its own timer.
    void LoadStart();

private:
    static Routine Co_ShowRoad();
};

} // namespace vessimor
