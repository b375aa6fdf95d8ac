#include "platform/sdk/sandbox/store_sandbox.h"

#include "platform/crypto/crypto.h"
#include "platform/strings.h"

#include <algorithm>

namespace vessimor {
namespace {

// A purchase to a line: its product, a space, its transaction.
constexpr const char* kPurchasesFile = "sandbox/purchases.txt";
constexpr std::size_t kTransactionBytes = 12;

} // namespace

void StoreSandbox::Initialize(std::vector<Product> products, Listener listener) {
    m_Listener = std::move(listener);
    if (misbehaviour.fail) {
        Answer([this] { m_Listener.initialized(false); });
        return;
    }
    Answer([this, products = std::move(products)] {
        m_Products = products;
        m_Listener.initialized(true);
    });
    for (const Purchase& purchase : Unconfirmed()) {
        Deliver(purchase);
    }
}

std::optional<std::string> StoreSandbox::Price(const std::string& productId) const {
    for (const Product& product : m_Products) {
        if (product.id == productId) {
            return "$" + product.listPrice;
        }
    }
    return std::nullopt;
}

void StoreSandbox::Buy(const std::string& productId) {
    const std::optional<std::string> price = Price(productId);
    if (!price || misbehaviour.fail) {
        Refuse(productId, "the product is not available");
        return;
    }
    const std::string& title = std::ranges::find(m_Products, productId, &Product::id)->title;
    ShowSheet({SandboxSheet::Kind::Purchase, {{title, *price}}}, [this, productId](bool accepted) {
        if (accepted) {
            Pay(productId);
        } else {
            Refuse(productId, "cancelled");
        }
    });
}

void StoreSandbox::Confirm(const std::string& transactionId) {
    std::vector<Purchase> purchases = Unconfirmed();
    if (std::erase_if(purchases, [&](const Purchase& each) { return each.transactionId == transactionId; }) > 0) {
        Keep(purchases);
    }
}

std::vector<Store::Purchase> StoreSandbox::Unconfirmed() const {
    std::vector<Purchase> purchases;
    const std::string text = Host().Read(kPurchasesFile).value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        if (const auto words = Split(line, ' '); words.size() == 2) {
            purchases.push_back({std::string(words[0]), std::string(words[1])});
        }
    }
    return purchases;
}

void StoreSandbox::Pay(const std::string& productId) {
    std::vector<Purchase> purchases = Unconfirmed();
    purchases.push_back({productId, ToHex(SecureRandomBytes(kTransactionBytes))});
    if (Keep(purchases)) {
        Deliver(purchases.back());
    } else {
        Refuse(productId, "the purchase could not be recorded");
    }
}

bool StoreSandbox::Keep(const std::vector<Purchase>& purchases) {
    std::string text;
    for (const Purchase& purchase : purchases) {
        text += purchase.productId + ' ' + purchase.transactionId + '\n';
    }
    return Host().Write(kPurchasesFile, text);
}

void StoreSandbox::Deliver(const Purchase& purchase) {
    Answer([this, purchase] { m_Listener.purchased(purchase); });
}

void StoreSandbox::Refuse(const std::string& productId, const std::string& reason) {
    Answer([this, productId, reason] { m_Listener.failed(productId, reason); });
}

} // namespace vessimor
