#include "platform/network/network.h"
#include "shell/startup/network_time.h"
#include "support/game_test.h"

namespace vessimor {
namespace {

// Answers the time query with the given bytes, and never finishes a download.
class SlowNetwork : public Network {
public:
    std::optional<std::string> QueryUdp(const std::string&, int, std::string_view, int) override {
        ++queries;
        return answer;
    }
    std::unique_ptr<Download> StartDownload(const std::string&, std::size_t) override {
        struct Stalled : Download {
            std::optional<HttpResult> Poll() override { return std::nullopt; }
            float Progress() const override { return 0; }
        };
        return std::make_unique<Stalled>();
    }
    HttpResult PostForm(const std::string&, std::string_view, int) override { return {"offline"}; }

    std::optional<std::string> answer;
    int queries = 0;
};

std::string AnswerFor(DateTime time) {
    const auto seconds = static_cast<std::uint64_t>(time.SecondsSince(DateTime(1900, 1, 1)));
    std::string packet(48, '\0');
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
        EXPECT_NEAR(GetNetworkTime().SecondsSince(expected), 61, 2);
        EXPECT_EQ(network->queries, 1);
    }
}

TEST_F(Startup, NothingWaitsForTheStageBundle) {
    options.network = std::make_shared<SlowNetwork>();
    options.settingsFile = home.Write("settings.toml", "[stage_bundle]\nurl = \"https://localhost/stages.zip\"\n");
    Launch();
    EXPECT_EQ(Open(), Dialogs{Popup::Mission});
    EXPECT_LT(game->GetWorld().Time(), 2);
}

TEST_F(Startup, TheDevicesLanguageIsTakenOnTheFirstLaunchOnly) {
    options.language = "de";
    Launch();
    EXPECT_THAT(VisibleTexts(), testing::Contains("Ziele"));
    options.language = "fr";
    LaunchOnMap(3);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Spielen"));
}

} // namespace

} // namespace vessimor
