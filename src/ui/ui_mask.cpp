#include "ui/ui_mask.h"

#include "scene/drawing/canvas.h"
#include "scene/input/pointer_target.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

// Further than any screen reaches.
constexpr float kReach = 8192;
constexpr float kCornerRadius = 14;
constexpr int kCornerSlices = 5;
// Edges closer than this are one edge, so that rounding errors leave no hairline between neighbouring holes.
constexpr float kHair = 0.5F;

class MaskTarget final : public PointerTarget {
public:
    explicit MaskTarget(UIMask& mask) : PointerTarget(Vec2{2 * kReach}), m_Mask(mask) {}

    bool Covers(Vec2 point) const override { return !m_Mask->PassesPresses() || !m_Mask->IsOpenAt(point); }

private:
    Ref<UIMask> m_Mask;
};

} // namespace

bool UIMask::IsOpenAt(Vec2 point) const {
    return std::ranges::any_of(m_Holes, [point](const Rect& hole) { return hole.Contains(point); });
}

std::vector<float> UIMask::Edges(int axis) const {
    std::vector<float> edges{-kReach, kReach};
    for (const Rect& hole : m_Holes) {
        edges.insert(edges.end(), {hole.min[axis], hole.max[axis]});
    }
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end(), [](float a, float b) { return b - a < kHair; }), edges.end());
    return edges;
}

// The holes' edges cut the screen into rectangles, each wholly shaded or wholly open.
void UIMask::Draw(Canvas& canvas) const {
    const std::vector<float> xs = Edges(0);
    const std::vector<float> ys = Edges(1);
    for (std::size_t row = 1; row < ys.size(); ++row) {
        for (std::size_t column = 1; column < xs.size(); ++column) {
            const Rect patch{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
            if (!IsOpenAt(patch.Centre())) {
                canvas.DrawQuad(nullptr, {}, patch);
            }
            RoundCorner(canvas, patch.max);
        }
    }
}

// Fills in the tip of an opening's corner: a point with exactly one open quarter around it.
void UIMask::RoundCorner(const Canvas& canvas, Vec2 corner) const {
    int openQuarters = 0;
    Vec2 inward{0};
    for (const Vec2 quarter : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        if (IsOpenAt(corner + quarter * kHair)) {
            ++openQuarters;
            inward = quarter * kCornerRadius;
        }
    }
    const auto onArc = [&](int slice) {
        return Vertex{corner + inward * (1.0F - DirectionOf(90.0F * static_cast<float>(slice) / kCornerSlices))};
    };
    for (int slice = 0; openQuarters == 1 && slice < kCornerSlices; ++slice) {
        canvas.DrawPolygon(nullptr, std::array{Vertex{corner}, onArc(slice), onArc(slice + 1)});
    }
}

UIMask& AddMask(Node& parent, std::string name, Color shade) {
    auto& mask = parent.AddChild(std::move(name)).Add<UIMask>();
    mask.SetColor(shade);
    mask.GetNode().Add<MaskTarget>(mask);
    return mask;
}

} // namespace vessimor
