// The layers that care about the colour of a piece: the cracker, the ring and the magic colour station.
#pragma once

#include "engine/panels/panel.h"

namespace vessimor {

// A layer whose Defence is a colour. Any other value takes one of the stage's colours.
class ColoredPanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;

    ColorType m_Color = ColorType::None;
};

// Breaks at once under a direct hit, or when a piece of its colour bursts beside it.
class CrackerPanel : public ColoredPanel {
public:
    void Brust(Board* arroundRoot, HitReport Complete) override;
    void MissionApply() override { ReportGoal(MissionType::OrderN, MissionKind::Cracker); }
};

// Pulls in a plain piece of its colour, and gives way to a line piece.
class RingPanel : public ColoredPanel {
public:
    // Lets every ring that is offered a piece take it.
    static void CheckRing();

    void Init(Board& board, const PanelData& data) override;

private:
    void BuildLook() override;
    void BubbleStart();
    bool Accepts(const Board* feeder) const;
    static Routine Co_Pull(Ref<RingPanel> ring, Ref<Board> feeder);

    Ref<Node> BubbleEffect;
};

// Gives the piece that stands on it another colour after every move.
class MagicColorPanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;

    static Routine MagicColorAbility(Ref<Board> cell);

private:
    void BuildLook() override;

    Ref<Node> pointSprite;
};

} // namespace vessimor
