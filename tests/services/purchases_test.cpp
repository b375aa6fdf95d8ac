/*
 * Buys products in the store sandbox and checks that a payment is granted exactly once, whatever
 * comes between payment, grant and confirmation. The sandbox keeps a payment as unconfirmed until
 * the game has confirmed it, and a launch picks up what is still unconfirmed. The tests therefore
 * delay or double the store's answer, or keep the goods from being stored, then launch again and
 * compare the whole result with the product's row in kGoods.
 */
#include "platform/current.h"
#include "platform/sdk/sandbox/sandboxes.h"
#include "platform/storage/preference_store.h"
#include "services/game_services/gpgs_manager.h"
#include "services/sheets/sandbox_sheets.h"
#include "services/store/in_app_purchaser.h"
#include "support/game_test.h"

#include <csignal>
#include <sys/resource.h>

namespace vessimor {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kBankGold = 5000;

struct Goods {
    const char* product;
    int gold;
    int items = 0; // of each paid item and each booster
    bool removesAds = false;
};

// The expected outcome of buying each product on a fresh save. The gold_bank row pays what SetUp
// put in the bank, so it has to follow kBankGold.
constexpr auto kGoods = std::to_array<Goods>({
    {"gold_2000", 2000},
    {"gold_10000", 10000},
    {"gold_30000", 30000},
    {"gold_70000", 70000},
    {"gold_200000", 200000},
    {"gold_500000", 500000},
    {"gold_bank", kBankGold},
    {"ads_3300", 0, 0, true},
    {"starter_package", 6000, 2, true},
    {"package1set", 12000, 3, true},
    {"package2set", 28000, 6, true},
    {"package3set", 60000, 12, true},
    {"package4set", 110000, 20, true},
    {"package5set", 190000, 32, true},
    {"package6set", 320000, 50, true},
});

// While it lives the preference store cannot be written, though the sandboxes' small files can.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        // Lowers just the soft limit. The hard limit stays as it was, because an ordinary process
        // could not raise it again in the destructor.
        const rlimit limit{1024, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        // The limit goes up before the old signal handler returns; in the other order a write in
        // between could still end the process.
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    rlimit m_Before{};
    // By default SIGXFSZ kills a process that writes past the limit; ignored, it lets the write
    // fail with an error. As a member initializer this runs before the constructor's body lowers
    // the limit.
    void (*m_Handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PurchaseTest : public GameTest {
protected:
    void SetUp() override { LaunchOnMap(3, {{"BankGold", std::to_string(kBankGold)}}); }

    static StoreSandbox& Shop() { return CurrentSandboxes().store; }

    // Returns without waiting for the goods, so a test can step in between payment and grant.
    void Pay(const std::string& product) {
        InAppPurchaser::Instance().BuyProductID(product);
        game->Do("tap sandbox_accept");
    }

    // Compares exact amounts. As the save starts without gold or paid items, a second grant of
    // gold_2000 would show as 4000.
    void ExpectGranted(const Goods& goods) {
        game->Wait(1);
        const GameData& data = PlayerData();
        const std::string_view product = goods.product;
        EXPECT_EQ(data.MyGold, goods.gold);
        EXPECT_THAT(data.MyItemCnt, testing::Each(goods.items));
        EXPECT_THAT(data.MyBoosterItemCnt, testing::Each(GameData::kFirstBoosters + goods.items));
        EXPECT_EQ(data.AdsFreeChk, goods.removesAds);
        EXPECT_EQ(data.BuyPackage1, product == "starter_package");
        EXPECT_EQ(data.BankGold, product == "gold_bank" ? 0 : kBankGold);
        EXPECT_THAT(Shop().Unconfirmed(), IsEmpty());
        EXPECT_FALSE(Loading::Instance().IsShown());
    }
};

class EachProduct : public PurchaseTest, public testing::WithParamInterface<Goods> {};

TEST_P(EachProduct, IsGrantedOnceThoughReportedTwice) {
    Shop().misbehaviour.answerTwice = true;
    Pay(GetParam().product);
    ExpectGranted(GetParam());
    Launch();
    ExpectGranted(GetParam());
}

TEST_P(EachProduct, IsGrantedAfterAKillBetweenPaymentAndGrant) {
    // The delay is long enough for the launch below to come before the store's answer.
    Shop().misbehaviour.answerAfterSteps = 1000;
    Pay(GetParam().product);
    ASSERT_THAT(Shop().Unconfirmed(), SizeIs(1));
    ASSERT_TRUE(PlayerData().MyGold == 0 && !PlayerData().AdsFreeChk);
    // The first launch grants what the store still holds as unconfirmed; the second must find
    // nothing left to grant.
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        ExpectGranted(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Store, EachProduct, testing::ValuesIn(kGoods),
                         [](const auto& row) { return row.param.product; });

TEST_F(PurchaseTest, AKillBetweenGrantAndConfirmationGrantsNoMore) {
    Shop().misbehaviour.answerAfterSteps = 30;
    Pay("gold_2000");
    // Stops as soon as the gold is there, while the store still waits for its confirmation. The
    // next launch meets the payment again and has to recognise it as granted.
    game->WaitUntil([] { return PlayerData().MyGold > 0; });
    ASSERT_THAT(Shop().Unconfirmed(), SizeIs(1));
    Launch();
    ExpectGranted(kGoods[0]);
}

TEST_F(PurchaseTest, GoodsThatCouldNotBeStoredAreNotConfirmed) {
    {
        const FullDisk full;
        Pay("gold_2000");
        game->Wait(1);
        ASSERT_TRUE(CurrentPreferences().HasUncommittedChanges());
        EXPECT_THAT(Shop().Unconfirmed(), SizeIs(1));
        // The game has to go while the disk is still full. If it outlived the block, its
        // uncommitted goods could yet be stored, and the launch below would no longer prove that
        // the unconfirmed payment brings them back.
        game.reset();
    }
    Launch();
    ExpectGranted(kGoods[0]);
}

TEST_F(PurchaseTest, ACancelledOrUnknownPurchaseGrantsNothingAndBlocksNothing) {
    InAppPurchaser& purchaser = InAppPurchaser::Instance();
    EXPECT_EQ(purchaser.LocalePrice(ProductKind::package_8), "null");
    purchaser.BuyProduct(ProductKind::package_8);
    EXPECT_FALSE(SandboxSheets::IsSheetOpen());

    purchaser.BuyProduct(ProductKind::gold_2);
    // Asked for while the sheet of gold_2 is open. A single cancel must leave no sheet behind, so
    // this second request may not wait its turn.
    purchaser.BuyProduct(ProductKind::gold_3);
    Play({"tap sandbox_cancel"});
    EXPECT_FALSE(SandboxSheets::IsSheetOpen());
    Pay("gold_2000");
    ExpectGranted(kGoods[0]);
}

TEST_F(PurchaseTest, TheOfferClosesAndTheGoodsReachTheCloudSlot) {
    Play({"dialog 7"});
    Pay("ads_3300");
    // Pay accepted the purchase; this second accept answers the sign-in that saving to the cloud
    // slot asks for.
    Play({"wait 1", "tap sandbox_accept", "wait 1"});
    EXPECT_EQ(Open(), Dialogs{});
    EXPECT_THAT(CurrentSandboxes().host.Read(GameServicesSandbox::SlotFile(GPGS_Manager::kSlot)).value(),
                testing::HasSubstr(R"("AdsFreeChk":true)"));
}

} // namespace
} // namespace vessimor
