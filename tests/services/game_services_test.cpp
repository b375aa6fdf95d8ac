/*
 * Plays the game against the sandbox of the game services: the cloud slot, the sign-in, the
 * achievement ladders and the leaderboards. A test launches on the map with chosen preferences,
 * acts through GPGS_Manager or through tapped buttons, and then reads the notice, the dialogs and
 * PlayerData. Launching again at the end shows what reached the preference store, as opposed to
 * what was merely in memory.
 */
#include "data/data_manager.h"
#include "platform/sdk/sandbox/sandboxes.h"
#include "services/game_services/gpgs_manager.h"
#include "shell/localized.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using Transfer = GPGS_Manager::SaveGameType;

class GameServicesTest : public GameTest {
protected:
    void Request(Transfer type) {
        GPGS_Manager::Instance().OpenSavedGame(GPGS_Manager::kSlot, type, true, LoadingType::Circle);
        game->Settle();
    }

    void SignIn() {
        GPGS_Manager::Instance().LoginGPGS();
        Play({"tap sandbox_accept"});
    }

    // Contains compares whole texts, so a notice with an error number behind it does not pass for
    // the bare one. The closing back takes the notice away, so that a following call cannot find
    // the old one.
    void ExpectNotice(const std::string& text) {
        EXPECT_THAT(VisibleTexts(), Contains(text));
        EXPECT_FALSE(Loading::Instance().IsShown());
        Play({"back"});
    }
};

TEST_F(GameServicesTest, TheCloudSlotComesBackOnAnEmptyStore) {
    LaunchOnMap(3, {{"MyGold", "4321"}, {"MyItem1", "7"}, {"addfreechk", "True"}});
    for (const int stage : {1, 2, 3}) {
        // The stages get 3, 2 and 1, so that data restored to the wrong stage would show.
        GameData::SSD_Save(stage, {.BestStartCnt = 4 - stage});
    }
    Request(Transfer::Save);
    Play({"tap sandbox_accept"});
    ExpectNotice(TextOf(192));
    const std::string saved = DataManager::Serialize(PlayerData());

    SecurityPlayerPrefs::DeleteAll();
    SecurityPlayerPrefs::Save();
    LaunchOnMap(0);
    ASSERT_EQ(PlayerData().MyGold, 0);
    // The answer comes late and then a second time. ExpectNotice closes one notice, so a second
    // one raised by the repeated answer would still be open when the dialogs are compared below.
    CurrentSandboxes().gameServices.misbehaviour = {.answerAfterSteps = 90, .answerTwice = true};
    Request(Transfer::Load);
    ExpectNotice(TextOf(195));
    EXPECT_EQ(Open(), Dialogs{});
    // The map must already show the loaded progress, without a new launch.
    EXPECT_EQ(Map().TotalnowStage, 3);

    // What the load put in memory must have been stored too, or it would be gone after this
    // launch.
    Launch();
    EXPECT_EQ(DataManager::Serialize(PlayerData()), saved);
    EXPECT_EQ(PlayerData().MyGold, 4321);
    for (const int stage : {1, 2, 3}) {
        EXPECT_EQ(GameData::SSD_GetData(stage).BestStartCnt, 4 - stage);
    }
}

TEST_F(GameServicesTest, ACorruptSlotOrAFailingServiceChangesNothing) {
    LaunchOnMap(3, {{"MyGold", "4321"}});
    SignIn();
    const std::string before = DataManager::Serialize(PlayerData());
    // The slots range from no JSON at all, through a save cut in half, to well-formed records with
    // one bad value: negative gold, a string among the numbers of a list, and a number with a
    // letter behind it.
    for (const std::string& slot : std::vector<std::string>{"", "null", "{}", before.substr(0, before.size() / 2),
                                                            R"({"MyGold":-1,"CurrentStage":2})",
                                                            R"({"MyGold":1,"CurrentStage":2,"MyItemCnt":[1,"2",3]})",
                                                            R"({"MyGold":1,"CurrentStage":2,"BestStartData":"3x"})"}) {
        SCOPED_TRACE(slot);
        // Writes the slot directly through the service, since GPGS_Manager would store a sound
        // save there.
        CurrentSdks().gameServices.WriteSlot(GPGS_Manager::kSlot, {slot, "", 0}, [](bool) {});
        Request(Transfer::Load);
        ExpectNotice(TextOf(196) + "1022");
    }
    CurrentSandboxes().gameServices.misbehaviour.fail = true;
    Request(Transfer::Load);
    // A failing service gives the bare text, while an unreadable slot adds 1022 to it.
    ExpectNotice(TextOf(196));
    Request(Transfer::Save);
    ExpectNotice(TextOf(193) + "1011");
    Launch();
    EXPECT_EQ(DataManager::Serialize(PlayerData()), before);
}

