/*
 * Checks how a player's progress is kept on the device: the enciphered keys and values, the
 * defaults given for text that cannot be read, and the limits on balances, stars and characters. A
 * GameData writes its changes through to the preferences, so the tests change one copy and then
 * look at a second one from Loaded(), or read the stored key through Prefs. A restore from JSON
 * goes through DataManager and ends in the same store.
 */
#include "data/data_manager.h"
#include "data/save/game_data.h"
#include "data/stage/stage_stamp.h"
#include "platform/devices.h"
#include "platform/settings.h"
#include "platform/storage/preference_store.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using Prefs = SecurityPlayerPrefs;

class SaveTest : public testing::Test {
protected:
    static GameData Loaded() {
        GameData data;
        data.LoadData_PlayerPrefs(false);
        return data;
    }

    // GoogleTest builds the fixture anew for every test, so each starts with its own Devices; the
    // default values and the first SSD_Load below count on nothing being stored yet.
    Devices devices;
};

// The expected texts were made with `openssl kdf`, `openssl md5` and `openssl enc` from the same settings.
TEST_F(SaveTest, StoresWhatTheOpensslCommandComputes) {
    Settings& settings = CurrentSettings();
    settings.Set("preferences.key_password", "first");
    settings.Set("preferences.value_password", "second");
    settings.Set("preferences.salt", "saltsalt");
    settings.Set("stage_stamp.pass_phrase", "a pass phrase of 25 chars");
    settings.Set("app.package_id", "test.game");
    const std::string key = "ecddbc0d9277ac649f40c18f012802a2";
    const std::string value = "e5tTkUF7AXVuTd/5REpEuxqbtGHVVo9xG6RUj/chNSbSGE1xUe5JpTS8jp6zx5pD";

    Prefs::SetInt("MyGold", 5000);
    EXPECT_EQ(CurrentPreferences().GetString(key), value);
    EXPECT_EQ(SecurityStageData("12", "7").Encrypt(), "Vq9fau3uf7tlfW6SC9CuPQPUpTbb8ekf1xeJ2TknAUM=");

    // Each of the 64 characters is swapped in turn for a different one, A for B and anything else
    // for A. Every such change must give the default of -1, not some other number.
    for (std::size_t place = 0; place < value.size(); ++place) {
        CurrentPreferences().SetString(key, std::string(value).replace(place, 1, value[place] == 'A' ? "B" : "A"));
        EXPECT_EQ(Prefs::GetInt("MyGold", -1), -1) << place;
    }
}

TEST_F(SaveTest, AValueOfAnotherKindReadsAsTheDefault) {
    // The last text is a whole number but exceeds 2147483647, so it must give the default instead
    // of wrapping round.
    for (const char* text : {"12x", "", "1.5", "3000000000"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetInt("key", 7), 7) << text;
        // Asking with both defaults shows that the default itself comes back; a fixed true or
        // false would fail one half.
        EXPECT_TRUE(Prefs::GetBool("key", true) && !Prefs::GetBool("key", false)) << text;
    }
    Prefs::SetString("key", "fAlSe");
    EXPECT_FALSE(Prefs::GetBool("key", true));
    // The comparison is exact, so the stored text must carry enough digits to give back the same
    // float.
    Prefs::SetFloat("key", -0.1F);
    EXPECT_EQ(Prefs::GetFloat("key", 0), -0.1F);
}

TEST_F(SaveTest, ANewDeviceHasTheDefaults) {
    const std::string json = DataManager::Serialize(Loaded());
    EXPECT_THAT(json,
                testing::StartsWith(R"({"MyGold":0,"MyStar":0,"MyRewardStar":0,"MyItemCnt":[0,0,0],"CurrentPart":0,)"));
    for (const char* member :
         {R"("GamePlayFirst":true,"LoginChk":false,"AdsFreeChk")", R"("RateRecodeIndex":49)", R"("DailyRewardNum":-1)",
          R"("PVPStemina":5,"Bg_Snd":true,"Effect_Snd":true,"Notification":1)", R"("MyBoosterItemCnt":[3,3,3])"}) {
        EXPECT_THAT(json, testing::HasSubstr(member));
    }
}

