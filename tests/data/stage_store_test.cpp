/*
 * Checks how stages travel between memory, packed text, editor files and downloaded bundles.
 * BusyStage supplies a record with something in nearly every corner; the tests pack it, stamp it
 * with a cell order tied to its number, or place it in a zip, and compare what DataManager reads
 * back. Bad input must yield no record, and a bad bundle entry must fall back to the stage outside
 * the bundle. The last tests cover the world record, failed writes and weighted draws.
 */
#include "core/route_info.h"
#include "data/data_manager.h"
#include "data/stage/stage_stamp.h"
#include "platform/devices.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/storage/bundle.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vessimor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// No two cells are alike, so any mix-up shows.
Stage BusyStage() {
    Stage stage;
    stage.isUseGravity = true;
    // A new Stage has an empty DropDirs, so the list must be created before entry 3 can be set.
    stage.CreateGravity();
    stage.DropDirs[3] = {DROP_DIR::L, DROP_DIR::List};
    for (int cell = 0; cell < kCellCount; ++cell) {
        stage.items[cell] = EnumValues<ItemType>()[cell % 31];
        stage.colors[cell] = static_cast<ColorType>(cell % 8);
        // The cell number is stored as the third value, which keeps panels distinct even where the
        // 47 types start over.
        stage.panels[cell].listinfo = {{EnumValues<PanelType>()[cell % 47], 1, cell}};
    }
    // The first three cells then get special shapes: several layers, a layer carrying a route as
    // JSON, and no layers at all.
    stage.panels[0].listinfo = {{PanelType::Default_Empty, -1}, {PanelType::Flower, -1}, {PanelType::Default_Full, -1}};
    stage.panels[1].listinfo = {
        {PanelType::ConveyerBelt, -1, 0, RouteInfo{RouteType::Mid, RouteDir::Top, RouteDir::Right, 9}.ToJson()}};
    stage.panels[2].listinfo = {};
    stage.missionType = MissionType::Score;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 20}};
    // Too large for 32 bits, so a score narrowed on its way through the text would show.
    stage.scoreStar3 = 5'000'000'000;
    stage.KeySpawnLine[1] = stage.TimeBombSpawnLine[0] = true;
    stage.KeySpawnLineY[2] = false;
    return stage;
}

// Runs in an empty directory, because the editor's saves go under the current one.
class StageStoreTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::current_path(folder.Path()); }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time its TempFolder goes away.
    void TearDown() override { std::filesystem::current_path(home); }

    // Packs the assets with CMake's own tar command. Names are relative to the current directory,
    // which works because SetUp has moved into the folder, and they are joined unquoted, so they
    // must not contain spaces.
    std::unique_ptr<Bundle> Zip(const std::map<std::string, std::string>& assets) const {
        std::string command = CMAKE_COMMAND " -E tar cf bundle.zip --format=zip";
        for (const auto& [name, text] : assets) {
            folder.Write(name, text);
            command += " " + name;
        }
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Bundle::Open(ReadFile("bundle.zip").value());
    }

    Devices devices;
    TempFolder folder;
    // Evaluated while the fixture is constructed, before SetUp changes the directory.
    std::filesystem::path home = std::filesystem::current_path();
};

TEST_F(StageStoreTest, PacksToTheStoredText) {
    EXPECT_THAT(DataManager::SaveToString(Stage()),
                StartsWith(R"({*"DropDirs": *2[],*"isug": "f",*"ps": *2[*3{*4"i": *5[]*3},)"));
    const std::string text = DataManager::SaveToString(BusyStage());
    for (const char* piece :
         {R"({*"DropDirs": *2[*3[*4"U"*3],)", R"(*5["!","@",*6{*7"p": "38P",*7"d": -1,*7"v": 0*6}*5])",
          R"("ad": "{\r\n\t"T": "1E",\r\n\t"DI": "1B",\r\n\t"DO": "2B",\r\n\t"wi": 9\r\n}")",
          R"("colors": *2[*3"0I",*3"1C",)", R"("tbs;": *2[*3"t",)", R"("ss3": 5000000000,)", R"("mt": "41A",)",
          R"("mi": *2[*3{*4"type": "0D",*4"kind": "1A",*4"count": 20*3}*2],)", R"(*"_SRKey": 0^<})"}) {
        EXPECT_THAT(text, HasSubstr(piece));
    }
    // The route text above contains a backslash followed by a letter, not real control characters,
    // so it does not trip this check.
    EXPECT_EQ(text.find_first_of("\t\r\n"), std::string::npos);
    // Nine tabs come out as a run of seven and a run of two.
    EXPECT_EQ(DataManager::Contraction("\t\t\t\t\t\t\t\t\t"), ">7>2");
}