TEST_F(GameServicesTest, TheDialogSignsInBeforeItShowsARecord) {
    LaunchOnMap(3);
    // The back closes the sign-in sheet and leaves the dialog beneath it open, still signed out.
    Play({"tap game_center", "tap leaderboard", "back"});
    EXPECT_EQ(Open(), Dialogs{Popup::GameCenter});
    EXPECT_FALSE(PlayerData().LoginChk);

    Play({"tap leaderboard", "tap sandbox_accept"});
    EXPECT_THAT(VisibleTexts(), Contains("Best score"));

    // The account is still signed in, though the save has forgotten it.
    PlayerData().Set(PlayerData().LoginChk, false);
    // The cancel closes the leaderboard. The achievements then open without a sign-in sheet, and
    // on the way LoginChk is set again.
    Play({"tap sandbox_cancel", "tap achievement"});
    EXPECT_THAT(VisibleTexts(), Contains("Reach stage 10"));
    EXPECT_TRUE(PlayerData().LoginChk);

    Play({"tap sandbox_accept", "tap logout"});
    EXPECT_FALSE(PlayerData().LoginChk);
    EXPECT_FALSE(GPGS_Manager::GetIDGPGS());
}

TEST_F(GameServicesTest, ALadderIsClimbedOneRungAtATimeAndOnlySignedIn) {
    LaunchOnMap(3);
    GameManager::Instance().GPGS_AchivenmentCompare(AchievementType::Combo, 99);
    EXPECT_EQ(PlayerData().AcvComboIndex, 0);
    SignIn();
    // Pairs of a reported combo and the rungs held afterwards. A combo of 4 earns the first rung
    // and repeating it earns no more, whereas 99 is enough for the rest but still climbs a single
    // rung per call, until the fifth, where it stops.
    for (const auto& [combo, rungs] : {std::pair{3, 0}, {4, 1}, {4, 1}, {99, 2}, {99, 3}, {99, 4}, {99, 5}, {99, 5}}) {
        GameManager::Instance().GPGS_AchivenmentCompare(AchievementType::Combo, combo);
        EXPECT_EQ(PlayerData().AcvComboIndex, rungs);
    }
}

TEST_F(GameServicesTest, AClearedStageReachesTheLaddersAndTheLeaderboards) {
    LaunchOnMap(12, {{"MyStar", "30"}, {"BankGold", "1000000"}});
    Play({"stage 11"});
    MatchManager::Instance().GameScore = 23456;
    Play({"dialog 18"});
    EXPECT_EQ(PlayerData().AcvStarIndex + PlayerData().AcvScoreIndex, 0) << "signed out";
    EXPECT_EQ(PlayerData().MyBestScore, 0) << "signed out";

    SignIn();
    Play({"stage 12"});
    MatchManager::Instance().GameScore = 23456;
    Play({"dialog 18"});
    EXPECT_EQ(PlayerData().AcvStarIndex + PlayerData().AcvScoreIndex, 2);
    // Only the frontier stage counts as progress.
    EXPECT_EQ(PlayerData().AcvStageIndex, 0);
    Play({"stage 13", "dialog 18"});
    EXPECT_EQ(PlayerData().AcvStageIndex, 1);
    // Stage 13 ended without a score being set for it, and the best score of stage 12 stands.
    EXPECT_EQ(PlayerData().MyBestScore, 23456);
    GPGS_Manager::ShowLeaderboardUI();
    EXPECT_THAT(VisibleTexts(), IsSupersetOf({"23,456", "13"}));
}

} // namespace
} // namespace vessimor
