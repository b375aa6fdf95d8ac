/*
 * Offers a fixed catalogue to the store, starts purchases and turns paid ones into gold, items or
 * the removal of ads. The store's callback only queues a paid purchase; OnUpdate delivers it once
 * the game is not loading. Delivered transactions move to a second queue and are confirmed when
 * the preferences have no uncommitted changes. One flag spans the time from the request to its
 * failure or delivery, so that a second purchase cannot start meanwhile.
 */
#include "services/store/in_app_purchaser.h"

#include "data/save/security_player_prefs.h"
#include "meta/economy.h"
#include "meta/map/world_map_ui.h"
#include "meta/shop/bank_pop.h"
#include "meta/shop/shop_pop.h"
#include "platform/current.h"
#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "platform/storage/preference_store.h"
#include "presentation/sound/sound_manager.h"
#include "services/ads/ad_manager.h"
#include "services/game_services/gpgs_manager.h"
#include "services/while_alive.h"
#include "shell/game_manager.h"
#include "shell/popup/loading.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vessimor {
namespace {

struct CatalogueRow {
    std::string_view id;
    ProductKind kind;
    std::string_view listPrice;
    std::string_view title;
};

// Rows are looked up by id or by kind, so their order does not matter for granting, but both must
// stay unique because the first match wins. A kind without a row has no product id.
constexpr auto kCatalogue = std::to_array<CatalogueRow>({
    {"gold_2000", ProductKind::gold_1, "0.99", "Handful of Gold"},
    {"gold_10000", ProductKind::gold_2, "3.99", "Pouch of Gold"},
    {"gold_30000", ProductKind::gold_3, "9.99", "Sack of Gold"},
    {"gold_70000", ProductKind::gold_4, "19.99", "Barrel of Gold"},
    {"gold_200000", ProductKind::gold_5, "49.99", "Chest of Gold"},
    {"gold_500000", ProductKind::gold_6, "99.99", "Vault of Gold"},
    {"gold_bank", ProductKind::bank, "2.99", "Piggy Bank"},
    {"ads_3300", ProductKind::free_ads, "2.99", "Remove Ads"},
    {"starter_package", ProductKind::package_1, "2.99", "Starter Pack"},
    {"package1set", ProductKind::package_2, "5.99", "Special Pack 1"},
    {"package2set", ProductKind::package_3, "11.99", "Special Pack 2"},
    {"package3set", ProductKind::package_4, "23.99", "Special Pack 3"},
    {"package4set", ProductKind::package_5, "39.99", "Special Pack 4"},
    {"package5set", ProductKind::package_6, "64.99", "Special Pack 5"},
    {"package6set", ProductKind::package_7, "99.99", "Special Pack 6"},
});

// The other store's name for the removal of ads.
constexpr std::string_view kOtherAdRemoval = "ads_2200_vessimor";

const CatalogueRow* FindProduct(std::string_view id) {
    const auto* row = std::ranges::find(kCatalogue, id, &CatalogueRow::id);
    return row != kCatalogue.end() ? row : nullptr;
}

// Turns a kind into a row counted from 0: gold_3 is 3 - 1 = 2, and package_2 is 202 - 201 = 1.
int RowOf(ProductKind kind, ProductKind first) {
    return static_cast<int>(kind) - static_cast<int>(first);
}

void GrantGold(int gold) {
    AddGold(gold);
    // The gold is already in the player's data by now; this only chooses how to show it. An open
    // shop updates its own display, and elsewhere a coin sound is enough.
    if (Popup_Manager& popups = Popup_Manager::Instance(); popups.IsOpen(Popup::Shop)) {
        popups.Get<ShopPop>(Popup::Shop).AddMyGold(gold);
    } else {
        SoundManager::Instance().PlayEffect("coin");
    }
}

void GrantAdRemoval() {
    PlayerData().Set(PlayerData().AdsFreeChk, true);
    AdManager::DestroyBanner();
}

void GrantBank() {
    // The amount is kept because the popup needs it to show the result.
    const int paid = BankPop::PayOut();
    Popup_Manager::Instance().Get<BankPop>(Popup::Bank).BuyBankResult(paid);
}

void Grant(ProductKind kind) {
    // The order of these tests matters. The bank's value of 1000 is also above package_1, so it
    // would be taken for a package if it were tested later, and free_ads would otherwise fall
    // through to gold row 99.
    if (kind == ProductKind::bank) {
        GrantBank();
    } else if (kind == ProductKind::free_ads) {
        GrantAdRemoval();
    } else if (kind >= ProductKind::package_1) {
        if (kind == ProductKind::package_1) {
            PlayerData().Set(PlayerData().BuyPackage1, true);
        }
        InAppPurchaser::SetPurchaseSpecialItem(RowOf(kind, ProductKind::package_1));
    } else if (const ShopList* pack = RowAt(Tables().m_ShopList, RowOf(kind, ProductKind::gold_1))) {
        // A kind without a row in the shop table grants nothing.
        GrantGold(pack->gold);
    }
}

} // namespace

std::string InAppPurchaser::GetProductId(ProductKind kind) {
    const auto* row = std::ranges::find(kCatalogue, kind, &CatalogueRow::kind);
    return row != kCatalogue.end() ? std::string(row->id) : "";
}

