// The row of offers beneath the result of a stage: bonus gold, a chest for a video, the daily videos, sharing, and the
// removal of ads.
#pragma once

#include "platform/date_time.h"
#include "scene/node.h"

#include <optional>

namespace vessimor {

class UIButton;

class ResultOffers : public Component {
public:
    static constexpr int AddFreeCoin_10 = 10;
    static constexpr int AddFreeCoin_100 = 300;

    // `onBonus` is told of gold that has just been credited.
    static ResultOffers& Build(Node& parent, Vec2 position, std::function<void(int)> onBonus);

    // Bonus gold is only for a result that earned some.
    void Init(bool earnedGold);

    void OnAdditionalCoinButtonClick();
    void OnAdditionalADCoinButtonClick();
    void OnAdditionalADSpecialItemButtonClick();
    // True when the chest may be had.
    bool CheckSpecialRewardCoolTime();

private:
    void OnUpdate() override;
    void Pay(int gold) const;
    void StartCooldown();
    std::string ChestCaption() const;

    std::function<void(int)> m_OnBonus;
    Ref<UIButton> m_FreeCoins;
    Ref<UIButton> m_VideoCoins;
    Ref<UIButton> m_Chest;
    Ref<UIButton> AdDailyFree;
    Ref<UIButton> BannerPurchaseObj;
    std::optional<DateTime> m_CooldownEnd;
    bool _isGetCoin10 = false;
    bool _isGetCoin100 = false;
};

} // namespace vessimor
