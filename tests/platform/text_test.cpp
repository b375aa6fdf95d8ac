/*
 * Renders labels into shared textures, draws them over a small frame and judges them by the pixels
 * read back. RenderText returns a texture with the uv rectangle of the label, and that place holds
 * only until the label is evicted. Pictures of the frame in progress are spared, so where
 * BeginFrame is called decides what a test may still use.
 */
#include "platform/graphics/text.h"

#include "platform/current.h"
#include "platform/devices.h"
#include "platform/graphics/renderer.h"

#include <gtest/gtest.h>

#include <array>

namespace vessimor {
namespace {

// Draws the picture over the whole frame and sums one colour channel.
int Brightness(const TextPicture& picture, int channel) {
    Renderer& renderer = CurrentRenderer();
    const Vec2 size = renderer.Size();
    const auto [from, to] = picture.uv;
    const std::array<Vertex, 4> corners{
        {{{0, 0}, from}, {{size.x, 0}, {to.x, from.y}}, {size, to}, {{0, size.y}, {from.x, to.y}}}};
    // This begins a new frame, so pictures rendered earlier lose their protection from eviction.
    // No text is rendered before the draw, so the one passed in stays valid.
    renderer.BeginFrame(kBlack);
    renderer.Draw(picture.texture, Blend::Alpha, corners, std::array{0, 1, 2, 0, 2, 3});
    const Image frame = renderer.ReadPixels();
    int sum = 0;
    // Starts at the channel's own byte and moves on by whole pixels, so the other channels are
    // skipped.
    for (std::size_t offset = channel; offset < frame.pixels.size(); offset += Image::kPixelBytes) {
        sum += frame.pixels[offset];
    }
    return sum;
}

class Text : public testing::Test {
    // A frame of 64 by 32 pixels can sum to at most 2048 * 255 = 522,240 in one channel; the
    // limits of 10,000 below are about two percent of that.
    Devices m_Devices{{.frameSize = {64, 32}}};
};

TEST_F(Text, MarkupColoursAndIsStrippedButOtherBracketsStay) {
    // There is one [-] more than there are colours, and it is stripped too. [Hello!] is no colour
    // and [12 is never closed, so both stay as text.
    EXPECT_EQ(StripTextMarkup("a[FF0000]b[00ff00]c[-][-][-]d [Hello!] [12"), "abcd [Hello!] [12");
    const TextPicture red = RenderText("[FF0000]Gold[-]", {}, {}, 1);
    EXPECT_GT(Brightness(red, 0), 10'000);
    EXPECT_LT(Brightness(red, 1), Brightness(red, 0) / 5);
}

TEST_F(Text, WrapsAndThenShrinksIntoItsBoxInEveryScript) {
    for (const char* text :
         {"Collect all the jewels to win", "Geschwindigkeitsbegrenzung", "보석을 모두 모아서 승리하세요",
          "すべての宝石を集めてクリア", "اجمع كل الجواهر لكي تفوز", "broken \xFF\xFE bytes in a text"}) {
        const Vec2 free = MeasureText(text, {}, {});
        const Vec2 boxed = MeasureText(text, {}, {{150, 70}});
        // With a single line allowed, wrapping cannot help and the text has to shrink, which is
        // why it also ends up lower than the free text. The half pixel in the limits allows for
        // rounding.
        const Vec2 oneLine = MeasureText(text, {}, {{200, 0}, 1});
        EXPECT_GT(free.x, 200) << text;
        EXPECT_LE(boxed.x, 150.5F) << text;
        EXPECT_LE(boxed.y, 70.5F) << text;
        EXPECT_LE(oneLine.x, 200.5F) << text;
        EXPECT_LT(oneLine.y, free.y) << text;
    }
}

TEST_F(Text, LabelsShareATextureAndComeBackAfterBeingEvicted) {
    const TextPicture first = RenderText("Moves", {}, {}, 1);
    EXPECT_EQ(RenderText("24", {.outline = 3}, {}, 1).texture, first.texture);
    // The same text and style give the same place again, so the label is reused and not rendered
    // anew.
    EXPECT_EQ(RenderText("Moves", {}, {}, 1).uv, first.uv);
    const int brightness = Brightness(first, 0);

    for (int score = 100; score < 150; ++score) {
        // Each large label gets a frame of its own, so older pictures, "Moves" among them, may be
        // evicted. Without this call they would be kept, as the next test shows.
        CurrentRenderer().BeginFrame(kBlack);
        RenderText(std::to_string(score), {.size = 300}, {}, 1);
    }
    const TextPicture again = RenderText("Moves", {}, {}, 1);
    EXPECT_NE(again.uv, first.uv);
    EXPECT_NEAR(Brightness(again, 0), brightness, 100);
}

TEST_F(Text, PicturesOfTheFrameInProgressAreNeverEvicted) {
    const int brightness = Brightness(RenderText("Moves", {}, {}, 1), 0);
    const TextPicture kept = RenderText("Moves", {}, {}, 1);
    // The same fifty labels as above, but with no BeginFrame between them, so kept stays where it
    // is.
    for (int score = 100; score < 150; ++score) {
        RenderText(std::to_string(score), {.size = 300}, {}, 1);
    }
    ASSERT_EQ(RenderText("Moves", {}, {}, 1).uv, kept.uv);
    EXPECT_EQ(Brightness(kept, 0), brightness);
}

// An evicted page is used again, wiped: what lies below its first new picture is empty, not the remains of old ones.
TEST_F(Text, APageUsedAgainHoldsNothingOfItsOldPictures) {
    const Texture* first = nullptr;
    TextPicture fresh;
    for (int score = 100; score < 400 && (fresh.texture == nullptr || fresh.texture != first); ++score) {
        CurrentRenderer().BeginFrame(kBlack);
        const TextPicture big = RenderText(std::to_string(score), {.size = 300}, {}, 1);
        first = first != nullptr ? first : big.texture;
        // A big label at the corner of the first page means that the page has been started again.
        // Score 100 is left out because it is the page's original first picture. In any other case
        // fresh is emptied and the loop goes on, for 300 labels at most.
        fresh = big.uv.min == Vec2{0, 0} && big.texture == first && score > 100 ? big : TextPicture{};
        CurrentRenderer().EndFrame();
    }
    ASSERT_EQ(fresh.texture, first) << "the first page was never used again";
    TextPicture below = fresh;
    // The same rectangle moved down by its own height: a label from v = 0 to h gives the strip
    // from h to 2h.
    below.uv = {{fresh.uv.min.x, fresh.uv.max.y}, {fresh.uv.max.x, fresh.uv.max.y + fresh.uv.Size().y}};
    EXPECT_EQ(Brightness(below, 0), 0);
    // Shows that the page does draw, so the zero above means an empty strip and not a failed
    // drawing.
    EXPECT_GT(Brightness(fresh, 0), 10'000);
}

} // namespace
} // namespace vessimor