TEST_F(StageStoreTest, RoundTripsEvenAKeyThatHappensToSpellABoolean) {
    Stage stage = BusyStage();
    // Booleans are packed to single letters, so a key that contains those words could be altered
    // by packing or unpacking. The first check compares the unpacked text in full, the second the
    // record.
    stage._ORIKey = "true/Zfalse";
    EXPECT_EQ(DataManager::UnContraction(DataManager::SaveToString(stage)), WriteRecord(stage, JsonLayout::Pretty));
    EXPECT_TRUE(DataManager::LoadFromString<Stage>(DataManager::SaveToString(stage)) == stage);
}

TEST_F(StageStoreTest, ReadsWhatIsMerelyAbsentAndRefusesWhatIsWrong) {
    // A byte order mark is skipped and null counts as absent. Score is packed as 41A in the test
    // above, yet 8D must read as Score too.
    EXPECT_TRUE(DataManager::LoadFromString<Stage>("\xEF\xBB\xBF{\"mt\": \"8D\", \"dfsY\": null}") ==
                Stage{.missionType = MissionType::Score});
    // Among the refusals are lists with one entry where the board needs more, an unknown mission
    // code, a number beyond 32 bits and a number given as a string.
    for (const char* text : {"", "[]", R"({"items": ["1I"]})", R"({"mt": "99D"})", R"({"lm": 3000000000})",
                             R"({"lm": "5"})", R"({"isug": "t"})", R"({"DropDirs": [["U"]]})", R"({"ac": ["t"]})"}) {
        EXPECT_FALSE(DataManager::LoadFromString<Stage>(text)) << text;
    }
    // Nesting this deep must end in a refusal; a reader that recursed for each bracket without a
    // limit would run out of stack.
    EXPECT_FALSE(DataManager::LoadFromString<Stage>("{\"focus\":" + std::string(100'000, '[') +
                                                    std::string(100'000, ']') + ",\"b\":1}"));
}

TEST_F(StageStoreTest, AStampedStageLoadsInOrderAndCanBeSavedPlain) {
    Stage original = BusyStage();
    ASSERT_TRUE(DataManager::SaveStage(12, original, 0, true));
    const std::string text = ReadFile("Assets/Data/StageSecurity/12.txt").value();
    // The stage number is part of the stamp: read as stage 13, the text still gives a record, but
    // its cells come out in another order.
    EXPECT_NE(DataManager::LoadStageFromText(13, text).value().items, original.items);

    ASSERT_TRUE(DataManager::SaveStage(12, DataManager::LoadStageFromText(12, text).value(), 0, false));
    EXPECT_TRUE(JFileMgr::File_Exist("Assets\\Data\\Stage\\A\\12.txt"));
    // The plain file was saved without a stamp, so the copy in memory must lose its stamp before
    // the two can be equal.
    ClearStamp(original);
    EXPECT_TRUE(DataManager::LoadStage(12, {.editorSet = 0}) == original);

    // The package name also takes part in the order, so the same text no longer yields the
    // original cells.
    CurrentSettings().Set("app.package_id", "another.game");
    EXPECT_NE(DataManager::LoadStageFromText(12, text).value().items, original.items);
}

TEST_F(StageStoreTest, AnOrderThatDoesNotFitGivesNoRecord) {
    // Three orders that cannot place 81 cells: one entry too few, the same cell 81 times, and a
    // cell outside the board. Each is encrypted properly, so it is the order itself that gets
    // refused.
    for (const std::vector<int>& order :
         {ObfuscationBoardData::Obfuscate(80, 3), std::vector<int>(81, 5), std::vector<int>(81, 900)}) {
        Stage stage = BusyStage();
        StampStage(stage, 12);
        stage._ORPKey = SecurityPlayerPrefs::Encrypt(ObfuscationBoardData::ToText(order));
        EXPECT_FALSE(DataManager::LoadStageFromText(12, DataManager::SaveToString(stage)));
    }
}

TEST_F(StageStoreTest, TheBundleComesFirstUnlessItsStageIsBadOrTheEditorRuns) {
    const std::string text = DataManager::SaveToString(BusyStage());
    // Stage 1 is found despite its folder and extension. The name abc must not pass for stage 0,
    // entry 2 has too few items, and entry 3 is a good stage padded beyond the size limit.
    const auto bundle = Zip({{"stages/1.bytes", text},
                             {"abc.txt", text},
                             {"2.txt", R"({"items": []})"},
                             {"3.txt", text + std::string(Bundle::kMostAssetBytes, ' ')}});
    EXPECT_TRUE(DataManager::LoadStage(1, {bundle.get()}) == BusyStage());
    EXPECT_FALSE(DataManager::LoadStage(0, {bundle.get()}));
    // With an editor set chosen, the bundle is passed over although it holds a stage 1.
    EXPECT_TRUE(DataManager::LoadStage(1, {bundle.get(), 0}) == DataManager::LoadStage(1));
    for (const int stage : {2, 3}) {
        EXPECT_FALSE(DataManager::LoadStageFromBundle(stage, bundle.get()));
        EXPECT_TRUE(DataManager::LoadStage(stage, {bundle.get()}) == DataManager::LoadStage(stage));
    }
    EXPECT_EQ(Bundle::Open("<html>not found</html>"), nullptr);
}

TEST_F(StageStoreTest, ChangesToTheWorldRecordAddUp) {
    ASSERT_TRUE(DataManager::SaveGame_Mission(293, MissionType::Fish));
    // The second save must build on the file written by the first; starting afresh would lose
    // stage 293.
    ASSERT_TRUE(DataManager::SaveGame_Mission(294, MissionType::Crow));
    EXPECT_EQ(DataManager::LoadFromFile<WorldData>("Assets/Data/Stage/A/World/WorldData.txt").StageCount(), 294);
}

TEST_F(StageStoreTest, AFailedWriteIsReported) {
    // A plain file named Assets makes it impossible to create the folder of that name.
    folder.Write("Assets", "a file where the folder should be");
    EXPECT_FALSE(DataManager::SaveStage(1, {}, 0, false));
}

TEST_F(StageStoreTest, WeightsDecideWhatComesOutAndBeltsGetOnlyPieces) {
    EXPECT_EQ(DataManager::LoadMysteryData().value().List_Prob.size(), 10u);
    EXPECT_EQ(DataManager::LoadSTreeData().value().List_Prob.size(), 5u);

    MysteryData table;
    // With a single weighted entry the draw has one possible outcome, so the random source does
    // not matter. A belt rejects Bread3: row 0 then has nothing left and gives Normal, while row 1
    // still has Chameleon.
    table.List_Prob[0][static_cast<int>(MysteryItemType::Bread3)] = 4;
    table.List_Prob[1] = table.List_Prob[0];
    table.List_Prob[1][static_cast<int>(MysteryItemType::Chameleon)] = 1;
    table.InitTotal();
    Random random;
    EXPECT_EQ(table.Draw(MysterySettingType::Mystery_Basic, false, random), MysteryItemType::Bread3);
    EXPECT_EQ(table.Draw(MysterySettingType::Mystery_Basic, true, random), MysteryItemType::Normal);
    EXPECT_EQ(table.Draw(MysterySettingType::Mystery_Easy, true, random), MysteryItemType::Chameleon);
}

} // namespace
} // namespace vessimor
