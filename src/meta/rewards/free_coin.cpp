/*
 * Picks the current rung of a reward table, starts its cooldown when a video has been watched, and
 * pays it as gold or through the gift dialog. A claim writes the deadline to TimeManager and to
 * the saved preferences; the buttons read their look from there and follow TimeManager's events. A
 * tap on the button starts a video, and the video's callback changes the look first and then
 * claims and pays, or hands the payment to the map. The ladder dialog draws the same table afresh
 * in Init, with the current rung marked.
 */
#include "meta/rewards/free_coin.h"

#include "data/save/security_player_prefs.h"
#include "data/time/time_manager.h"
#include "meta/economy.h"
#include "meta/map/world_map_ui.h"
#include "meta/rewards/daily_reward_pop.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/ui_scroll_view.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kLadderText = 197;
constexpr int kFreeText = 1118;

constexpr Vec2 kLadderSize{480, 620};
constexpr float kRungStep = 104;

// Forces the saved index into the table: with 5 rows an index of 7 gives 4. The inner max keeps
// the upper bound at 0 for an empty table, as std::clamp needs a lower bound that is not above the
// upper one.
int CurrentRung() {
    return std::clamp(PlayerData().FreeRewardnowindex, 0,
                      std::max(0, static_cast<int>(Tables().m_FreeRewardlist.size()) - 1));
}

// While freecoinchk is set a cooldown runs, and the caption is the time from now to the deadline,
// which is kept as ticks.
LabelText ButtonCaption() {
    const TimeManager& time = TimeManager::Instance();
    if (!time.freecoinchk) {
        return Localized(kFreeText);
    }
    return TimeManager::MakeTimeFromSecond(SecondsUntil(DateTime(time.m_freecointime), CurrentClock().Now()));
}

// The coin rises by 10 in 0.2 seconds, bounces back down by 0.6 and rests until the loop restarts
// at 1.8. The track finds its node by the name "Coin", so Build must give the image that name.
ClipSet HopClips() {
    return {
        .clips = {{.name = "stop"},
                  {.name = "idle",
                   .length = 1.8F,
                   .loop = true,
                   .tracks = {{"Coin", Channel::Y, {{0, 0}, {0.2F, 10, Ease::OutQuad}, {0.6F, 0, Ease::OutBounce}}}}}},
        .transitions = {{"stop", "idle", "IDLE_ANI"}, {"idle", "stop", "IDLE_STOP"}}};
}

void AddRung(Node& ladder, const FreeReward& reward, int index) {
    const bool current = index == CurrentRung();
    // Rungs hang from the top edge, each centred in its own step of 104: index 0 sits at 310 - 52
    // = 258, index 1 at 154. A height of 98 leaves a gap of 6 between them.
    Node& rung = AddImage(ladder, "Rung", current ? "theme/button_gold" : "theme/card",
                          {0, kLadderSize.y / 2 - kRungStep * (static_cast<float>(index) + 0.5F)}, Vec2{470, 98})
                     .GetNode();
    const float lift = 4;
    AddLabel(rung, "Index", std::to_string(index + 1), OutlinedText(current ? 38 : 28), {-186, lift});
    // The sprite name joins the type and the kind, so a gold rung of kind 3 asks for "gold_03".
    const std::string picture = fmt::format("{}_0{}", reward.type == kItemRung ? "item" : "gold", reward.kind);
    AddImage(rung, "Reward", RewardSprite(picture), {-70, lift}).FitInto({82, 82});
    AddLabel(rung, "Count", WithThousands(reward.reward), OutlinedText(36, TextAlign::Left), {-10, lift}, 140);
    if (current) {
        Breathe(AddImage(rung, "Current", "theme/icon_video", {176, lift}).GetNode());
    }
}

} // namespace

std::optional<FreeReward> CurrentFreeReward() {
    const FreeReward* rung = RowAt(Tables().m_FreeRewardlist, CurrentRung());
    return rung != nullptr ? std::optional(*rung) : std::nullopt;
}

