// The app store's SDK, for consumable products. Every report comes on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vessimor {

class Store {
public:
    struct Product {
        std::string id;
        std::string listPrice; // In dollars, such as "0.99", for a store that has no prices of its own.
        std::string title;     // What such a store calls it.
    };

    struct Purchase {
        std::string productId;
        std::string transactionId;
    };

    struct Listener {
        std::function<void(bool ready)> initialized;
        // Comes again at every start until the purchase is confirmed, and may come twice in one run.
        std::function<void(const Purchase&)> purchased;
        // Nothing was paid.
        std::function<void(const std::string& productId, const std::string& reason)> failed;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<Product> products, Listener listener) = 0;

    // As the player should read it. Nothing for a product that is not on sale, and before the store is ready.
    virtual std::optional<std::string> Price(const std::string& productId) const = 0;

    virtual void Buy(const std::string& productId) = 0;

    // Only once the goods are safely stored.
    virtual void Confirm(const std::string& transactionId) = 0;
};

} // namespace vessimor
