/*
 * Fills triangles in memory, one row of pixels at a time, and blends them into an opaque frame.
 * The base class hands over batches; Submit() splits each into triangles, FillTriangle() finds the
 * two ends of every row, and FillRow() samples the texture and blends. Colours are worked out as
 * floats from 0 to 255 and rounded to bytes only when stored.
 */
#include "platform/graphics/headless_renderer.h"

#include "platform/graphics/batching_renderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace vessimor {
namespace {

Color Load(const std::uint8_t* pixel) {
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Adding a half before the cast rounds to the nearest byte, so 99.6 is stored as 100. An additive
// sum of 300 is held at 255.
void StoreOpaque(std::uint8_t* pixel, Color bytes) {
    for (int channel = 0; channel < 3; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(std::clamp(bytes[channel] + 0.5F, 0.0F, 255.0F));
    }
    pixel[3] = 255;
}

// Keeps a reference to its renderer, which must therefore outlive it.
class MemoryTexture final : public Texture {
public:
    MemoryTexture(BatchingRenderer& owner, Image image) : m_Owner(owner), m_Image(std::move(image)) {}
    // Batches that still point here are drawn now, while m_Image is alive.
    ~MemoryTexture() override { m_Owner.Retire(this); }
    MemoryTexture(const MemoryTexture&) = delete;
    MemoryTexture& operator=(const MemoryTexture&) = delete;

    IVec2 Size() const override { return m_Image.size; }

    void Write(IVec2 corner, const Image& image) override {
        for (int row = 0; row < image.size.y; ++row) {
            // Copies one whole row of the part, which must lie inside the texture.
            std::copy_n(&image.pixels[image.Offset({0, row})], image.Offset({0, 1}),
                        &m_Image.pixels.at(m_Image.Offset(corner + IVec2(0, row))));
        }
    }

    // Bilinear, from 0 to 255.
    Color Sample(Vec2 uv) const {
        const IVec2 last = m_Image.size - 1;
        // Texel centres lie at halves, hence the 0.5. In a texture four wide, a uv of 0.5 gives
        // 1.5, an equal mix of texels 1 and 2.
        const Vec2 texel = glm::clamp(uv * Vec2(m_Image.size) - 0.5F, Vec2(0), Vec2(last));
        const IVec2 low(texel);
        // At the last texel both neighbours are the same one, so nothing past the edge is read.
        const IVec2 high = glm::min(low + 1, last);
        const Vec2 share = texel - Vec2(low);
        return glm::mix(glm::mix(At(low.x, low.y), At(high.x, low.y), share.x),
                        glm::mix(At(low.x, high.y), At(high.x, high.y), share.x), share.y);
    }

private:
    Color At(int x, int y) const { return Load(&m_Image.pixels[m_Image.Offset({x, y})]); }

    BatchingRenderer& m_Owner;
    Image m_Image;
};

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    return {from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share,
            from.color + (to.color - from.color) * share};
}

// Always asked from an edge's upper end, so two triangles that share it agree to the bit and leave no seam.
Vertex EdgeAt(const Vertex& upper, const Vertex& lower, float y) {
    return Between(upper, lower, (y - upper.position.y) / (lower.position.y - upper.position.y));
}

// The first pixel whose centre is not before the coordinate, kept within the bounds.
int FirstPixel(float coordinate, float low, float high) {
    // Pixel 2 has its centre at 2.5, so 2.5 gives 2 and 2.6 gives 3. Starts and ends of spans both
    // use this rule, so spans that meet at a coordinate neither overlap nor leave a gap.
    return static_cast<int>(std::ceil(std::clamp(coordinate, low, high) - 0.5F));
}

class HeadlessRenderer final : public BatchingRenderer {
public:
    explicit HeadlessRenderer(IVec2 size) : m_Size(size) {}

    IVec2 Size() const override { return m_Size; }
    // The pixels are only made anew by Clear(), so a frame under way keeps the memory that its
    // clip was made for.
    void Resize(IVec2 size) { m_Size = size; }

