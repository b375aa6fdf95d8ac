/*
 * Runs the game's server client against a real HTTPS server on another thread, and checks what is
 * sent, what is paid out and what a failed exchange leaves behind. A test queues the answers with
 * Expect, calls the client and reads the requests back with Heard; Serve takes one answer from the
 * queue per request. The mutex guards the queue and the requests, which both threads use. Most
 * answers are sealed with the secret that Connect also gives the client, and a launch starts from
 * 1000 gold, which the expected sums build on.
 */
#include "data/data_manager.h"
#include "data/json/json_record.h"
#include "platform/crypto/crypto.h"
#include "platform/network/network.h"
#include "platform/settings.h"
#include "scene/input/input.h"
#include "services/native_brige.h"
#include "services/server/encrypt.h"
#include "services/server/net_work_manager.h"
#include "services/server/quib_crypt.h"
#include "shell/localized.h"
#include "shell/popup/loading.h"
#include "support/game_test.h"
#include "support/https_server.h"

#include <future>

namespace vessimor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSecret = "0123456789";
constexpr const char* kSuccess = R"({"success":true})";
constexpr const char* kGoodCoupon = R"({"success":true,"detail":0,"item":"500"})";

std::string Sealed(std::string_view json) {
    return QuibCrypt::AESEncrypt256(json, kSecret, 32);
}

class ServerTest : public GameTest {
protected:
    struct Request {
        std::string function;
        std::string json;
        std::string length;
    };

    void SetUp() override { Connect(server.Certificate()); }
    // Frees handlers that still wait in Serve. This has to happen before the members are
    // destroyed, since the server cannot finish while a handler is blocked.
    void TearDown() override { release.set_value(); }

    // Launches anew with a client that trusts the given certificate. The network is chosen before
    // the launch because the game takes it from the options.
    void Connect(const std::string& trusted) {
        options.network = MakeSystemNetwork(trusted);
        LaunchOnMap(3, {{"MyGold", "1000"}, {"uuid", "me"}});
        CurrentSettings().Set("platform_server.url", server.Url());
        CurrentSettings().Set("platform_cipher.shared_secret", kSecret);
    }

    // The bodies of the next answers. When they run out the server falls silent.
    void Expect(std::deque<std::string> bodies) {
        // Forgets the earlier requests as well, so Heard counts from the latest Expect.
        const std::scoped_lock lock(mutex);
        answers = std::move(bodies);
        requests.clear();
    }

    std::vector<Request> Heard() {
        const std::scoped_lock lock(mutex);
        return requests;
    }

    // Runs on a thread of the server. It takes the form apart, opens its data with the shared
    // secret and records the request before answering, so even a request that gets no answer is
    // heard.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        std::smatch form;
        const std::regex shape("serviceName=Nuvashi&function=(\\w+)&data=([^&]+)&length=(\\d+)");
        ASSERT_TRUE(std::regex_match(request.body, form, shape)) << request.body;
        const std::string padded = QuibCrypt::AESDecrypt256(form.str(2), kSecret, 32);
        // The cipher fills the last block with zeros, so the JSON ends at the first of them.
        requests.push_back({form[1], padded.substr(0, padded.find('\0')), form[3]});
        if (answers.empty()) {
            // The lock must be given up before the wait: otherwise Heard and Expect would block
            // the test, which could then never reach the TearDown that ends the wait.
            lock.unlock();
            released.wait();
            return;
        }
        response.set_content(answers.front(), "text/plain");
        answers.pop_front();
    }

    void ExpectNotice(const std::string& text) {
        game->Settle();
        EXPECT_THAT(VisibleTexts(), Contains(text));
        Play({"back"});
    }

    static NetWorkManager& Client() { return NetWorkManager::Instance(); }

    std::mutex mutex;
    std::deque<std::string> answers;
    std::vector<Request> requests;
    std::promise<void> release;
    // Shared, because several handlers may be waiting at once.
    std::shared_future<void> released = release.get_future();
    // Declared last so that it starts after everything Serve uses exists, and stops before any of
    // that is destroyed.
    HttpsServer server{
        [this](httplib::Server& routes) { routes.Post("/", std::bind_front(&ServerTest::Serve, this)); }};
};

