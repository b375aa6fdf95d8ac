// The piggy bank. A first clear drops gold into it; once it is half full the player may buy it out.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class Animator;
class UILabel;
class UISprite;

// The pig with its gauge, as both views show it.
struct BankView {
    static BankView Build(Node& parent, Vec2 position);
    // Lets the picture of the pig, a descendant of the node, rest or wiggle as the bank fills.
    static Animator& AnimateBox(Node& node, const std::string& pig);

    void Show(int gold) const;

    Ref<Animator> box;
    Ref<UISprite> gauge;
    Ref<UILabel> total;
};

// The view in which a deposit drops in, coin by coin.
class BankAnim : public Component {
public:
    static BankAnim& Build(Node& parent);

    void InsetCoin(int currentCoin, int getCoin, Action onClosed);

private:
    void SetCoinLabel(int addCoin);
    void DropCoin(int carried);
    Routine CoinInsertEvent(int coinCount, Action onClosed);

    BankView m_Bank;
    Ref<UILabel> GetCoinLabel;
    Ref<Node> CoinPivot;
    int CurrentCoin = 0;
};

class BankPop : public BackClickPop {
public:
    static constexpr int MaxGold = 22000;

    static bool IsFull();
    // Moves the bank's gold to the player. Returns how much that was.
    static int PayOut();

    void Build();
    void Init() override;
    void BackButtonClick() override;
    bool IsBusy() const override { return bankAnim->IsActiveAndEnabled() || m_Drain.IsRunning(); }

    void BuyBank();
    // Shows a pay-out that has just been made.
    void BuyBankResult(int paid);
    // Shows the saved bank: the pig at rest or full, the gauge and the amount, and the map's button as the pig.
    void SetUi() const;

    Ref<Animator> BoxButtonAnim; // of the map's bank button

private:
    void MainBankInit() const;
    void BankClose();
    void GoOnToResult() const;
    Routine BuyEvent(int paid);

    Ref<Node> BankPopup;
    BankView m_Bank;
    Ref<Node> GoldParticle;
    Ref<BankAnim> bankAnim;
    RoutineHandle m_Drain;
    bool FullPop = false; // a full bank has been offered in this run
};

} // namespace vessimor