// Without a rung nothing changes and the result is empty, so a caller must test it before paying.
// Otherwise the flag, the deadline in memory and the saved deadline are set together; a claim at
// 12:00:00 with a cooltime of 600 ends at 12:10:00.
std::optional<FreeReward> ClaimFreeReward() {
    const std::optional<FreeReward> reward = CurrentFreeReward();
    if (reward) {
        TimeManager& time = TimeManager::Instance();
        time.freecoinchk = true;
        time.m_freecointime = CurrentClock().Now().AddSeconds(reward->cooltime).Ticks();
        SecurityPlayerPrefs::SetLong("FreeCoinTime", time.m_freecointime);
        // Now, not at the next tick: some buttons took the cooling look before the deadline was set.
        time.ShowFreeCoinTime(TimeManager::MakeTimeFromSecond(std::max(0, reward->cooltime)));
    }
    return reward;
}

// The look is drawn through the rays, the label and the Animator, so all three have to be in place
// before OnEnable first runs.
FreeCoinMovie& FreeCoinMovie::Build(Node& parent, Vec2 position, Place place) {
    UIButton& button = AddButton(parent, "freecoin", position, {96, 104});
    auto& movie = button.GetNode().Add<FreeCoinMovie>(place);
    button.OnClick.Subscribe(movie, [&movie] { movie.freecoinclick(); });
    movie.freecoineffect = AddRays(button.Face(), {0, 4}, 130);
    AddImage(button.Face(), "Coin", "icons/free_coin", {0, 4}, Vec2{88});
    movie.freecointime = AddLabel(button.Face(), "Time", ButtonCaption(), OutlinedText(21), {0, -42}, 110);
    button.GetNode().Add<Animator>(HopClips());
    return movie;
}

UIButton& FreeCoinMovie::AddLadderButton(Node& parent, Vec2 position) {
    return AddRoundButton(parent, "freecoinlist", "theme/icon_gift", Paint::Blue, position, freecoinlistclick, 56);
}

void FreeCoinMovie::OnCreate() {
    // A video that finishes loading can turn the hop on, so the whole look is worked out again.
    AdManager::Instance().OnVideoLoaded.Subscribe(*this, [this] { FreeCoinSetting(); });
    if (m_Place == Place::PaidItemDialog) {
        return;
    }
    TimeManager& time = TimeManager::Instance();
    time.OnFreeCoinTime.Subscribe(*this, [this](const std::string& left) { freecointimedisplay(left); });
    time.OnFreeCoinReady.Subscribe(*this, [this] { freecoindisplay(); });
}

void FreeCoinMovie::OnEnable() {
    // The cooldown may have begun or ended while the button was hidden, so its look is taken anew
    // from the current state.
    FreeCoinSetting();
    if (m_Place == Place::PaidItemDialog) {
        TimeManager::FreeCoinDisplay->Subscribe(*this, [this] { freecoindisplay(); });
        // OnDisable leaves this subscription standing, so the old one is dropped first; otherwise
        // each showing could add one more handler.
        TimeManager::FreeCoinTimeDisplay->Unsubscribe(*this);
        TimeManager::FreeCoinTimeDisplay->Subscribe(*this,
                                                    [this](const std::string& left) { freecointimedisplay(left); });
    }
}

// The label keeps listening, as it shows nothing while the button is away.
void FreeCoinMovie::OnDisable() {
    TimeManager::FreeCoinDisplay->Unsubscribe(*this);
}

// Without a video there is nothing to hop for, whatever the wait.
void FreeCoinMovie::FreeCoinSetting() const {
    ShowHop(AdManager::Instance().IsAdReady() && !TimeManager::Instance().freecoinchk);
    freecointime->SetText(ButtonCaption());
}

void FreeCoinMovie::freecoindisplay() const {
    ShowHop(true);
    freecointime->SetText(Localized(kFreeText));
}

void FreeCoinMovie::freecointimedisplay(const std::string& time) const {
    freecointime->SetText(time.empty() ? Localized(kFreeText) : LabelText(time));
}

