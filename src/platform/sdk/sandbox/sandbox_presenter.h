// What a sandbox needs of the screen. A higher floor draws it; until one is handed in, nothing can be shown or bought.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vessimor {

struct SandboxSheet {
    enum class Kind { RewardedAd, InterstitialAd, Purchase, SignIn, Achievements, Leaderboards };

    struct Row {
        std::string name;
        std::string value;
    };

    Kind kind;

    // The product and its price, the profile, or the entries of a list.
    std::vector<Row> rows{};

    // The seconds before the sheet can be accepted. It can be cancelled at any time.
    int countdown = 0;
};

class SandboxPresenter {
public:
    virtual ~SandboxPresenter() = default;

    // Shows the sheet over everything, and calls `closed` once. An accepted ad has been watched to its end.
    virtual void ShowSheet(const SandboxSheet& sheet, std::function<void(bool accepted)> closed) = 0;

    virtual void ShowBanner(bool visible) = 0;
};

} // namespace vessimor
