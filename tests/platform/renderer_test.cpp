/*
 * Draws boxes and reads single pixels back to check blending, clipping, batching, edges and
 * texture filtering. The same scene runs on the headless renderer and on that of a real window, so
 * the two are held to the same values. Positions are in pixels, and a pixel is judged at its
 * centre.
 */
#include "platform/graphics/headless_renderer.h"
#include "platform/window/window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace vessimor {
namespace {

void DrawBox(Renderer& renderer, Rect box, Color color, Blend blend = Blend::Alpha, const Texture* texture = nullptr) {
    const std::array<Vertex, 4> corners{{{box.min, {0, 0}, color},
                                         {{box.max.x, box.min.y}, {1, 0}, color},
                                         {box.max, {1, 1}, color},
                                         {{box.min.x, box.max.y}, {0, 1}, color}}};
    // Two triangles share the diagonal from corner 0 to corner 2, and neither may draw its pixels
    // twice.
    renderer.Draw(texture, blend, corners, std::array{0, 1, 2, 0, 2, 3});
}

int RedAt(const Image& image, int x, int y) {
    return image.pixels.at(image.Offset({x, y}));
}

void ExpectBlendsClipsAndBatches(Renderer& renderer) {
    const auto grey = renderer.MakeTexture({{1, 1}, {100, 100, 100, 255}});
    renderer.BeginFrame(Rgb(0x400000));
    DrawBox(renderer, {{0, 0}, {10, 10}}, Rgb(0xFF0000, 0.5F));
    DrawBox(renderer, {{0, 20}, {10, 30}}, kWhite);
    DrawBox(renderer, {{10, 0}, {20, 10}}, kWhite, Blend::Additive, grey.get());
    renderer.SetClip(Rect{{20, 0}, {25, 10}});
    DrawBox(renderer, {{20, 0}, {30, 10}}, kWhite);
    // This clip lies wholly off the picture, so the black box must neither show nor cost a batch.
    renderer.SetClip(Rect{{-9, -9}, {-1, -1}});
    DrawBox(renderer, {{0, 0}, {30, 30}}, kBlack);
    const Image frame = renderer.ReadPixels();
    renderer.EndFrame();

    // Half of 255 over half of 64 gives about 160, and grey added to the background gives 100 + 64
    // = 164. The tolerance allows for rounding.
    EXPECT_NEAR(RedAt(frame, 5, 3), 160, 2);
    EXPECT_NEAR(RedAt(frame, 15, 3), 164, 2);
    EXPECT_EQ(RedAt(frame, 24, 3), 255);
    EXPECT_EQ(RedAt(frame, 25, 3), 64);
    // The first two boxes share texture, blend and clip and go out together. The additive box and
    // the clipped one each need their own batch.
    EXPECT_EQ(renderer.BatchCount(), 3);
}

TEST(HeadlessRenderer, BlendsClipsAndBatches) {
    ExpectBlendsClipsAndBatches(*MakeHeadlessRenderer({32, 32}));
}

TEST(Window, OpensThreeByFiveAndDrawsLikeTheHeadlessRenderer) {
    // Must be set before the window opens, so that SDL needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window(Window::Shape::Portrait);
    const Vec2 size = window.GetRenderer().Size();
    EXPECT_NEAR(size.x / size.y, 0.6, 0.005);
    ExpectBlendsClipsAndBatches(window.GetRenderer());
}

TEST(HeadlessRenderer, NeighboursBetweenPixelsLeaveNoSeamAndNoOverlap) {
    const auto renderer = MakeHeadlessRenderer({40, 40});
    renderer->BeginFrame(kBlack);
    // The cuts fall between pixels, and the outer ones lie beyond the picture so that its border
    // is covered too.
    const std::array<float, 5> cuts{-3, 7.5F, 16.3F, 29.8F, 44};
    for (std::size_t x = 1; x < cuts.size(); ++x) {
        for (std::size_t y = 1; y < cuts.size(); ++y) {
            DrawBox(*renderer, {{cuts[x - 1], cuts[y - 1]}, {cuts[x], cuts[y]}}, Rgb(0xC80000, 0.5F));
        }
    }
    const Image frame = renderer->ReadPixels();
    for (int pixel = 0; pixel < 40 * 40; ++pixel) {
        // Half of 0xC8, which is 200, over black gives 100. A seam would leave 0, and a pixel
        // drawn twice would reach 150.
        ASSERT_EQ(RedAt(frame, pixel % 40, pixel / 40), 100) << pixel;
    }
}

TEST(HeadlessRenderer, FiltersAStretchedTexture) {
    const auto renderer = MakeHeadlessRenderer({20, 1});
    const auto ramp = renderer->MakeTexture({{2, 1}, {0, 0, 0, 255, 200, 0, 0, 255}});
    renderer->BeginFrame(kBlack);
    DrawBox(*renderer, {{0, 0}, {20, 1}}, kWhite, Blend::Alpha, ramp.get());
    // The centres of the two texels fall at 5 and 15. Pixel 9 has its centre at 9.5, so it gets
    // 0.45 of 200, which is 90. Pixel 19 lies past the last centre and keeps the full 200.
    EXPECT_EQ(RedAt(renderer->ReadPixels(), 9, 0), 90);
    EXPECT_EQ(RedAt(renderer->ReadPixels(), 19, 0), 200);
}

} // namespace
} // namespace vessimor
