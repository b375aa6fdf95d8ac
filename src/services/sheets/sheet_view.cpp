/*
 * Lays out a sheet by its kind: a frame with an accept and a close button, then an ad, an offer or
 * a list of records. Both buttons end in the same callback, accept with true and close with
 * whatever WasWatchedThrough reports. For ads, a countdown component keeps the accept button
 * disabled and is also what that check looks for. The test banner is built separately and has no
 * buttons.
 */
#include "services/sheets/sheet_view.h"

#include "scene/animation/tween.h"
#include "services/ads/ad_manager.h"
#include "services/sheets/record_lists.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

using Close = std::function<void(bool accepted)>;

constexpr int kWatchToEndText = 1202;
constexpr int kContinueText = 1204;
constexpr int kTestPurchaseText = 1205;
constexpr int kNothingChargedText = 1206;
constexpr int kBuyText = 1207;
constexpr int kSignInText = 1209;
constexpr int kStaysHereText = 1210;
constexpr int kLocalProfileText = 1211;
constexpr int kLeaderboardText = 0;
constexpr int kAchievementsText = 1;

constexpr float kSheetWidth = 560;

// Holds the accept button back while the ad plays.
class AdCountdown : public Component {
public:
    AdCountdown(int seconds, UISprite& bar, UIButton& accept)
        : m_Steps(seconds * kStepsPerSecond), m_Bar(bar), m_Accept(accept) {}

    // An ad of 0 seconds is over from the start.
    bool IsOver() const { return m_Played >= m_Steps; }

private:
    // Sets the bar, caption and button at once, so the accept button is already disabled before
    // the first update.
    void OnEnable() override { Show(); }

    void OnUpdate() override {
        if (!IsOver()) {
            ++m_Played;
            Show();
        }
    }

    void Show() const {
        // Rounds up, so the count reaches 0 only at the very end. If a second had 60 steps, a 5
        // second ad would show 5 at first, 4 after 60 steps and 1 on the last step before the end.
        const int secondsLeft = (m_Steps - m_Played + kStepsPerSecond - 1) / kStepsPerSecond;
        // The test for the end also avoids dividing by zero when there are no steps.
        m_Bar->SetFill(IsOver() ? 1 : static_cast<float>(m_Played) / static_cast<float>(m_Steps));
        m_Accept->SetInteractable(IsOver());
        CaptionOf(*m_Accept).SetText(IsOver() ? Localized(kContinueText) : std::to_string(secondsLeft));
    }

    int m_Steps;
    int m_Played = 0;
    Ref<UISprite> m_Bar;
    Ref<UIButton> m_Accept;
};

// Returns the accept button.
UIButton& AddSheetFrame(Node& body, int title, int accept, float height, const Close& close) {
    // Half the sheet's size, measured from its centre. A height of 720 gives the corner (280,
    // 360), the close button at (266, 346) and the accept button at -342, near the lower edge.
    const Vec2 corner{kSheetWidth / 2, height / 2};
    AddFrame(body, corner * 2.0F);
    AddRibbon(body, Localized(title), {0, corner.y - 8}, 460);
    // The button belongs to body, so the reference lasts as long as the button does. The callback
    // is copied, because the caller's function may be gone by the time of the click.
    const auto cancel = [&body, close] { close(WasWatchedThrough(body)); };
    AddCloseButton(body, corner - Vec2{14, 14}, cancel).GetNode().SetName("sandbox_cancel");
    return AddTextButton(body, "sandbox_accept", Localized(accept), Paint::Green, {0, 18 - corner.y},
                         [close] { close(true); });
}

void AddAd(Node& body, const SandboxSheet& sheet, const Close& close) {
    // Accepting passes true without checking the countdown; that holds because the button cannot
    // be pressed until the ad is over.
    UIButton& accept = AddSheetFrame(body, kTestAdText, kContinueText, 720, close);
    Node& screen = AddImage(body, "Screen", "theme/slot_dark", {0, 90}, Vec2{480, 370}).GetNode();
    AddRays(screen, {0, 0}, 350);
    Breathe(AddImage(screen, "Picture", "services/television").GetNode());
    UISprite& bar = AddProgressBar(body, "Played", {0, -134}, 480);
    const bool rewarded = sheet.kind == SandboxSheet::Kind::RewardedAd;
    AddParagraph(body, "Note", Localized(rewarded ? kWatchToEndText : kAdStandInText), BodyText(), {0, -220},
                 {480, 100});
    // Added last, since it needs both the bar and the accept button.
    body.Add<AdCountdown>(sheet.countdown, bar, accept);
}

