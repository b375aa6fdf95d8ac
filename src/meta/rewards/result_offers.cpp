/*
 * Offers extra rewards in a row of tiles, dims those that cannot be had, and pays bonus gold or
 * opens a chest. Init sets the state for one result; OnUpdate then polls videos, the cooldown and
 * the player's data, while the click handlers keep guards of their own. Bonus gold is credited,
 * saved and then reported through the callback given to Build. The chest's deadline lives both in
 * a member and in the saved preferences, and is measured in network time.
 */
#include "meta/rewards/result_offers.h"

#include "data/save/security_player_prefs.h"
#include "meta/economy.h"
#include "meta/rewards/daily_free_pop.h"
#include "meta/rewards/star_reward_box.h"
#include "platform/log.h"
#include "services/ads/ad_manager.h"
#include "services/share/share_screen_shot.h"
#include "services/store/in_app_purchaser.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/popup_manager.h"
#include "shell/startup/network_time.h"
#include "ui/theme.h"

#include <fmt/core.h>
#include <utility>

namespace vessimor {
namespace {

constexpr std::string_view _RewardCoolTimeKey = "SPECIALREWARDTIME";
constexpr int kCooldownSeconds = 3 * 60 * 60;
constexpr int kRemoveAdsText = 2;
constexpr int kFreeText = 1118;
constexpr int kShareText = 1122;
constexpr Vec2 kTileSize{100, 104};
constexpr float kCoveredAlpha = 0.45F;

UIButton& AddTile(Node& row, std::string name, std::string_view sprite, LabelText caption, Action onClick) {
    UIButton& button = AddButton(row, std::move(name), {0, 0}, kTileSize, std::move(onClick));
    AddImage(button.Face(), "Plate", "theme/slot_dark", {0, 0}, kTileSize);
    AddImage(button.Face(), "Icon", sprite, {0, 10}, Vec2{72});
    AddLabel(button.Face(), "Caption", std::move(caption), OutlinedText(22), {0, -34}, kTileSize.x - 8);
    return button;
}

UIButton& WithVideoMark(UIButton& tile) {
    AddImage(tile.Face(), "Video", "theme/icon_video", {32, 36}, Vec2{34});
    return tile;
}

// Changes the look and nothing else, which is why the click handlers test their own conditions.
void Cover(const UIButton& tile, bool covered) {
    tile.GetNode().SetAlpha(covered ? kCoveredAlpha : 1);
}

} // namespace

// The tiles' callbacks hold a reference to the component. It sits on the row that is their parent,
// and must last as long as they do.
ResultOffers& ResultOffers::Build(Node& parent, Vec2 position, std::function<void(int)> onBonus) {
    Node& row = parent.AddChild("Offers", position);
    auto& offers = row.Add<ResultOffers>();
    offers.m_OnBonus = std::move(onBonus);
    offers.m_FreeCoins = AddTile(row, "bonus_coins", RewardSprite("gold_01"), fmt::format("+{}", AddFreeCoin_10),
                                 [&offers] { offers.OnAdditionalCoinButtonClick(); });
    offers.m_VideoCoins =
        WithVideoMark(AddTile(row, "video_coins", RewardSprite("gold_03"), fmt::format("+{}", AddFreeCoin_100),
                              [&offers] { offers.OnAdditionalADCoinButtonClick(); }));
    offers.m_Chest = WithVideoMark(AddTile(row, "video_chest", "icons/star_chest",
                                           LabelText([&offers] { return offers.ChestCaption(); }),
                                           [&offers] { offers.OnAdditionalADSpecialItemButtonClick(); }));
    offers.AdDailyFree = WithVideoMark(AddTile(row, "daily_free", RewardSprite("giftbox"), Localized(kFreeText), [] {
        if (DailyFreePop::HasVideosLeft()) {
            Popup_Manager::Instance().Popup_Push(Popup::DailyFree);
        }
    }));
    AddTile(row, "share", "theme/icon_share", Localized(kShareText), [] { ShareScreenShot::Instance().ShareImg(); });
    offers.BannerPurchaseObj = AddTile(row, "remove_ads", "icons/no_ads", Localized(kRemoveAdsText),
                                       [] { InAppPurchaser::Instance().BuyProduct(ProductKind::free_ads); });
    row.Add<UIGrid>(kTileSize + Vec2{6, 0}, 6).Reposition();
    return offers;
}

void ResultOffers::Init(bool earnedGold) {
    // A result without gold marks both bonuses as already taken, which dims their tiles and stops
    // their handlers with the same test.
    _isGetCoin10 = _isGetCoin100 = !earnedGold;
    // The deadline is read back from the preferences, so a wait begun at an earlier result still
    // holds.
    m_CooldownEnd = DateTime::Parse(SecurityPlayerPrefs::GetString(_RewardCoolTimeKey, ""));
    OnUpdate();
}

void ResultOffers::OnUpdate() {
    Cover(*m_FreeCoins, _isGetCoin10);
    Cover(*m_VideoCoins, _isGetCoin100 || !AdManager::Instance().IsAdReady());
    Cover(*m_Chest, !CheckSpecialRewardCoolTime());
    Cover(*AdDailyFree, !DailyFreePop::HasVideosLeft());
    // Equal values mean that the tile's state is out of date: shown though adverts are off, or
    // hidden though they are on. The grid is thus laid out again just when the tile changes, not
    // on every update.
    if (Node& removeAds = BannerPurchaseObj->GetNode(); removeAds.IsActive() == PlayerData().AdsFreeChk) {
        removeAds.SetActive(!PlayerData().AdsFreeChk);
        GetNode().Get<UIGrid>().Reposition();
    }
}

void ResultOffers::OnAdditionalCoinButtonClick() {
    // The exchange marks the bonus as taken and returns the old flag in one step. The first tap
    // gets false and pays 10; a second gets true and does nothing.
    if (!std::exchange(_isGetCoin10, true)) {
        LogInfo("Additional Coin Button Click");
        Pay(AddFreeCoin_10);
    }
}

void ResultOffers::OnAdditionalADCoinButtonClick() {
    if (_isGetCoin100) {
        return;
    }
    WatchVideo(
        *this, "100CoinAD",
        [this] {
            // The offer is used up here rather than at the tap, so a video that never reaches this
            // callback leaves it open.
            _isGetCoin100 = true;
            // This credits 300, whatever the number in the constant's name suggests.
            Pay(AddFreeCoin_100);
            ReportAdEvent("100CoinAD");
        },
        AdClick::Uncounted);
}

void ResultOffers::OnAdditionalADSpecialItemButtonClick() {
    if (!CheckSpecialRewardCoolTime()) {
        return;
    }
    LogInfo("Additional Ad Special Reward Click");
    WatchVideo(*this, "", [this] {
        // The wait starts when the prizes are collected, not when the video ends.
        UI_StarRewardPopup::OpenAsVideoReward([this] { StartCooldown(); });
        ReportAdEvent("SpeacialBoxAD");
    });
}

// Also clears a deadline that has passed, in memory and in the preferences, so the clearing is
// done once although OnUpdate asks again and again. A deadline equal to the present time counts as
// over.
bool ResultOffers::CheckSpecialRewardCoolTime() {
    if (m_CooldownEnd && *m_CooldownEnd <= GetNetworkTime()) {
        m_CooldownEnd.reset();
        SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, "");
    }
    return !m_CooldownEnd;
}

// The gold is credited and saved before the callback hears of it. The callback is called without a
// test, so Build must be given a real one: an empty std::function throws.
void ResultOffers::Pay(int gold) const {
    AddGold(gold);
    SecurityPlayerPrefs::Save();
    m_OnBonus(gold);
}

void ResultOffers::StartCooldown() {
    // Counted from network time, the clock that the check and the caption use too; mixing in
    // another clock would stretch or shorten the wait.
    m_CooldownEnd = GetNetworkTime().AddSeconds(kCooldownSeconds);
    SecurityPlayerPrefs::SetString(_RewardCoolTimeKey, m_CooldownEnd->ToString());
}

std::string ResultOffers::ChestCaption() const {
    if (!m_CooldownEnd) {
        return TextOf(kFreeText);
    }
    const int left = SecondsUntil(*m_CooldownEnd, GetNetworkTime());
    // Splits the seconds left into hours, minutes and seconds: 3725 gives 1, 62 % 60 = 2 and 5,
    // shown as 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

} // namespace vessimor
