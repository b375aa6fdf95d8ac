// A store that charges nothing. An accepted purchase is written to disk first, and delivered until it is confirmed.
#pragma once

#include "platform/sdk/sandbox/sandbox.h"
#include "platform/sdk/store.h"

namespace vessimor {

class StoreSandbox final : public Store, public Sandbox {
public:
    explicit StoreSandbox(SandboxHost& host) : Sandbox(host) {}

    void Initialize(std::vector<Product> products, Listener listener) override;
    std::optional<std::string> Price(const std::string& productId) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const std::string& transactionId) override;

    std::vector<Purchase> Unconfirmed() const;

private:
    void Pay(const std::string& productId);
    bool Keep(const std::vector<Purchase>& purchases);
    void Deliver(const Purchase& purchase);
    void Refuse(const std::string& productId, const std::string& reason);

    std::vector<Product> m_Products;
    Listener m_Listener;
};

} // namespace vessimor
