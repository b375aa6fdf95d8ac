// Sells through the app store and grants what was paid for. A paid purchase is never lost and never granted twice: its
// goods and its transaction id are stored together, and the store is told only once they are on disk.
#pragma once

#include "core/singleton.h"
#include "platform/sdk/store.h"
#include "services/store/product_kind.h"

#include <string_view>

namespace vessimor {

class InAppPurchaser : public Singleton<InAppPurchaser> {
public:
    static constexpr std::string_view kNoPrice = "null";

    // Empty for a kind that is not on sale.
    static std::string GetProductId(ProductKind kind);
    // gold_1 for an unknown id.
    static ProductKind GetProductKind(std::string_view productid);

    void InitializePurchasing();
    bool IsInitialized() const { return m_IsInitialized; }
    std::string LocalePrice(ProductKind kind) const;

    void BuyProduct(ProductKind kind) { BuyProductID(GetProductId(kind)); }
    void BuyProductID(const std::string& productId);
    // Only one store offers this, and it is not the desktop's.
    static void RestorePurchases();

    static void BuyOK(std::string_view itemid);
    static void SetPurchaseSpecialItem(int _index);

private:
    void OnStart() override { InitializePurchasing(); }
    void OnUpdate() override;
    void Deliver(const Store::Purchase& purchase);
    void EndPurchase();

    bool m_IsInitialized = false;
    bool is_processing = false;
    std::vector<Store::Purchase> m_Paid;  // still to be granted
    std::vector<std::string> m_ToConfirm; // granted, and waiting for the disk
};

} // namespace vessimor
