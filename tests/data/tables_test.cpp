/*
 * Checks the text tables that set prices, rewards and translations, and the templates supplied by
 * content bundles. Some tests call UseTable to replace the game's resources with a small table
 * whose answers can be worked out by hand; others read the shipped tables and check the sizes and
 * relations that other code indexes by. Tables are loaded into the shared TableDataManager, so a
 * test loads what it needs before asking for a row.
 */
#include "data/content_bundles.h"
#include "data/tables/localization.h"
#include "data/tables/table_data_manager.h"
#include "data/tables/table_load_manager.h"
#include "data/tables/table_reader.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <algorithm>
#include <set>

namespace vessimor {
namespace {

using Language = TableDataManager::Language;

class TablesTest : public WorldTest {
protected:
    // From here on the game's resources are only those given.
    void UseTable(const std::string& name, std::string_view text) {
        content.Write("resources/Table/" + name, text);
        // After the swap nothing else can be found, so the font has to be supplied along with the
        // table.
        content.Write("resources/Font/BMDOHYEON_ttf", "Noto Sans");
        CurrentFiles() = Files(content.Path(), "");
    }

    TempFolder content;
    TableDataManager& tables = TableDataManager::Instance();
};

TEST(TableReader, KeepsTheRowsBeforeAnEmptyOrBrokenOne) {
    // Each case gives the text, the rows kept, and whether reading counts as successful. An empty
    // line ends the table without an error, and an extra field is ignored. A word in place of a
    // number, a missing field or a number beyond 32 bits is an error, and the rows after it are
    // dropped.
    const std::tuple<const char*, std::size_t, bool> cases[] = {
        {"0|5\n1| 6 \r\n", 2, true},   {"0|5\n\n1|6", 1, true}, {"0|5|extra", 1, true},
        {"0|5\n1|six\n2|7", 1, false}, {"0|5\n1\n", 1, false},  {"0|99999999999", 0, false},
    };
    for (const auto& [text, count, whole] : cases) {
        std::vector<StarReward> rows;
        EXPECT_EQ(ReadRows(text, rows), whole) << text;
        EXPECT_EQ(rows.size(), count) << text;
    }
}

TEST_F(TablesTest, ALabelFollowsTheLanguageWhichIsRemembered) {
    // Id 9 has empty texts and must not stop the reading. Id 5 comes twice, and the first row
    // wins. Its backslash and n turn into a line break.
    UseTable("Text", "9|||||||||| \n5|ko|en\\nglish|ja|tw|cn|de|fr|ru|sp|ar\n5|a|b|c|d|e|f|g|h|i|j\n");
    tables.Load_LocalizingTable();
    UILabel& label = AddLabel(Root(), "Label", "", {});
    label.GetNode().Add<TextLocalization>(5);
    // The order of the codes matters: hi has no column and falls back to English, whereas zh_tw
    // leaves the language as it was, so the label still shows Arabic.
    for (const auto& [code, text] : {std::pair("sp", "sp"), {"hi", "en\nglish"}, {"ar", "ar"}, {"zh_tw", "ar"}}) {
        tables.LocalTextSetting(code);
        EXPECT_EQ(label.Text(), text) << code;
    }
    // Set directly, without storing it, so that the Arabic remembered from the loop has to come
    // from the store.
    tables.currentLanguage = Language::KO;
    tables.LoadStoredLanguage();
    EXPECT_EQ(tables.currentLanguage, Language::AR);

    EXPECT_EQ(tables.GetLocalizeText(6), "NULL Data");
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(TablesTest, ARollFindsItsGift) {
    // The weights add up to 100: rolls 0 to 49 hit the first row, 50 to 79 the second and 80 to 99
    // the third. A roll of 100 is past the end and finds nothing.
    UseTable("14_adbonus", "0|2|a|50\n1|5|b|30\n2|6|c|20\n");
    tables.Load_ADPresent();
    EXPECT_EQ(*ADPresentData::total_prob, 100);
    EXPECT_EQ(tables.GetADPresent(49)->item_type, ItemType::Line_X);
    EXPECT_EQ(tables.GetADPresent(50)->item_type, ItemType::Bomb);
    EXPECT_EQ(tables.GetADPresent(100), nullptr);
}

// Rows arrive from many hands, and one bad row would hide all those after it.
TEST_F(TablesTest, EveryShippedTextHasItsOwnIdAndAllTenLanguages) {
    const std::string text = CurrentFiles().ReadResource("Table/Text").value();
    std::set<int> ids;
    // Without the trim, a final line break would add an empty line that has one field instead of
    // eleven.
    for (const std::string_view line : Split(Trim(text), '\n')) {
        const std::vector<std::string_view> fields = Split(line, '|');
        EXPECT_EQ(fields.size(), 11u) << line;
        EXPECT_EQ(std::count(fields.begin(), fields.end(), ""), 0) << line;
        EXPECT_TRUE(ids.insert(ParseNumber<int>(fields[0]).value()).second) << line;
    }
}

TEST_F(TablesTest, TheShippedTablesHaveTheShapesTheScreensRelyOn) {
    UISprite& bar = AddImage(Root(), "Bar", "theme/bar_fill");
    Root().Add<TableLoadManager>(bar).Init();
    Step(3);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.4F);
    tables.Load_PackageItem();
    tables.Load_FreeCoinReward();
    tables.Load_ADPresent();

    EXPECT_EQ(tables.m_buyprice.size(), 14u);
    EXPECT_GE(tables.m_DailyReward.size(), 11u);
    EXPECT_EQ(tables.m_achivement.size(), 7u + 9 + 5 + 8);
    // The sizes are asserted, not just expected, because the loops below index these lists.
    ASSERT_EQ(tables.m_ShopList.size(), 13u);
    ASSERT_EQ(tables.m_packageitem.size(), 8u);
    for (int row = 0; const int gold : {2000, 10000, 30000, 70000, 200000, 500000}) {
        EXPECT_EQ(tables.m_ShopList[row++].gold, gold);
    }
    // Shop rows 6 to 12 sell packages 0 to 6, so the gold in both tables must agree.
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(tables.m_ShopList[6 + row].gold, tables.m_packageitem[row].glodcnt);
    }
    for (const MissionGold& row : tables.m_missiongold) {
        EXPECT_EQ(std::count(row.item.begin(), row.item.end(), 0), 1);
    }
    for (const FreeReward& row : tables.m_FreeRewardlist) {
        EXPECT_GT(row.cooltime, 0);
    }
    for (const ADPresentData& row : tables.m_ADPresents) {
        EXPECT_TRUE(row.item_type > ItemType::Normal && row.item_type < ItemType::CondItem_Last);
    }
}

TEST_F(TablesTest, AMissingBundleIsTriedAgainAndTemplatesAreKeptByName) {
    // The failed lookup must not be remembered, or the same call would still find nothing once the
    // bundle is provided.
    EXPECT_EQ(ContentBundles::GetCharacterData("hero"), nullptr);
    for (const char* path : {"character", "other"}) {
        ContentBundles::Provide(path, [] { return std::vector<Template>{{"hero", {}}}; });
    }
    const Template* hero = ContentBundles::GetCharacterData("hero");
    // Without this check the next one would also pass if both lookups gave null. Templates are
    // kept by name alone, so asking another bundle returns the same object.
    EXPECT_NE(hero, nullptr);
    EXPECT_EQ(ContentBundles::LoadBundleGameObject("hero", "other"), hero);
}

} // namespace
} // namespace vessimor
