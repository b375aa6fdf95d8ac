/*
 * Runs an endless scale tween on the piece of each given cell and remembers both, so that Stop()
 * can end them together.
 */
#include "engine/match/highlight.h"

namespace vessimor {
namespace {

constexpr float kPulseScale = 1.3F;
constexpr float kPulseSeconds = 0.7F;

} // namespace

void Highlight::Show(const Cells& cells) {
    for (const Ref<Board>& cell : cells) {
        if (cell->m_Item) {
            m_Pulses.push_back(
                {cell->m_Item, TweenScale(cell->m_Item->GetNode(), kPulseScale, kPulseSeconds).Yoyo(kEndless).Play()});
        }
    }
}

void Highlight::Stop() {
    // The list is emptied before the loop, so IsShowing() is already false while the tweens are
    // killed. A piece caught in mid-pulse gets its full size back.
    for (const Pulse& pulse : std::exchange(m_Pulses, {})) {
        pulse.tween.Kill();
        if (pulse.item) {
            pulse.item->GetNode().SetScale(1);
        }
    }
}

bool Highlight::Contains(ItemType type) const {
    return std::ranges::any_of(m_Pulses,
                               [type](const Pulse& pulse) { return pulse.item && pulse.item->m_ItemType == type; });
}

} // namespace vessimor
