// Makes some pieces pulse to catch the eye: the hint, and a stage's focus pieces.
#pragma once

#include "engine/board/board.h"
#include "scene/animation/tween.h"

namespace vessimor {

class Highlight {
public:
    // Cells without a piece are passed over.
    void Show(const Cells& cells);
    void Stop();

    bool IsShowing() const { return !m_Pulses.empty(); }
    bool Contains(ItemType type) const;

private:
    struct Pulse {
        Ref<Item> item;
        TweenHandle tween;
    };

    std::vector<Pulse> m_Pulses;
};

} // namespace vessimor
