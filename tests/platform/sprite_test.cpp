#include "platform/graphics/sprite.h"

#include "platform/current.h"
#include "platform/devices.h"
#include "platform/graphics/renderer.h"

#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <thread>

namespace vessimor {
namespace {

// The sprite over the whole frame.
Image Picture(const Sprite& sprite) {
    Renderer& renderer = CurrentRenderer();
    const Vec2 size(renderer.Size());
    const auto [from, to] = sprite.uv;
    const std::array<Vertex, 4> corners{
        {{{0, 0}, from}, {{size.x, 0}, {to.x, from.y}}, {size, to}, {{0, size.y}, {from.x, to.y}}}};
    renderer.BeginFrame(kBlack);
    renderer.Draw(&sprite.GetTexture(), Blend::Alpha, corners, std::array{0, 1, 2, 0, 2, 3});
    return renderer.ReadPixels();
}

// A large page is uploaded a band of rows at a time. Ahead of use, or on the spot when it is drawn first, its last
// rows come out the same; a page let go of is decoded again.
TEST(Atlases, APagePreloadedInBandsDrawsAsOneDecodedOnTheSpot) {
    const Devices devices({.frameSize = {32, 32}});
    const Sprite& lowest = *FindSprite("board/creator_handle"); // at the foot of the board's first page, 2048 high
    while (!PreloadAtlas("board")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Image preloaded = Picture(lowest);
    EXPECT_THAT(TakePagesDecodedOnTheSpot(), testing::IsEmpty());

    ReleaseAtlas("board");
    const Image onTheSpot = Picture(lowest);
    EXPECT_THAT(TakePagesDecodedOnTheSpot(), testing::ElementsAre("board_0.png"));
    EXPECT_EQ(preloaded.pixels, onTheSpot.pixels);
    CurrentRenderer().BeginFrame(kBlack);
    EXPECT_NE(preloaded.pixels, CurrentRenderer().ReadPixels().pixels) << "nothing was drawn";
}

} // namespace
} // namespace vessimor
