/*
 * Launches the game over a network whose replies the test sets, to check the clock, the downloaded
 * stages and the language. SlowNetwork is handed over through options before a launch; its answer
 * and bundle decide what the game receives, and queries counts how often the time was asked for.
 * AnswerFor and BundleOf build those replies.
 */
#include "data/data_manager.h"
#include "platform/files.h"
#include "platform/network/network.h"
#include "shell/startup/network_time.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

// Answers the time query with the given bytes. A download brings the bundle at once, or never finishes without one.
class SlowNetwork : public Network {
public:
    std::optional<std::string> QueryUdp(const std::string&, int, std::string_view, int) override {
        ++queries;
        return answer;
    }
    std::unique_ptr<Download> StartDownload(const std::string&, std::size_t) override {
        struct Waiting : Download {
            std::optional<HttpResult> Poll() override {
                return body ? std::optional<HttpResult>({"", *body}) : std::nullopt;
            }
            float Progress() const override { return body ? 1 : 0; }
            std::optional<std::string> body;
        };
        auto download = std::make_unique<Waiting>();
        // The body is taken when the download starts, so a bundle set later reaches the next
        // download and not this one.
        download->body = bundle;
        return download;
    }
    HttpResult PostForm(const std::string&, std::string_view, int) override { return {"offline"}; }

    std::optional<std::string> answer;
    std::optional<std::string> bundle;
    int queries = 0;
};

// A bundle of one stage, as the content server would send it.
std::string BundleOf(const TempFolder& folder, int stage, const Stage& record) {
    const std::string name = std::to_string(stage) + ".txt";
    folder.Write(name, DataManager::SaveToString(record));
    // CMake packs the file from inside the folder, so the archive holds a bare name such as 1.txt
    // with no path before it.
    const std::string command =
        fmt::format("{0} -E chdir {1} {0} -E tar cf bundle.zip --format=zip {2}", CMAKE_COMMAND, folder.Path(), name);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(folder.Path("bundle.zip")).value();
}

std::string AnswerFor(DateTime time) {
    const auto seconds = static_cast<std::uint64_t>(time.SecondsSince(DateTime(1900, 1, 1)));
    std::string packet(48, '\0');
    // The seconds since 1900 go into bytes 40 to 43, highest first. Only the low 32 bits fit, so a
    // date after February 2036, such as the one in 2040, starts again from a small number, and the
    // reader has to tell the new era from the old.
    for (int byte = 0; byte < 4; ++byte) {
        packet.at(43 - byte) = static_cast<char>(seconds >> (8 * byte));
    }
    return packet;
}

using Startup = GameTest;

TEST_F(Startup, OnlyAFullAnswerSetsTheDayAndTheServerIsAskedOnce) {
    const DateTime device(2027, 1, 5, 8);
    const DateTime served(2027, 6, 20, 14);
    const DateTime nextEra(2040, 3, 9, 14);
    const std::vector<std::pair<std::optional<std::string>, DateTime>> cases{
        {AnswerFor(served), served},     {AnswerFor(nextEra), nextEra}, {AnswerFor(served).substr(0, 47), device},
        {std::string(48, '\0'), device}, {std::nullopt, device},
    };
    for (const auto& [answer, expected] : cases) {
        const auto network = std::make_shared<SlowNetwork>();
        network->answer = answer;
        options.network = network;
        LaunchOnMap(3);
        Play({"wait 60", "pause", "resume"});
        EXPECT_EQ(PlayerData().HotTimeDay, expected.Day());
        // 60 seconds are waited, and the launch and the other steps add about one more.
        EXPECT_NEAR(GetNetworkTime().SecondsSince(expected), 61, 2);
        // Coming back from the pause must not ask again.
        EXPECT_EQ(network->queries, 1);
    }
}

TEST_F(Startup, NothingWaitsForTheStageBundle) {
    // No bundle is set, so the download stays unfinished, and the first dialog must still open
    // within two seconds of game time.
    options.network = std::make_shared<SlowNetwork>();
    options.settingsFile = home.Write("settings.toml", "[stage_bundle]\nurl = \"https://localhost/stages.zip\"\n");
    Launch();
    EXPECT_EQ(Open(), Dialogs{Popup::Mission});
    EXPECT_LT(game->GetWorld().Time(), 2);
}

TEST_F(Startup, ABundledStageIsPlayedUnlessItCannotBeAndThenTheBuiltInOneIs) {
    const auto network = std::make_shared<SlowNetwork>();
    options.network = network;
    options.settingsFile = home.Write("settings.toml", "[stage_bundle]\nurl = \"https://localhost/stages.zip\"\n");
    Launch();
    const Stage builtIn = DataManager::LoadStage(1).value();
    Stage longer = builtIn;
    longer.limit_Move = builtIn.limit_Move + 7;
    Stage colourless = builtIn;
    // With no colour left to appear the stage cannot be played, so the built-in move count is
    // expected, and not the longer one bundled the round before.
    colourless.appearColor.fill(false);
    for (const auto& [bundled, moves] : {std::pair{longer, longer.limit_Move}, {colourless, builtIn.limit_Move}}) {
        const TempFolder server;
        network->bundle = BundleOf(server, 1, bundled);
        Launch();
        EXPECT_EQ(Open(), Dialogs{Popup::Mission});
        EXPECT_EQ(MatchManager::Instance().m_CSD.limit_Move, moves);
        EXPECT_EQ(MatchManager::Instance().m_CSD.appearColor, builtIn.appearColor);
    }
}

TEST_F(Startup, TheDevicesLanguageIsTakenOnTheFirstLaunchOnly) {
    options.language = "de";
    Launch();
    EXPECT_THAT(VisibleTexts(), testing::Contains("Ziele"));
    options.language = "fr";
    // German was kept from the first launch, so the map says Spielen although the device is now
    // set to French.
    LaunchOnMap(3);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Spielen"));
}

} // namespace

} // namespace vessimor
