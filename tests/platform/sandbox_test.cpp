/*
 * Calls the sandboxed store, mediation, game services, analytics and device through CurrentSdks(),
 * as a caller would. The temporary home folder outlives each Devices, so Restart() stands for a
 * new start of the program that finds its saved files. Answers come on later steps: a test makes
 * its requests, closes the dialog on the fake screen where there is one, and runs Settle() before
 * it looks at the result.
 */
#include "platform/devices.h"
#include "platform/files.h"
#include "support/fake_presenter.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace vessimor {
namespace {

using testing::ElementsAre;

class SandboxTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    void Restart() {
        // The old devices are gone before the new ones are built on the same home folder. The
        // presenter is installed after them, so screen has to be taken again at every restart.
        devices.reset();
        devices.emplace(DeviceOptions{.home = home.Path(), .language = "de_AT"});
        screen = &FakePresenter::Install();
    }

    void Settle() {
        // Three steps are enough for a well-behaved answer, but fewer than the five that the late
        // mediation answer takes.
        for (int step = 0; step < 3; ++step) {
            devices->EndStep(0);
        }
    }

    // Has to follow every Restart(), since the new store knows neither products nor callbacks.
    // delivered and refusals belong to the fixture and keep counting across restarts.
    void OpenStore() {
        CurrentSdks().store.Initialize(
            {{"gold", "0.99", "Gold"}},
            {[](bool) {}, [this](const Store::Purchase& paid) { delivered.push_back(paid.transactionId); },
             [this](const std::string&, const std::string&) { ++refusals; }});
        Settle();
    }

    TempFolder home;
    std::optional<Devices> devices;
    FakePresenter* screen = nullptr;
    std::vector<std::string> delivered;
    int refusals = 0;
};

TEST_F(SandboxTest, APurchaseComesBackAtEveryStartUntilItIsConfirmed) {
    OpenStore();
    // The first dialog is declined and gives the one refusal; the second is accepted and gives the
    // one delivery.
    for (const bool accepted : {false, true}) {
        CurrentSdks().store.Buy("gold");
        screen->Close(accepted);
        Settle();
    }
    EXPECT_EQ(refusals, 1);
    ASSERT_EQ(delivered.size(), 1u);
    const std::string id = delivered[0];

    Restart();
    // Opening the store delivers the unconfirmed purchase a second time. Once it is confirmed, the
    // next start adds nothing, so the id is there twice and not three times.
    OpenStore();
    CurrentSdks().store.Confirm(id);
    Restart();
    OpenStore();
    EXPECT_THAT(delivered, ElementsAre(id, id));
}

TEST_F(SandboxTest, AnswersComeOnALaterFrameAndCanBeLateOrDoubled) {
    int answers = 0;
    CurrentSdks().mediation.Start({}, [&] { ++answers; });
    devices->EndStep(0);
    EXPECT_EQ(answers, 0);
    // Set after the first request, which still answers once within four steps. The second waits
    // five steps: the first Settle() leaves answers at 1, the next passes the fifth step and adds
    // 10 twice, giving 21.
    CurrentSandboxes().mediation.misbehaviour = {.answerAfterSteps = 5, .answerTwice = true};
    CurrentSdks().mediation.Start({}, [&] { answers += 10; });
    Settle();
    EXPECT_EQ(answers, 1);
    Settle();
    EXPECT_EQ(answers, 21);
}

TEST_F(SandboxTest, TheProfileNeedsASignInAndKeepsItsSlotAndBestScore) {
    std::vector<bool> outcomes;
    const auto note = [&](bool succeeded) { outcomes.push_back(succeeded); };
    // Nobody is signed in yet, so this write reports false. Closing the dialog with true completes
    // the sign-in that the later calls rely on.
    CurrentSdks().gameServices.WriteSlot("slot", {"early", ""}, note);
    CurrentSdks().gameServices.SignIn([](bool, const std::string&) {});
    screen->Close(true);
    CurrentSdks().gameServices.WriteSlot("slot", {"progress", ""}, note);
    CurrentSdks().gameServices.ReportScore("best", 900, note);
    // A lower score is still reported as a success, but the best one stays: the leaderboard shows
    // 900 below.
    CurrentSdks().gameServices.ReportScore("best", 400, note);
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(false, true, true, true));

    Restart();
    std::optional<std::string> slot;
    // There is no new SignIn after the restart, so the sign-in has to be remembered along with the
    // slot and the score.
    CurrentSdks().gameServices.ReadSlot("slot", [&](auto bytes) { slot = bytes; });
    CurrentSdks().gameServices.ShowLeaderboards("");
    Settle();
    EXPECT_EQ(slot, "progress");
    EXPECT_EQ(screen->sheet.value().rows.at(0).value, "900");
}

TEST_F(SandboxTest, TheAnalyticsFileKeepsItsNewestWholeLinesWithinItsCap) {
    // Each line is over 10,000 bytes long, so the events come to more than 800,000 bytes.
    for (int number = 0; number < 80; ++number) {
        CurrentSdks().analytics.LogEvent("event", {{"filler", std::string(10'000, 'x')}, {"number", number}});
    }
    const std::string text = ReadFile(home.Path("analytics.jsonl")).value();
    EXPECT_LE(text.size(), AnalyticsSandbox::kMostBytes);
    // The start shows that older text was cut at a line boundary, the end that event 79, the last
    // one logged, is complete. The file is read without a Settle(), so LogEvent has to write
    // before it returns.
    EXPECT_TRUE(text.starts_with("{\"time\"") && text.ends_with("\"number\":79}}\n"));
}

TEST_F(SandboxTest, TheDeviceKeepsItsIdAndHandsOnOnlySafeAddresses) {
    const std::string id = CurrentSdks().device.DeviceId();
    Restart();
    DesktopDevice& device = CurrentSandboxes().device;
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(device.DeviceId(), id);
    // Derived from the region in the fixture's language, "de_AT".
    EXPECT_EQ(device.Country(), "AUT");
    // A local file, a text that a launched program would take for an option, and an empty address:
    // none may lead to a command.
    for (const char* address : {"file:///etc/passwd", "--help", ""}) {
        device.OpenUrl(address);
    }
    EXPECT_TRUE(device.LastCommand().empty());
    device.WriteMail("help@example.org", "a&attach=b", "");
    // The & and = of the subject are percent-encoded, or they would begin a further field of the
    // mail address.
    EXPECT_THAT(device.LastCommand(), ElementsAre("xdg-open", "mailto:help@example.org?subject=a%26attach%3Db&body="));
}

} // namespace
} // namespace vessimor