TEST_F(ServerTest, OnlyDeletedMailWithASoundAmountIsPaid) {
    // Mails c, d and e have no payable amount: no number, a negative one, and one that would
    // overflow the gold. No deletion is asked for them. The four answers after the list thus
    // belong to a, b, f and g, of which b is refused and f gets garbage, leaving 1000 + 100 + 50.
    Expect({Sealed(R"({"result":[{"mailId":"a","item":"100"},{"mailId":"b","item":"200"},{"mailId":"c","item":"x"},
                {"mailId":"d","item":"-5"},{"mailId":"e","item":"2147483647"},{"mailId":"f","item":"7"},
                {"mailId":"g","item":"50"}]})"),
            Sealed(kSuccess), Sealed(R"({"success":false})"), "garbage", Sealed(kSuccess)});
    Client().requestGetMailList();
    EXPECT_EQ(PlayerData().MyGold, 1150);
    std::vector<std::string> heard;
    for (const Request& request : Heard()) {
        heard.push_back(request.function + request.json);
    }
    EXPECT_THAT(heard, ElementsAre(R"(getMailList{"userId":"me","listCount":10,"page":1})",
                                   R"(deleteMail{"mailId":"a"})", R"(deleteMail{"mailId":"b"})",
                                   R"(deleteMail{"mailId":"f"})", R"(deleteMail{"mailId":"g"})"));

    Expect({Sealed(kSuccess)});
    Client().requestSendMail();
    EXPECT_EQ(Heard().at(0).function, "sendMail");
    // The item is itself JSON text inside a string, so it is compared as a string after the outer
    // parse.
    EXPECT_EQ(ParseJson(Heard().at(0).json)["item"], R"({"type":3,"grade":0,"value":100000})");
}

TEST_F(ServerTest, ACouponPaysOnlyWithSuccess) {
    std::vector<int> refusals;
    Client().OnCouponRefused.Subscribe(Client(), [&](int text) { refusals.push_back(text); });
    // Details 1, 2 and 3 each bring their own refusal, the second even beside a success. Detail 4,
    // a missing success and an amount too large for an int neither pay nor report a refusal. Only
    // the last answer adds its 500.
    for (const char* answer : {R"({"detail":1})", R"({"success":true,"detail":2,"item":"9"})", R"({"detail":3})",
                               R"({"detail":4})", R"({"success":false,"detail":0,"item":"9"})",
                               R"({"success":true,"detail":0,"item":"99999999999"})", kGoodCoupon}) {
        Expect({Sealed(answer)});
        Client().Req_confirmCoupon("쿠폰");
    }
    EXPECT_THAT(refusals, ElementsAre(183, 189, 182));
    EXPECT_EQ(PlayerData().MyGold, 1500);
    EXPECT_EQ(Heard().at(0).json, R"({"coupon":"쿠폰","userId":"me"})");
    // The length counts characters, not bytes: the two Korean letters take three bytes each in
    // UTF-8, which would make 33.
    EXPECT_EQ(Heard().at(0).length, "29");
}

TEST_F(ServerTest, TheOptionsShowARefusalAndCloseOnAGoodCoupon) {
    Play({"dialog 1"});
    Expect({Sealed(R"({"detail":2})"), Sealed(kGoodCoupon)});
    const auto type = [this](const std::string& code) {
        Play({"tap coupon"});
        CurrentInput().Queue({.type = InputEvent::Type::Text, .text = code});
    };
    // Nothing has been typed yet. The refusal comes without a request, which is why "fresh" is the
    // second request heard below, not the third.
    Play({"tap redeem"});
    EXPECT_THAT(VisibleTexts(), Contains(TextOf(181)));
    type("used");
    Play({"tap redeem"});
    EXPECT_THAT(VisibleTexts(), Contains(TextOf(189)));
    type("fresh");
    Play({"key Return"});
    EXPECT_THAT(Heard().at(1).json, testing::HasSubstr(R"("coupon":"fresh")"));
    EXPECT_EQ(Open(), Dialogs{});
    EXPECT_THAT(VisibleTexts(), Contains("1,500"));
}