// Sets the flag and the cooling look but no deadline, so the caption may be worked out from the
// previous one. The claim that follows sets the new deadline and sends the right time to the
// labels.
void FreeCoinMovie::VideoRewardResultSetting() const {
    TimeManager::Instance().freecoinchk = true;
    ShowHop(false);
    freecointime->SetText(ButtonCaption());
}

// The two switches are opposites because each opens one direction between the clips; setting just
// one could leave both directions open.
void FreeCoinMovie::ShowHop(bool hops) const {
    auto& animator = GetNode().Get<Animator>();
    animator.SetBool("IDLE_ANI", hops);
    animator.SetBool("IDLE_STOP", !hops);
    freecoineffect->SetActive(hops);
}

// A tap during a cooldown does nothing. Payment hangs on the video's callback, not on the tap.
void FreeCoinMovie::freecoinclick() {
    if (GameManager::Instance().m_isTouch && !TimeManager::Instance().freecoinchk) {
        WatchVideo(
            *this, "freecoin", [this] { AdsRewardResult(); },
            m_Place == Place::Map ? AdClick::Counted : AdClick::Uncounted);
    }
}

// The map pays for the map and the shop, as it would for a video that nobody waits for.
void FreeCoinMovie::AdsRewardResult() const {
    VideoRewardResultSetting();
    // The dialog's button pays here and returns, so the map below does not pay the same rung
    // again.
    if (m_Place == Place::PaidItemDialog) {
        PayFreeReward(false);
        return;
    }
    WorldMapUI& map = WorldMapUI::Instance();
    map.VideoRewardResultSetting();
    map.FreeVideoRewardResult();
}

void FreeCoinMovie::freecoinlistclick() {
    if (GameManager::Instance().m_isTouch) {
        Popup_Manager::Instance().Popup_Push(Popup::FreeReward);
    }
}

// The gift dialog grants an item itself, and only shows gold.
void PayFreeReward(bool toMap) {
    // The claim comes before payment, so the wait has begun by the time gold or a dialog appears.
    const std::optional<FreeReward> reward = ClaimFreeReward();
    if (reward && reward->type == kGoldRung && toMap) {
        WorldMapUI::Instance().GoldSetting(reward->reward);
    } else if (reward && (reward->type == kGoldRung || reward->type == kItemRung)) {
        // An item rung adds 0 gold here, as the dialog grants the item; a gold rung of 250 is
        // credited in full before the dialog shows it.
        AddGold(reward->type == kGoldRung ? reward->reward : 0);
        DailyRewardPop::ShowVideoReward(*reward);
    }
}

void FreeRewardPop::Build() {
    const DialogView view = BuildDialog<Child_Pop>(*this, Localized(kLadderText), {550, 800});
    m_scrollview = AddScrollView(view.body, "Ladder", {0, -4}, kLadderSize);
    AddTextButton(view.body, "ok", Localized(kOkText), Paint::Green, view.foot, [this] { BackButtonClick(); });
}

void FreeRewardPop::Init() {
    Node& ladder = m_scrollview->Content();
    // The old rungs must be gone at once: the child count serves as the next rung's index, so
    // leftovers would number and place the new ones too low.
    for (Node* rung : ladder.Children()) {
        rung->DestroyNow();
    }
    for (const FreeReward& reward : Tables().m_FreeRewardlist) {
        AddRung(ladder, reward, ladder.ChildCount());
    }
    // The range is what does not fit in the view: 10 rungs take 1040, which leaves 1040 - 620 =
    // 420 to scroll.
    m_scrollview->SetRange(0, kRungStep * static_cast<float>(ladder.ChildCount()) - kLadderSize.y);
    // Aims two steps above the current rung, so that index 5 scrolls to 312 and the two rungs
    // before it stay in view.
    m_scrollview->MoveTo(kRungStep * static_cast<float>(CurrentRung() - 2));
}

void FreeRewardPop::BackButtonClick() {
    GetNode().Get<Child_Pop>().MoveToTop();
}

} // namespace vessimor
