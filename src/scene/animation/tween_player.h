// Plays the tweens and sequences of one world in the order they were started.
#pragma once

#include "scene/animation/tween.h"

namespace vessimor {

// A sequence; a lone tween is played as a sequence of one.
struct detail::Timeline {
    struct Entry {
        float time = 0;
        std::optional<Tween> tween; // none for a plain call
        Action call;
        bool done = false;
    };

    bool IsLive() const { return !ended && owner; }
    void Add(Entry entry);
    void Advance(double seconds);
    // Brings every entry to the current time, and says whether all have ended.
    bool Show();

    Ref<Object> owner;
    std::vector<Entry> entries; // in order of time
    Action onComplete;
    double elapsed = 0;
    float length = 0;
    int loopsLeft = 1;
    bool endless = false;
    bool ended = false;
};

class TweenPlayer {
public:
    TweenHandle Play(std::shared_ptr<detail::Timeline> timeline);
    void Advance();
    void KillWhere(const std::function<bool(const Object*)>& isTarget);

private:
    std::vector<std::shared_ptr<detail::Timeline>> m_Timelines;
};

} // namespace vessimor
