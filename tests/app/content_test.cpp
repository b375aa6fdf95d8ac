// Reads the sources for the pictures, sounds and texts that they name, so that one on a rare path cannot go missing.

#include "platform/current.h"
#include "platform/files.h"
#include "platform/graphics/sprite.h"
#include "platform/strings.h"
#include "support/world_test.h"

#include <filesystem>
#include <regex>
#include <set>

namespace vessimor {
namespace {

namespace fs = std::filesystem;

class ContentTest : public WorldTest {
protected:
    // The first group of every match in the lines that hold the clue.
    static std::set<std::string> Named(std::string_view clue, const std::string& pattern) {
        const std::regex expression(pattern);
        std::set<std::string> names;
        const fs::path sources = fs::canonical(CurrentFiles().ResourcePath("")).parent_path() / "src";
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
            const std::string text = ReadFile(file.path()).value_or("");
            for (const std::string_view line : Split(text, '\n')) {
                if (line.find(clue) == std::string_view::npos || line.starts_with("#include")) {
                    continue;
                }
                for (std::cregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
                    names.insert(match->str(1));
                }
            }
        }
        EXPECT_FALSE(names.empty()) << pattern;
        return names;
    }
};

TEST_F(ContentTest, EverySpriteThatTheCodeNamesExists) {
    std::string atlases;
    for (const fs::directory_entry& file : fs::directory_iterator(CurrentFiles().BakedPath("atlases"))) {
        atlases += file.path().extension() == ".json" ? "|" + file.path().stem().string() : "";
    }
    // A name that ends in an underscore or is added to is only the start of one.
    for (const std::string& name :
         Named("\"", "\"((?:" + atlases.substr(1) + ")/\\w*[A-Za-z0-9])\"(?! \\+| :.* \\+)")) {
        EXPECT_TRUE(HasSprite(name)) << name;
    }
    for (const std::string& name : Named("RewardSprite", R"re(RewardSprite\("(\w+)"\))re")) {
        EXPECT_TRUE(HasSprite("meta/" + name)) << name;
    }
}

TEST_F(ContentTest, EveryClipThatTheCodePlaysExists) {
    for (const std::string& name : Named("Play", R"re(Play(?:Effect|Sound|BGM)\("(\w+)"[,)])re")) {
        const std::string path = CurrentFiles().BakedPath("sound/" + name);
        EXPECT_TRUE(fs::exists(path + ".wav") || fs::exists(path + ".ogg")) << name;
    }
}

TEST_F(ContentTest, EveryAnimationStateThatTheCodePlaysIsDefined) {
    const std::set<std::string> defined = Named("\"", R"re((?:\.name = |\{|Clip\()"(\w+)")re");
    for (const std::string& name : Named("Play(", R"re((?:[.>]Play\(|\? |: )"(\w+)")re")) {
        // CharAnim is on no screen, and asks these of whichever figure it is given.
        EXPECT_TRUE(defined.contains(name) || name.starts_with("Char_Mission_")) << name;
    }
}

TEST_F(ContentTest, EveryTextThatTheCodeNamesHasOneRowWithAllItsColumns) {
    std::set<std::string> ids;
    const std::string table = CurrentFiles().ReadResource("Table/Text").value();
    for (const std::string_view row : Split(Trim(table), '\n')) {
        const auto columns = Split(row, '|');
        EXPECT_TRUE(ids.emplace(columns.front()).second) << "a second row " << columns.front();
        EXPECT_EQ(columns.size(), 11U) << row;
        for (const std::string_view column : columns) {
            EXPECT_FALSE(Trim(column).empty()) << row;
        }
    }
    for (const std::string& id : Named("Text = ", R"(constexpr int k\w+Text = (\d+);)")) {
        EXPECT_TRUE(ids.contains(id)) << "text " << id;
    }
}

} // namespace
} // namespace vessimor
