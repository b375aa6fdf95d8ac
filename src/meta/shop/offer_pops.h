// The small dialogs that each make one offer: the starter package, two lists of packages, no ads, and the sale.
#pragma once

#include "shell/popup/back_click_pop.h"

namespace vessimor {

class UIToggle;

class PackagePop : public BackClickPop {
public:
    // Pushes the offer for a player who is quitting a stage, once a run and only if it is still to be bought.
    static bool OfferOnQuit();

    void Build();
    void Init() override;
    void BackButtonClick() override;
    // The offer has been taken.
    void ResetUI() override;

private:
    Ref<Node> m_Goods;
    bool QuitGame = false;
    bool ShowPackage1 = false;
};

// Four packages from a row of the table on.
class PackageListPop : public BackClickPop {
public:
    void Init() override { GridSetting(); }
    void BackButtonClick() override;

    // Grants the package as its row shows it and marks it bought. The store's own grant does neither.
    void BuyResult(int packageindex) const;

protected:
    explicit PackageListPop(int firstRow) : m_FirstRow(firstRow) {}
    Node& BuildList();

private:
    void GridSetting() const;

    int m_FirstRow;
    Ref<Node> m_Grid;
};

class SpecialItemPop : public PackageListPop {
public:
    SpecialItemPop() : PackageListPop(0) {}

    void Build();
    void BackButtonClick() override;

private:
    Ref<UIToggle> is3daychk;
};

// The garage's list.
class SpecialItemPop2 : public PackageListPop {
public:
    SpecialItemPop2() : PackageListPop(4) {}

    void Build() { BuildList(); }
};

class AD_Free : public BackClickPop {
public:
    void Build();
    void BackButtonClick() override;
    void ResetUI() override;
    void AfterClose() override;

    static void Adfreeinapp();
};

class SuperSale : public BackClickPop {
public:
    void Build();
    void BackButtonClick() override;
};

// Fills a frame with the thanks for a purchase.
void AddInappPop(Node& frame);

} // namespace vessimor
