/*
 * Shapes the way from one value to another and reads values off key-framed curves. Curve::At finds
 * the keys on either side of a time and passes the share of time between them to Eased, which
 * takes an "in" shape and mirrors it as the Ease asks. Nothing here keeps state between calls.
 */
#include "scene/animation/ease.h"

#include "scene/affine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vessimor {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float kOvershoot = 1.70158F;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four parabolas, each twice as wide as the one before.
float InBounce(float t) {
    constexpr float kSpan = 2.75F;
    const float x = t * kSpan;
    for (const float end : {0.25F, 0.75F, 1.75F}) {
        if (x < end) {
            const float start = (end - 0.25F) / 2;
            return (x - start) * (end - x);
        }
    }
    return 1 - (kSpan - x) * (kSpan - x);
}

// The "in" shape of each family, in the order of Ease. "Out" and "in-out" are made by mirroring it.
constexpr std::array<float (*)(float), 10> kShapes{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    InBack,
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F); },
    InBounce,
};

} // namespace

float Eased(Ease ease, float progress) {
    // The expo shape is exp2(-10), about 0.001, at 0, so the ends are answered before a shape is
    // used.
    if (progress <= 0 || progress >= 1 || ease == Ease::Linear) {
        return std::clamp(progress, 0.0F, 1.0F);
    }
    if (ease == Ease::Hold) {
        return 0;
    }
    // InOutQuad is 6, so index 5 gives shape 1 and variant 2. Hold must have returned by now,
    // since 30 / 3 is past the table.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto shape = kShapes[index / 3];
    switch (index % 3) {
    case 0: return shape(progress);
    case 1: return 1 - shape(1 - progress);
    default: return progress < 0.5F ? shape(2 * progress) / 2 : 1 - shape(2 - 2 * progress) / 2;
    }
}

float Curve::At(float time) const {
    if (m_Keys.empty()) {
        return 0;
    }
    // The first key later than `time`: among keys of equal time the last one counts, and the
    // divisor below stays above zero.
    const auto next = std::ranges::upper_bound(m_Keys, time, {}, &CurveKey::time);
    if (next == m_Keys.begin()) {
        return next->value;
    }
    const CurveKey& last = *(next - 1);
    if (next == m_Keys.end()) {
        return last.value;
    }
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace vessimor
