// The arrow on a cell that shows which way its pieces fall. The arrows light up as a wave that runs with the flow.
#pragma once

#include "engine/board/board.h"

namespace vessimor {

class SpriteRenderer;

class GravityDisplayer : public Component {
public:
    static GravityDisplayer& Build(Board& cell);
    static void PlayWave(const Cells& heads);

    void Disable();

    // The idle repeat of the arrows is held back while this is set, which a wave through a cell fed other than from
    // above undoes.
    static void ClearData() { useDefaultGravity = true; }
    static inline PerRun<bool> useDefaultGravity;

private:
    void Play(int wave);
    Routine RunAnimation();

    Ref<Board> m_Board;
    Ref<SpriteRenderer> m_Arrow;
    int m_Wave = 0; // the last that passed here; each passes once, even round a circle
};

} // namespace vessimor
