// Draws textured triangles in window pixels (origin top left, y down), gathering them into as few batches as it can.
#pragma once

#include "platform/geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vessimor {

// Pixels in memory: rows from the top, four bytes (red, green, blue, alpha) each, not premultiplied.
struct Image {
    static constexpr int kPixelBytes = 4;

    IVec2 size{0};
    std::vector<std::uint8_t> pixels;

    static Image Blank(IVec2 size) {
        return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * kPixelBytes)};
    }

    std::size_t Offset(IVec2 at) const { return (static_cast<std::size_t>(at.y) * size.x + at.x) * kPixelBytes; }
};

class Texture {
public:
    virtual ~Texture() = default;

    virtual IVec2 Size() const = 0;
    // It may show in what was drawn earlier in the same frame too, so it is for parts that this frame has not shown.
    virtual void Write(IVec2 corner, const Image& image) = 0;
};

enum class Blend { Alpha, Additive };

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color = kWhite;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The size of the frame in pixels.
    virtual IVec2 Size() const = 0;
    virtual std::unique_ptr<Texture> MakeTexture(const Image& image) = 0;
    // One to be written in parts, as a large picture is uploaded a band at a time. What is not yet written is
    // undefined.
    virtual std::unique_ptr<Texture> MakeTexture(IVec2 size) = 0;

    virtual void BeginFrame(Color background) = 0;
    virtual void SetClip(const std::optional<Rect>& pixels) = 0;

    // Three indices make a triangle. Without a texture the triangles take the vertex colours alone.
    virtual void Draw(const Texture* texture, Blend blend, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;

    // Runs once before what has been drawn is carried out, at the next ReadPixels() or EndFrame(): the place to finish
    // writing textures that the frame shows. One asked for by a chore waits for the time after.
    virtual void BeforeDrawing(std::function<void()> chore) = 0;

    // What has been drawn since BeginFrame().
    virtual Image ReadPixels() = 0;
    virtual void EndFrame() = 0;

    // How many batches the last frame took.
    virtual int BatchCount() const = 0;

    // How many frames have been begun.
    virtual int FrameCount() const = 0;
};

} // namespace vessimor