ProductKind InAppPurchaser::GetProductKind(std::string_view productid) {
    const CatalogueRow* row = FindProduct(productid);
    // This fallback cannot tell an unknown id from gold_1, which is why BuyOK searches the
    // catalogue itself.
    return row != nullptr ? row->kind : ProductKind::gold_1;
}

void InAppPurchaser::InitializePurchasing() {
    // Only success sets the flag, so a failed initialization can be tried again.
    if (m_IsInitialized) {
        return;
    }
    std::vector<Store::Product> products;
    products.reserve(kCatalogue.size());
    for (const CatalogueRow& row : kCatalogue) {
        products.push_back({std::string(row.id), std::string(row.listPrice), std::string(row.title)});
    }
    const auto initialized = [this](bool ready) {
        m_IsInitialized = ready;
        LogInfo("{}", ready ? "OnInitialized: PASS" : "OnInitializeFailed InitializationFailureReason: unavailable");
    };
    // Nothing is granted here, because the store may answer while a scene is still loading.
    const auto purchased = [this](const Store::Purchase& purchase) { m_Paid.push_back(purchase); };
    const auto failed = [this](const std::string& productId, const std::string& reason) {
        LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
        EndPurchase();
    };
    // The callbacks capture this object, and the wrappers silence them once it is destroyed.
    CurrentSdks().store.Initialize(
        std::move(products), {WhileAlive(*this, initialized), WhileAlive(*this, purchased), WhileAlive(*this, failed)});
}

std::string InAppPurchaser::LocalePrice(ProductKind kind) const {
    return CurrentSdks().store.Price(GetProductId(kind)).value_or(std::string(kNoPrice));
}

void InAppPurchaser::BuyProductID(const std::string& productId) {
    // Ignores further taps while a purchase is under way.
    if (is_processing) {
        return;
    }
    Store& store = CurrentSdks().store;
    if (!m_IsInitialized) {
        LogInfo("BuyProductID FAIL. Not initialized.");
    } else if (!store.Price(productId)) {
        // A product without a price counts as unavailable. This also catches the empty id of a
        // kind outside the catalogue.
        LogInfo("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        LogInfo("Purchasing product asychronously: '{}'", productId);
        // Set before the store is asked, so that an immediate failure can clear the flag and hide
        // the loading circle again.
        is_processing = true;
        Loading::Instance().SetShow(true, LoadingType::Circle);
        store.Buy(productId);
    }
}

void InAppPurchaser::RestorePurchases() {
    LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

void InAppPurchaser::BuyOK(std::string_view itemid) {
    // An id known to neither the catalogue nor the other store grants nothing, yet the screen is
    // still refreshed and the game saved.
    if (const CatalogueRow* row = FindProduct(itemid)) {
        Grant(row->kind);
    } else if (itemid == kOtherAdRemoval) {
        GrantAdRemoval();
    }
    Popup_Manager::Instance().UIResetting();
    Loading::Instance().SetShow(false);
    GPGS_Manager::Instance().OpenSavedGame(GPGS_Manager::kSlot, GPGS_Manager::SaveGameType::Save, false,
                                           LoadingType::Icon);
}

void InAppPurchaser::SetPurchaseSpecialItem(int _index) {
    // Each package removes the ads as well, even if its row is missing from the table.
    GrantAdRemoval();
    const Packageitem* package = RowAt(Tables().m_packageitem, _index);
    if (package == nullptr) {
        return;
    }
    GrantGold(package->glodcnt);
    GameData& data = PlayerData();
    // Items and boosters share one index, and each kind of both grows by the same itemcnt.
    for (std::size_t kind = 0; kind < data.MyItemCnt.size(); ++kind) {
        data.Add(data.MyItemCnt.at(kind), package->itemcnt);
        data.Add(data.MyBoosterItemCnt.at(kind), package->itemcnt);
    }
}

void InAppPurchaser::OnUpdate() {
    // This comes before the deliveries below, so a purchase delivered now is confirmed in a later
    // update at the earliest.
    if (!m_ToConfirm.empty() && !CurrentPreferences().HasUncommittedChanges()) {
        for (const std::string& transaction : std::exchange(m_ToConfirm, {})) {
            CurrentSdks().store.Confirm(transaction);
        }
    }
    // Purchases paid for during loading stay queued until it ends.
    if (!GameManager::Instance().loading) {
        for (const Store::Purchase& purchase : std::exchange(m_Paid, {})) {
            Deliver(purchase);
        }
    }
}

void InAppPurchaser::Deliver(const Store::Purchase& purchase) {
    if (const std::string key = "Granted:" + purchase.transactionId; !SecurityPlayerPrefs::GetBool(key, false)) {
        EndPurchase();
        SecurityPlayerPrefs::SetBool(key, true);
        SecurityPlayerPrefs::Save();
        BuyOK(purchase.productId);
    }
    // Also reached when the transaction was granted before, so a purchase that the store reports
    // again gets its confirmation without being granted twice.
    m_ToConfirm.push_back(purchase.transactionId);
}

void InAppPurchaser::EndPurchase() {
    is_processing = false;
    Loading::Instance().SetShow(false);
}

} // namespace vessimor
