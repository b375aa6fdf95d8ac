/*
 * Writes small SVG drawings into a temporary folder and checks what ArtLibrary and WriteAtlas make
 * of them. Most tests compare pictures: a drawing that uses variants or borrowing must render the
 * same as a plain one that spells out the expected result.
 */
#include "bake_art/art_library.h"
#include "bake_art/atlas_writer.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace vessimor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeArt : public testing::Test {
protected:
    BakeArt() { Draw("_shared", "", ""); }

    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((m_Root / file).parent_path());
        std::ofstream(m_Root / file) << text;
    }

    void Draw(const std::string& name, const std::string& attributes, const std::string& body) {
        Write(name + ".svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\" " + attributes + ">" + body + "</svg>");
    }

    // The view box is 4 by 4 and so is the picture, which makes one drawing unit one pixel. Each
    // call builds a new library, so a drawing that a test has since overwritten is read afresh.
    Picture Render(const std::string& name) { return Picture::Render(ArtLibrary(m_Root).Compose("a", name), 4, 4); }

    TempFolder m_Folder;
    // Declared after m_Folder because it is initialised from it.
    std::filesystem::path m_Root = m_Folder.Path();
};

// Two tones times two sizes give four names, in sorted order and not in that of the table. The
// drawing whose name starts with an underscore is not listed as a sprite.
TEST_F(BakeArt, VariantsCrossTheirAxesAndFillThePlaceholders) {
    Write("_variants.toml", "[tone]\nhot = { fill = \"red\" }\ncold = { fill = \"blue\" }\n");
    Draw("a/gem", R"(data-variants="tone size=2,4")", R"(<rect width="{{size}}" height="4" fill="{{fill}}"/>)");
    Draw("a/_wanted", "", R"(<rect width="2" height="4" fill="red"/>)");

    EXPECT_THAT(ArtLibrary(m_Root).SpriteNames("a"), ElementsAre("gem_cold_2", "gem_cold_4", "gem_hot_2", "gem_hot_4"));
    EXPECT_TRUE(Render("gem_hot_2") == Render("_wanted"));
    EXPECT_FALSE(Render("gem_cold_2") == Render("_wanted"));
}

// Both drawings define an id "x". If the borrowed one picked up its host's, the result would be a
// blue square 4 wide instead of the red strip 2 wide.
TEST_F(BakeArt, ABorrowedDrawingKeepsItsOwnIdsAndCountsAsASource) {
    Draw("b/part", "", R"(<defs><rect id="x" width="2" height="4" fill="red"/></defs><use href="#x"/>)");
    Draw("a/whole", "", R"(<defs><rect id="x" width="4" height="4" fill="blue"/></defs><use href="@b/part"/>)");
    Draw("a/wanted", "", R"(<rect width="2" height="4" fill="red"/>)");
    EXPECT_TRUE(Render("whole") == Render("wanted"));

    ArtLibrary library(m_Root);
    library.Compose("a", "whole");
    EXPECT_TRUE(library.FilesRead().contains(m_Root / "b/part.svg"));
}

TEST_F(BakeArt, AMistakeInADrawingIsNamed) {
    const struct {
        std::string attributes, body, message;
    } cases[] = {
        {"", R"(<use href="@missing"/>)", "no drawing a/missing"},
        {"", R"(<use href="@bad"/>)", "in a circle"},
        {"", "{{fill}}", "no value for {{fill}}"},
        {R"(data-variants="tone")", "", "no table [tone]"},
    };
    for (const auto& mistake : cases) {
        Draw("a/bad", mistake.attributes, mistake.body);
        EXPECT_THAT([&] { Render("bad"); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake.message)));
    }
}

TEST_F(BakeArt, TwinsShareAPlaceAndFirstSpritesTakeTheFirstPage) {
    const Picture large(1100, 1100);
    // The urgent picture comes last in the list but carries the flag that puts it on page 0. The
    // twins have equal pixels, so they must get one and the same entry.
    WriteAtlas(m_Root, "a", {{"one", large}, {"twin", large}, {"urgent", Picture(1050, 1050), 0, 0, {}, true}});

    const nlohmann::json sprites = nlohmann::json::parse(std::ifstream(m_Root / "a.json")).at("sprites");
    EXPECT_EQ(sprites.at("urgent").at("page"), 0);
    EXPECT_EQ(sprites.at("one").at("page"), 1);
    EXPECT_EQ(sprites.at("twin"), sprites.at("one"));
}

} // namespace
} // namespace vessimor
