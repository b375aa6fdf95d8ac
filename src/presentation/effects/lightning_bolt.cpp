/*
 * Draws a bolt as strips of textured quads along jagged paths. SetEnds() stores the ends and a
 * seed, and Draw() works the paths out again each time from the seed and the world's step count.
 * The wide glow and the white core share one path, while a second thin strand in the glow colour
 * takes its own.
 */
#include "presentation/effects/lightning_bolt.h"

#include "platform/random.h"
#include "scene/drawing/canvas.h"
#include "scene/world.h"

#include <array>

namespace vessimor {
namespace {

constexpr float kKinkSpacing = 0.22F;
constexpr float kKinkReach = 0.13F;
constexpr float kGlowWidth = 0.42F;
constexpr float kCoreWidth = 0.13F;
constexpr int kStepsPerShape = 4;

} // namespace

LightningBolt::LightningBolt(Color glow) : m_Section(FindSprite("fx/bolt")), m_Glow(glow) {
    SetBlend(Blend::Additive);
}

void LightningBolt::SetEnds(Vec2 from, Vec2 to) {
    m_From = from;
    m_To = to;
    m_Seed = DecorRandom().Range(0, 1 << 20);
}

void LightningBolt::Draw(Canvas& canvas) const {
    // Equal ends give no direction to widen the strands along.
    if (!m_Section || m_From == m_To) {
        return;
    }
    // The inverse cancels the node's own transform, so that the ends can be given in world
    // coordinates.
    const Canvas world = canvas.Within(GetNode().WorldTransform().Inverse());
    const std::vector<Vec2> main = Path(0);
    DrawStrand(world, main, kGlowWidth, m_Glow);
    DrawStrand(world, Path(1), kCoreWidth, m_Glow);
    DrawStrand(world, main, kCoreWidth, kWhite);
}

// Worked out from the time, so that a bolt nobody draws costs nothing.
std::vector<Vec2> LightningBolt::Path(int strand) const {
    // The shape holds for 4 steps, and the two strands never share a number: steps 8 to 11 give 4
    // and 5, step 12 gives 6 and 7. The seed sits in the low 20 bits.
    Random random((World::Current().StepCount() / kStepsPerShape * 2 + strand) << 20 | m_Seed);
    const Vec2 sideways = DirectionOf(DegreesOf(m_To - m_From) + 90);
    // A bolt of length 1 gets 2 + 4 = 6 segments, so 5 kinks. Even a very short one has a kink.
    const int segments = 2 + static_cast<int>(Length(m_To - m_From) / kKinkSpacing);
    std::vector<Vec2> path{m_From};
    for (int i = 1; i < segments; ++i) {
        // A kink strays at most 0.3 of a segment, so neighbours stay at least 0.4 apart and the
        // path never doubles back.
        const float share = (static_cast<float>(i) + random.Range(-0.3F, 0.3F)) / static_cast<float>(segments);
        path.push_back(Lerp(m_From, m_To, share) + sideways * random.Range(-kKinkReach, kKinkReach));
    }
    path.push_back(m_To);
    return path;
}

// Every segment is widened the same way, so that neighbours meet without a gap or a bright overlap.
void LightningBolt::DrawStrand(const Canvas& canvas, std::span<const Vec2> path, float width, Color color) const {
    const Vec2 half = DirectionOf(DegreesOf(m_To - m_From) + 90) * (width / 2);
    // The same u at every corner stretches one slice of the sprite along the bolt; v runs across
    // its width.
    const Vec2 top{m_Section->uv.Centre().x, m_Section->uv.min.y};
    const Vec2 bottom{top.x, m_Section->uv.max.y};
    for (std::size_t i = 1; i < path.size(); ++i) {
        const std::array<Vertex, 4> corners{{{path[i - 1] + half, top, color},
                                             {path[i] + half, top, color},
                                             {path[i] - half, bottom, color},
                                             {path[i - 1] - half, bottom, color}}};
        canvas.DrawPolygon(&m_Section->GetTexture(), corners);
    }
}

} // namespace vessimor
