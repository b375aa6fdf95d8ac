/*
 * Decides what the bank dialog shows and where the player goes from it. In a stage, Init saves a
 * random deposit and has BankAnim replay it from the old amount; elsewhere it shows the saved bank
 * with its button. Once the replay ends, BankClose either offers a full bank or goes on to the
 * result. Buying is split in the same way: PayOut moves the gold, and BuyBankResult afterwards
 * only plays the emptying and closes the dialog.
 */
#include "meta/shop/bank_pop.h"

#include "meta/economy.h"
#include "meta/missions/mission_pops.h"
#include "platform/random.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/animator.h"
#include "services/store/in_app_purchaser.h"
#include "shell/game_manager.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/ui_label.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int MinRandomCoin = 975;
constexpr int MaxRandomCoin = 2250;

constexpr int kDepositCoins = 5;
constexpr int kCoinSurplus = 10;
constexpr float kBeforeCoinsSeconds = 0.6F;
constexpr float kBetweenCoinsSeconds = 0.1F;
constexpr float kAfterCoinsSeconds = 0.9F;
constexpr float kClosingSeconds = 0.5F;

constexpr int kDrainSteps = 10;
constexpr float kDrainStepSeconds = 0.05F;
constexpr float kAfterDrainSeconds = 0.2F;

int BankGold() {
    // A saved amount out of range reads as 0 or MaxGold, so IsFull can test for equality and a
    // pay-out stays within the limit.
    return std::clamp(PlayerData().BankGold, 0, BankPop::MaxGold);
}

} // namespace

void BankAnim::InsetCoin(int currentCoin, int getCoin, Action onClosed) {
    CurrentCoin = currentCoin;
    SetCoinLabel(0);
    GetCoinLabel->SetText("+" + std::to_string(getCoin));
    StartRoutine(CoinInsertEvent(getCoin, std::move(onClosed)));
}

void BankAnim::SetCoinLabel(int addCoin) {
    // Counts for the view alone; the saved bank is not touched. Each coin calls this as it lands.
    CurrentCoin = std::min(CurrentCoin + addCoin, BankPop::MaxGold);
    const bool full = CurrentCoin == BankPop::MaxGold;
    m_Bank.Show(CurrentCoin);
    m_Bank.box->Play(full ? "Bank_Box_FullOn" : "Bank_Box_Shake");
    if (full) {
        // Has to follow Show, which writes the number into the same label.
        m_Bank.total->SetText("FULL");
    }
}

Routine BankAnim::CoinInsertEvent(int coinCount, Action onClosed) {
    // The surplus makes up for the rounding, so five coins are enough. A deposit of 975 gives 975
    // / 5 + 10 = 205 a coin: four full ones and a last one of 155.
    const int coinSize = coinCount / kDepositCoins + kCoinSurplus;
    co_await Seconds(kBeforeCoinsSeconds);
    const bool wasFull = CurrentCoin >= BankPop::MaxGold;
    // A bank that was full at the start takes no coins and goes straight to the shorter wait.
    for (int remaining = wasFull ? 0 : coinCount; remaining > 0;) {
        const int carried = std::min(remaining, coinSize);
        remaining -= carried;
        DropCoin(carried);
        GetCoinLabel->SetText(remaining > 0 ? "+" + std::to_string(remaining) : "");
        co_await Seconds(kBetweenCoinsSeconds);
    }
    // The last coin is still falling when the loop ends. This wait outlasts its fall, so it lands
    // before the view closes.
    co_await Seconds(wasFull ? kBeforeCoinsSeconds : kAfterCoinsSeconds);
    GetNode().Get<Animator>().Play("BankClose");
    co_await Seconds(kClosingSeconds);
    onClosed();
}

bool BankPop::IsFull() {
    return BankGold() == MaxGold;
}

int BankPop::PayOut() {
    // Read before the bank is cleared, as both the player's gold and the result depend on it.
    const int paid = BankGold();
    AddGold(paid);
    PlayerData().Set(PlayerData().BankGold, 0);
    return paid;
}

void BankPop::Init() {
    if (!GameManager::Instance().IsInStage()) {
        MainBankInit();
        return;
    }
    const int before = BankGold();
    const int deposit = RulesRandom().Range(MinRandomCoin, MaxRandomCoin);
    // Saved before the first coin falls. With 21,500 in the bank and a deposit of 1,000, 22,000 is
    // saved, while the view still drops the full 1,000 and stops its count at the limit.
    PlayerData().Set(PlayerData().BankGold, std::min(before + deposit, MaxGold));
    BankPopup->SetActive(false);
    bankAnim->GetNode().SetActive(true);
    bankAnim->InsetCoin(before, deposit, [this] { BankClose(); });
}

void BankPop::MainBankInit() const {
    bankAnim->GetNode().SetActive(false);
    BankPopup->SetActive(true);
    SetUi();
}

void BankPop::SetUi() const {
    m_Bank.Show(BankGold());
    const char* look = IsFull() ? "Bank_Box_Full" : "Bank_Box_Idle";
    m_Bank.box->Play(look);
    if (BoxButtonAnim) {
        BoxButtonAnim->Play(look);
    }
}

void BankPop::BankClose() {
    // The exchange runs only for a full bank, so a bank that is still filling does not use up the
    // offer. BuyBankResult clears the flag, and a bank that fills again is offered again.
    if (IsFull() && !std::exchange(FullPop, true)) {
        MainBankInit();
    } else {
        GoOnToResult();
    }
}

void BankPop::GoOnToResult() const {
    Popup_Manager::Instance().Popup_Pop(GetNode());
    if (GameManager::Instance().m_specialmissionchk) {
        CompleteMissionStep();
    } else {
        Popup_Manager::Instance().Popup_Push(Popup::GameResult);
    }
}

void BankPop::BackButtonClick() {
    SetUi();
    if (GameManager::Instance().IsInStage()) {
        GoOnToResult();
    } else {
        SlideAway(*this);
    }
}

void BankPop::BuyBank() {
    // The pay-out has emptied the bank by now, so a tap would take the branch for a bank below
    // half and close the dialog in the middle of the drain.
    if (m_Drain.IsRunning()) {
        return;
    }
    // Doubling avoids a halved limit: 10,999 closes the dialog, 11,000 goes to the store.
    // BuyCaption makes the same test and must change along with this one.
    if (2 * BankGold() < MaxGold) {
        BackButtonClick();
    } else {
        InAppPurchaser::Instance().BuyProduct(ProductKind::bank);
    }
}

// The drain runs on the dialog, so it ends with it and can never close another.
void BankPop::BuyBankResult(int paid) {
    FullPop = false;
    if (BankPopup->IsActiveInHierarchy()) {
        PlayParticles(*GoldParticle);
        m_Drain = StartRoutine(BuyEvent(paid));
    }
}

Routine BankPop::BuyEvent(int paid) {
    // At least 1, or a pay-out below 10 would never count down. For 11,005 the step is 1,100, and
    // an eleventh round clears the 5 left after ten.
    const int step = std::max(1, paid / kDrainSteps);
    for (int shown = paid; shown > 0;) {
        SoundManager::Instance().PlayEffect("coin");
        shown = std::max(0, shown - step);
        m_Bank.Show(shown);
        co_await Seconds(kDrainStepSeconds);
    }
    SetUi();
    co_await Seconds(kAfterDrainSeconds);
    BackButtonClick();
}

} // namespace vessimor