TEST_F(SaveTest, AChangedFieldIsStoredUnderItsKeyAndBalancesStayInRange) {
    GameData data = Loaded();
    data.Set(data.GamePlayFirst, false);
    data.Add(data.MyItemCnt[2], 4);
    // Boosters start at 3, so taking 9 would give -6; the balance stops at 0. Gold likewise stops
    // at INT32_MAX when one more is added.
    data.Add(data.MyBoosterItemCnt[0], -9);
    data.Add(data.MyGold, INT32_MAX);
    data.Add(data.MyGold, 1);
    // The stored key is spelled differently from the member, and changing either spelling alone
    // must not move the stored value.
    EXPECT_EQ(Prefs::GetString("GamePalyFirst", ""), "False");
    EXPECT_EQ(Prefs::GetInt("MyItem2", -1), 4);
    EXPECT_EQ(Prefs::GetInt("MyBoosterItemCnt0", -1), 0);
    EXPECT_EQ(Loaded().MyGold, INT32_MAX);
}

TEST_F(SaveTest, BestStarsOnlyRiseAndAreStoredPastTheFrontier) {
    Prefs::SetString("BestStartData", "3192");
    GameData data = Loaded();
    // Stage 1 keeps its 3 against the lower 1, and stage 2 rises from 1 to 3. The 9 is no star
    // count and becomes 0, the 2 stays, and zeros fill up to six characters: 3192 becomes 330200.
    data.SetBestStarCount(1, 1, false, 5);
    data.SetBestStarCount(2, 3, false, 5);
    EXPECT_EQ(Loaded().BestStartData, "330200");
}

TEST_F(SaveTest, StageRecordsCountAndFeedTheCloudSave) {
    EXPECT_FALSE(GameData::SSD_Load(2));
    GameData::SSD_Save(2, {.BestStartCnt = 3});
    EXPECT_EQ(GameData::SSD_TotalFailCnt_Plus(2), 1);
    EXPECT_EQ(GameData::SSD_TotalFailCnt_Plus(2), 2);
    // A record that cannot be parsed counts as no stars. With four stages asked for, only stage 2
    // has any, which gives 0300; its 3 has also survived the two fail counts.
    Prefs::SetString("SSD_3", "{broken");
    GameData data;
    data.LoadData_PlayerPrefs(true, 4);
    EXPECT_EQ(data.BestStartData, "0300");
}

TEST_F(SaveTest, ARestorePadsShortListsAndKeepsOnlyTheStarsOfEachStage) {
    GameData::SSD_Save(1, {.BestScore = 900, .TotalPlayCnt = 4});
    Prefs::SetBool("isUsedFacebookCoupon", true);
    Prefs::SetString("DisplayName", "Ana");
    // Entries missing from a short list take that list's own default, 0 for items and 3 for
    // boosters. The x in the stars is read as none.
    DataManager::Deserialize<GameData>(R"({"BestStartData":"2x","MyGold":70,"MyItemCnt":[5],"MyBoosterItemCnt":[0]})")
        .SaveData_PlayerPrefs();

    const GameData data = Loaded();
    EXPECT_EQ(data.MyGold, 70);
    EXPECT_EQ(data.MyItemCnt, (GameData::Counts{5, 0, 0}));
    EXPECT_EQ(data.MyBoosterItemCnt, (GameData::Counts{0, 3, 3}));
    EXPECT_TRUE(data.isUsedFacebookCoupon && data.DisplayName == "Ana");
    // The restore replaces the whole stage record, so the earlier score of 900 and the 4 plays are
    // gone.
    EXPECT_EQ(GameData::SSD_GetData(1), SSD{.BestStartCnt = 2});
    EXPECT_EQ(GameData::SSD_GetData(2), SSD{});

    // Throwing here matters because the restore above chains straight into saving: an exception
    // leaves the stored progress untouched.
    for (const char* text : {"", "null", "{}", R"({"MyGold":"70"})", R"({"MyGold":1,"MyItemCnt":3})"}) {
        EXPECT_ANY_THROW(DataManager::Deserialize<GameData>(text)) << text;
    }
}

TEST_F(SaveTest, OnlyEightCharactersCanBeOwned) {
    GameData data;
    // Ownership is one bit per character: index 3 gives 1 << 3 = 8, and index 0 is set and then
    // cleared. Accepting 9 would add 512.
    for (const int index : {3, 9, -1, 35, 0}) {
        data.SetHasCharacter(index, true);
    }
    data.SetHasCharacter(0, false);
    EXPECT_EQ(Loaded().CharacterInventory, 8);
}

} // namespace
} // namespace vessimor
