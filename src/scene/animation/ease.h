// Easing functions, and curves through key frames.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vessimor {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Hold, // stays at the start value and jumps at the end
};

// Maps progress from 0 to 1 onto the share of the way covered; exactly 0 and 1 at the ends.
float Eased(Ease ease, float progress);

struct CurveKey {
    float time = 0;
    float value = 0;
    Ease ease = Ease::InOutSine; // of the way to this key from the one before
};

class Curve {
public:
    Curve() = default;
    // The keys must be in order of time.
    Curve(std::initializer_list<CurveKey> keys) : m_Keys(keys) {}
    explicit Curve(std::vector<CurveKey> keys) : m_Keys(std::move(keys)) {}

    bool IsEmpty() const { return m_Keys.empty(); }
    float EndTime() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

    // Level before the first key and after the last; 0 without keys.
    float At(float time) const;

private:
    std::vector<CurveKey> m_Keys;
};

} // namespace vessimor