// A picture, what is on offer, and the small print.
void AddOffer(Node& body, std::string_view picture, const SandboxSheet::Row& offer, int note) {
    Node& well = AddSlot(body, "Offer", {0, 70}, {480, 220}).GetNode();
    AddImage(well, "Picture", picture, {-140, 0}).FitInto({160, 160});
    // Without a price the name sits at the middle of the slot; with one it moves up by 40 to make
    // room.
    AddLabel(well, "Name", offer.name, BodyText(32), {85, offer.value.empty() ? 0 : 40}, 270);
    AddLabel(well, "Price", offer.value, GoldText(56), {85, -26}, 270);
    AddParagraph(body, "Note", Localized(note), BodyText(), {0, -122}, {480, 130});
}

void AddListFrame(Node& body, int title, float height, const Close& close) {
    AddSheetFrame(body, title, kOkText, height, close);
    // Sits 84 below the top edge, under the ribbon: at 356 for a height of 880.
    AddLabel(body, "Note", Localized(kLocalProfileText), BodyText(22), {0, height / 2 - 84}, 460);
}

void AddContent(Node& body, const SandboxSheet& sheet, const Close& close) {
    constexpr float kOfferHeight = 540;
    switch (sheet.kind) {
    case SandboxSheet::Kind::RewardedAd:
    case SandboxSheet::Kind::InterstitialAd: AddAd(body, sheet, close); break;
    case SandboxSheet::Kind::Purchase:
        AddSheetFrame(body, kTestPurchaseText, kBuyText, kOfferHeight, close);
        // A purchase or sign-in sheet must bring at least one row; `at` throws if there is none.
        AddOffer(body, "icons/shop", sheet.rows.at(0), kNothingChargedText);
        break;
    case SandboxSheet::Kind::SignIn:
        AddSheetFrame(body, kSignInText, kSignInText, kOfferHeight, close);
        AddOffer(body, "services/medal", sheet.rows.at(0), kStaysHereText);
        break;
    case SandboxSheet::Kind::Achievements:
        AddListFrame(body, kAchievementsText, 880, close);
        AddAchievementList(body, sheet.rows, {0, -16}, 680);
        break;
    case SandboxSheet::Kind::Leaderboards:
        AddListFrame(body, kLeaderboardText, 540, close);
        AddLeaderboardList(body, sheet.rows, {0, -16});
        break;
    }
}

} // namespace

Node& AddSheet(Node& parent, const SandboxSheet& sheet, const Close& close) {
    Node& root = parent.AddChild("Sheet");
    AddDimmer(root);
    Node& body = root.AddChild("Body");
    AddContent(body, sheet, close);
    // Starts slightly small and grows to full size in 0.2 seconds, overshooting a little on the
    // way.
    body.SetScale(0.9F);
    TweenScale(body, 1, 0.2F).SetEase(Ease::OutBack).Play();
    return root;
}

bool WasWatchedThrough(const Node& sheet) {
    // Sheets other than ads have no countdown, so closing them always counts as a refusal.
    const auto* countdown = sheet.FindInChildren<AdCountdown>();
    return countdown != nullptr && countdown->IsOver();
}

Node& AddTestBanner(Node& parent) {
    // Raising the centre by half the banner's height puts its lower edge on the bottom of the
    // screen.
    Node& banner = AddAnchor(parent, "Banner", kBottom, {0, AdManager::kBannerHeight / 2});
    Node& band = AddImage(banner, "Band", "services/banner").GetNode();
    band.Add<PointerTarget>(Vec2{0});
    band.Add<UIStretch>(Vec2{1, 0}, Vec2{0, AdManager::kBannerHeight});
    AddImage(banner, "Picture", "services/television", {-262, -1}).FitInto({60, 56});
    AddLabel(banner, "Title", Localized(kTestAdText), GoldText(26), {-140, -1}, 160);
    AddParagraph(banner, "Note", Localized(kAdStandInText), OutlinedText(20), {130, -1}, {340, 56});
    return banner;
}

} // namespace vessimor