TEST_F(ServerTest, ABackupComesBackAndADamagedOneChangesNothing) {
    Expect({Sealed(kSuccess)});
    Client().Req_userDataBackup(DataManager::Serialize(PlayerData()));
    ExpectNotice(TextOf(192));
    const std::string backup = ParseJson(Heard().at(0).json)["data"];
    // A different amount from the one backed up, so that a restore can be told from no change.
    PlayerData().Set(PlayerData().MyGold, 5);

    const auto restore = [this](const std::string& detail) {
        Expect({Sealed(Json{{"success", true}, {"detail", detail}}.dump())});
        Client().Req_userDataRestore("other");
    };
    // Nothing at all; a backup without its first 18 bytes (24 characters of Base64), which leaves
    // no whole blocks; and one that deciphers properly but holds an empty record.
    for (const std::string& damaged : {std::string(), backup.substr(24), ToBase64(*Encrypt::EncryptByteArray("{}"))}) {
        restore(damaged);
        ExpectNotice(TextOf(196) + "1023");
        EXPECT_EQ(PlayerData().MyGold, 5);
        EXPECT_EQ(Native_Brige::GetUUID(), "me");
    }
    restore(backup);
    ExpectNotice(TextOf(195));
    EXPECT_EQ(PlayerData().MyGold, 1000);
    // A successful restore also takes over the user id it was asked for.
    EXPECT_EQ(Native_Brige::GetUUID(), "other");
}

TEST_F(ServerTest, NoBackupIsSentWithoutAUserId) {
    // With this set the client has no user id to send, so it gives up with 1013 before anything
    // reaches the server.
    Native_Brige::isEditor = true;
    Client().Req_userDataBackup(DataManager::Serialize(PlayerData()));
    ExpectNotice(TextOf(193) + "1013");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ServerTest, AFailedExchangeGrantsNothingAndHidesTheOverlay) {
    const auto expectFailure = [this](std::deque<std::string> bodies) {
        Expect(std::move(bodies));
        // Shown by hand first, so that finding it hidden afterwards proves that the failure path
        // hid it.
        Loading::Instance().SetShow(true);
        Client().Req_confirmCoupon("code");
        EXPECT_FALSE(Loading::Instance().IsShown());
        EXPECT_EQ(PlayerData().MyGold, 1000);
    };
    // The bodies fail at different points: a good coupon sealed with the wrong key, sealed but
    // unfinished JSON, a good coupon not sealed at all, Base64 of just three bytes, and an empty
    // body.
    for (const std::string& body : {QuibCrypt::AESEncrypt256(kGoodCoupon, "another key", 32), Sealed("[1"),
                                    std::string(kGoodCoupon), std::string("AAAA"), std::string()}) {
        expectFailure({body});
    }
    CurrentSettings().Set("platform_server.timeout_ms", 200);
    // Without answers the server stays silent, and the short timeout ends the exchange.
    expectFailure({});

    // No handler of those requests is left to pay this one again.
    CurrentSettings().Set("platform_server.timeout_ms", 30000);
    Expect({Sealed(kGoodCoupon)});
    Client().Req_confirmCoupon("code");
    EXPECT_EQ(PlayerData().MyGold, 1500);

    const HttpsServer stranger([](httplib::Server&) {});
    // The client now trusts another server's certificate, so the connection fails before a request
    // is sent, and the coupon waiting in the queue is not heard of.
    Connect(stranger.Certificate());
    expectFailure({Sealed(kGoodCoupon)});
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
} // namespace vessimor
