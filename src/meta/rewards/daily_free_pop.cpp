/*
 * Offers three videos in a fixed order, each paying gold and one booster. DailyFree in the player
 * data counts those watched, and the cards, the button and the payment all go by that count.
 * ShowAd starts a video, EndADCallback pays for it and raises the count, and SetUi redraws from
 * the new value. With none left, the same button closes the dialog.
 */
#include "meta/rewards/daily_free_pop.h"

#include "meta/economy.h"
#include "meta/shop/goods_view.h"
#include "presentation/sound/sound_manager.h"
#include "services/analytics/firebase_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kInfoText = 804;
constexpr int kTitleText = 1119;
constexpr int kGoldPerVideo = 300;

int Watched() {
    return std::clamp(PlayerData().DailyFree, 0, DailyFreePop::kVideos);
}

} // namespace

bool DailyFreePop::HasVideosLeft() {
    return Watched() < kVideos;
}

void DailyFreePop::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kTitleText), {590, 640});
    AddParagraph(view.body, "Info", Localized(kInfoText), BodyText(), {0, 186}, {490, 100});
    for (int i = 0; i < kVideos; ++i) {
        Step& step = m_Steps[i];
        Node& slot = AddSlot(view.body, "Step", {static_cast<float>(i - 1) * 174, -50}, {166, 320}).GetNode();
        step.card = slot.AddChild("Card");
        AddPrize(*step.card, RewardSprite("gold_02"), std::to_string(kGoldPerVideo), {0, 84}, 108);
        // Card i shows booster i, and EndADCallback pays from the same index of MyBoosterItemCnt,
        // so the picture and the payment must keep one order.
        AddPrize(*step.card, BoosterSprite(i), "+1", {0, -56}, 88);
        // The badge and the tick belong to the slot, not the card, so SetUi can fade the card
        // without fading them.
        step.VideoSprite = AddImage(slot, "Video", "theme/round_blue", {0, 158}, Vec2{60}).GetNode();
        AddImage(*step.VideoSprite, "Icon", "theme/icon_video", {0, 2}, Vec2{40});
        Breathe(*step.VideoSprite, 0.12F);
        step.CheckSprite = AddImage(slot, "Check", "theme/tick", {0, 0}, Vec2{112}).GetNode();
        step.CoinEffect = AddBurst(slot, Burst::Coins, {0, 60});
    }
    m_Button = AddIconTextButton(view.body, "watch", "theme/icon_video", "", Paint::Green, view.foot,
                                 [this] { ShowAd(); }, {320, 96});
}

void DailyFreePop::SetUi() const {
    for (int i = 0; i < kVideos; ++i) {
        // With one video watched, card 0 is faded and ticked, card 1 is bright with the video
        // badge, and card 2 is faded. With three watched, all are faded and ticked.
        m_Steps[i].VideoSprite->SetActive(i == Watched());
        m_Steps[i].card->SetAlpha(i == Watched() ? 1 : 0.5F);
        m_Steps[i].CheckSprite->SetActive(i < Watched());
    }
    CaptionOf(*m_Button).SetText(HasVideosLeft() ? "Watch AD" : "Back");
    m_Button->Face().Find("Icon")->Get<UISprite>().SetSprite(HasVideosLeft() ? "theme/icon_video" : "theme/icon_back");
}

void DailyFreePop::ShowAd() {
    if (HasVideosLeft()) {
        // Nothing is paid here. The reward waits for the callback.
        WatchVideo(*this, "hottime", [this] { EndADCallback(); });
    } else {
        Popup_Manager::Instance().Popup_Pop(GetNode());
    }
}

void DailyFreePop::EndADCallback() const {
    // Taken once, before the count goes up: it names the card, the booster and the value to store.
    // It has to be below 3, or the at calls throw, and ShowAd ensures this by checking before it
    // starts a video.
    const int step = Watched();
    GameData& data = PlayerData();
    SoundManager::Instance().PlayEffect("coin");
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::DailyFree, std::string("ADfree"), -1);
    PlayParticles(*m_Steps.at(step).CoinEffect);
    AddGold(kGoldPerVideo);
    data.Add(data.MyBoosterItemCnt.at(step), 1);
    data.Set(data.DailyFree, step + 1);
    SetUi();
}

void DailyFreePop::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
}

} // namespace vessimor
