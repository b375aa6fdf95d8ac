// The step of cascades. Every frame it refills the board and bursts the matches it finds, until all is at rest.
#pragma once

#include "engine/board/board.h"
#include "engine/steps/base_step.h"

namespace vessimor {

class MatchingStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Process() override;

private:
    void Drop(const Cells& lineEnds);

    // They vary the order of the lines, so that no column always has the first pick of a piece.
    bool ticTok = true;
    bool ticTok2 = true;
    int m_CascadeSteps = 0;
};

} // namespace vessimor