    std::unique_ptr<Texture> MakeTexture(const Image& image) override {
        return std::make_unique<MemoryTexture>(*this, image);
    }

    std::unique_ptr<Texture> MakeTexture(IVec2 size) override {
        return std::make_unique<MemoryTexture>(*this, Image::Blank(size));
    }

private:
    void Clear(Color background) override {
        m_Frame = Image::Blank(m_Size);
        for (std::size_t offset = 0; offset < m_Frame.pixels.size(); offset += Image::kPixelBytes) {
            StoreOpaque(&m_Frame.pixels[offset], background * 255.0F);
        }
    }

    void Submit(const Batch& batch) override {
        const auto corner = [&](std::size_t index) { return batch.vertices.at(batch.indices[index]); };
        // One or two indices left over at the end make no triangle and are ignored.
        for (std::size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
            FillTriangle(batch, {corner(first), corner(first + 1), corner(first + 2)});
        }
    }

    Image ReadBack() override { return m_Frame; }
    void Present() override {}

    void FillTriangle(const Batch& batch, std::array<Vertex, 3> corners) {
        // A NaN or an infinity in any corner carries into the sum. Such a triangle is skipped, as
        // its coordinates could not be turned into pixel numbers.
        const Vec2 sum = corners[0].position + corners[1].position + corners[2].position;
        if (!std::isfinite(sum.x + sum.y)) {
            return;
        }
        std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
        const auto& [top, middle, bottom] = corners;
        const Rect& clip = batch.clip;
        const int end = FirstPixel(bottom.position.y, clip.min.y, clip.max.y);
        for (int row = FirstPixel(top.position.y, clip.min.y, clip.max.y); row < end; ++row) {
            const float y = static_cast<float>(row) + 0.5F;
            Vertex left = EdgeAt(top, bottom, y);
            // The edge from top to bottom spans every row, while the other side changes edge at
            // the middle corner. Each row's centre lies at or below the upper end of the edge
            // chosen and above its lower end, so EdgeAt() never divides by a height of zero.
            Vertex right = y < middle.position.y ? EdgeAt(top, middle, y) : EdgeAt(middle, bottom, y);
            if (right.position.x < left.position.x) {
                std::swap(left, right);
            }
            FillRow(batch, row, left, right);
        }
    }

    void FillRow(const Batch& batch, int row, const Vertex& left, const Vertex& right) {
        // The cast is unchecked: a batch's texture must have come from a headless renderer's
        // MakeTexture().
        const auto* texture = static_cast<const MemoryTexture*>(batch.texture);
        const Rect& clip = batch.clip;
        const float width = right.position.x - left.position.x;
        const int end = FirstPixel(right.position.x, clip.min.x, clip.max.x);
        for (int x = FirstPixel(left.position.x, clip.min.x, clip.max.x); x < end; ++x) {
            // A pixel is reached only if its centre is at or after left and before right, so width
            // is above zero here.
            const Vertex here = Between(left, right, (static_cast<float>(x) + 0.5F - left.position.x) / width);
            const Color paint = here.color * (texture ? texture->Sample(here.uv) : Color(255));
            const float alpha = paint.a / 255;
            // With a paint of 200 at half alpha over 100, Alpha stores 100 + 50 = 150 and Additive
            // 100 + 100 = 200.
            const float kept = batch.blend == Blend::Additive ? 1 : 1 - alpha;
            std::uint8_t* pixel = &m_Frame.pixels[m_Frame.Offset({x, row})];
            StoreOpaque(pixel, paint * alpha + Load(pixel) * kept);
        }
    }

    IVec2 m_Size;
    Image m_Frame;
};

} // namespace

std::unique_ptr<Renderer> MakeHeadlessRenderer(IVec2 size) {
    return std::make_unique<HeadlessRenderer>(size);
}

// Throws std::bad_cast when given another kind of renderer.
void ResizeHeadlessRenderer(Renderer& renderer, IVec2 size) {
    dynamic_cast<HeadlessRenderer&>(renderer).Resize(size);
}

} // namespace vessimor
