/*
 * Tracks stars towards the current chest and runs the dialog that opens it. The chest index picks
 * a table row whose value is the number of stars needed. In the dialog, opening rolls two prizes,
 * the animation's events reveal them and bring up the buttons, a video may double them, and
 * collecting pays. A stored callback marks a chest earned by a video: collecting then calls it,
 * where an ordinary chest spends stars and moves the index on.
 */
#include "meta/rewards/star_reward_box.h"

#include "data/save/security_player_prefs.h"
#include "meta/economy.h"
#include "meta/shop/goods_view.h"
#include "platform/random.h"
#include "presentation/sound/sound_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"

#include <fmt/core.h>

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kCollectText = 10;
constexpr int kOpenText = 1112;
constexpr int kChestText = 1113;
constexpr int kDoubleText = 1114;

constexpr std::string_view RewardIndexKey = "RewardIndexKey";
constexpr int kGoldPrize = 100;
constexpr std::array kPrizeSprites{"gold_03", "hammer", "bomb", "thunder"};

int LastChest() {
    return std::max(0, static_cast<int>(Tables().m_StarRewardlist.size()) - 1);
}

// Reading a secured preference deciphers it, which is too slow for a label that asks every frame.
PerRun<std::optional<int>> g_chestIndex;

// Reads the preference on the first request and answers from the cache afterwards, so whoever
// changes the index must write both. The clamp keeps an index beyond a shorter table on the last
// chest.
int CurrentChest() {
    if (!*g_chestIndex) {
        g_chestIndex = SecurityPlayerPrefs::GetInt(RewardIndexKey, 0);
    }
    return std::clamp(g_chestIndex->value_or(0), 0, LastChest());
}

// The opening clip drives the dialog: the lid starts to lift at 0.5, "middle" reveals the prizes
// at 0.6 while it is still rising, and "end" brings the buttons at 1.2. Track and event names must
// match those used in Build.
ClipSet ChestClips() {
    return {{
        {.name = "RewardPopBoxBase",
         .length = 1.6F,
         .loop = true,
         .tracks = {{"Chest", Channel::Rotation, {{0, 0}, {0.1F, 3}, {0.25F, -3}, {0.4F, 0}}}}},
        {.name = "RewardPopBox",
         .length = 1.2F,
         .tracks = {{"Chest", Channel::ScaleY, {{0, 1}, {0.45F, 0.8F}, {0.6F, 1.1F, Ease::OutQuad}, {0.8F, 1}}},
                    {"Lid", Channel::Y, {{0.5F, 0}, {0.9F, 150, Ease::OutCubic}}},
                    {"Lid", Channel::Rotation, {{0.5F, 0}, {0.9F, 25}}},
                    {"Lid", Channel::Alpha, {{0.6F, 1}, {0.9F, 0}}}},
         .events = {{0.6F, "middle"}, {1.2F, "end"}}},
    }};
}

} // namespace

StarRewardBox& StarRewardBox::Build(Node& parent, Vec2 position) {
    UIButton& button = AddButton(parent, "StarReward_Sprite", position, {104, 104}, OnClickReward);
    auto& box = button.GetNode().Add<StarRewardBox>();
    box.m_Glow = AddRays(button.Face(), {0, 4}, 150);
    box.m_Icon = AddImage(button.Face(), "Chest", "icons/star_chest", {0, 4}, Vec2{88}).GetNode();
    const LabelText count([&box] {
        // While m_ShownCount is set it replaces the real star balance in the label, and OnUpdate
        // holds back the glow. With 12 stars of 20 the label reads "12/20".
        return fmt::format("{}/{}", box.m_ShownCount.value_or(PlayerData().MyRewardStar), Threshold().value_or(0));
    });
    AddLabel(button.Face(), "Count", count, OutlinedText(22), {0, -42}, 104);
    return box;
}

std::optional<int> StarRewardBox::Threshold() {
    const auto* row = RowAt(Tables().m_StarRewardlist, CurrentChest());
    return row ? std::optional(row->value) : std::nullopt;
}

// Reaching the threshold exactly is enough. Without a row for the chest it is not ready, however
// many stars there are.
bool StarRewardBox::isRewardReady() {
    const std::optional<int> threshold = Threshold();
    return threshold && PlayerData().MyRewardStar >= *threshold;
}

void StarRewardBox::OnClickReward() {
    if (isRewardReady() && GameManager::Instance().m_isTouch) {
        Popup_Manager::Instance().Popup_Push(Popup::StarReward);
    }
}

void StarRewardBox::OnUpdate() {
    m_Glow->SetActive(!m_ShownCount && isRewardReady());
}

void UI_StarRewardPopup::OpenAsVideoReward(Action onCollected) {
    // Stored before the dialog is pushed, because Init looks at it to decide on the close button.
    Popup_Manager::Instance().Get<UI_StarRewardPopup>(Popup::StarReward)._EndADRewardCallback = std::move(onCollected);
    Popup_Manager::Instance().Popup_Push(Popup::StarReward);
}

void UI_StarRewardPopup::Build() {
    Node& body = GetNode().Add<Child_Pop>().BuildBody();
    AddRibbon(body, Localized(kChestText), {0, 380});
    m_Close = AddCloseButton(body, {268, 420}, [this] { GetNode().Get<Child_Pop>().MoveToTop(); }).GetNode();
    AddRays(body, {0, 0}, 620);
    Node& chest = body.AddChild("Chest", {0, -190});
    AddImage(chest, "Lid", "meta/chest_lid", {0, 160});
    AddImage(chest, "Base", "meta/chest_base", {0, 60});
    _Effect = AddBurst(body, Burst::Stars, {0, -60}, 1.5F);
    m_Prizes[0].label = AddPrize(body, "", "", {-120, 130}, 170);
    m_Prizes[1].label = AddPrize(body, "", "", {120, 130}, 170);

    // ShowButtons addresses these by position, so the order open, collect, double must stay as it
    // is.
    _Buttons = body.AddChild("Buttons", {0, -300});
    const Vec2 size{250, 96};
    AddTextButton(
        *_Buttons, "open", Localized(kOpenText), Paint::Green, {0, 0}, [this] { OnClickOpenBox(); }, size);
    AddTextButton(
        *_Buttons, "collect", Localized(kCollectText), Paint::Green, {0, 0}, [this] { GetReward(); }, size);
    AddIconTextButton(
        *_Buttons, "double", "theme/icon_video", Localized(kDoubleText), Paint::Blue, {0, 0},
        [this] { OnClickADReward(); }, size);
    _Buttons->Add<UIGrid>(Vec2{260, 96}, 2);

    _Animator = body.Add<Animator>(ChestClips());
    _Animator->On("middle", *this, [this] {
        ShowPrizes();
        PlayParticles(*_Effect);
        SoundManager::Instance().PlayEffect("star_c");
    });
    _Animator->On("end", *this, [this] { ShowButtons(false, true, true); });
}

void UI_StarRewardPopup::Init() {
    for (Prize& prize : m_Prizes) {
        prize.count = 0;
        // The label's parent is the prize's picture, so hiding that hides both until the chest
        // opens.
        prize.label->GetNode().Parent()->SetActive(false);
    }
    // A chest from a video has no close button, which leaves opening and collecting as the way on.
    m_Close->SetActive(!_EndADRewardCallback);
    ShowButtons(true, false, false);
}

void UI_StarRewardPopup::BackButtonClick() {
    // Over a stage's result the back button does nothing, so a chest opened from the offers there
    // is not dismissed by it.
    if (!Popup_Manager::Instance().IsOpen(Popup::GameResult)) {
        GetNode().Get<Child_Pop>().MoveToTop();
    }
}

bool UI_StarRewardPopup::IsBusy() const {
    return _Animator->IsInMotion();
}

void UI_StarRewardPopup::OnClickOpenBox() {
    // With the buttons hidden the chest cannot be rolled twice; the clip's "end" event brings back
    // collect and double.
    ShowButtons(false, false, false);
    for (Prize& prize : m_Prizes) {
        // Each prize is drawn by itself, so both may be of the same type. Gold comes as 100,
        // anything else as a single item.
        prize.type = static_cast<RandomItemType>(RulesRandom().Range(0, static_cast<int>(RandomItemType::Max)));
        prize.count = prize.type == RandomItemType::Gold ? kGoldPrize : 1;
    }
    SoundManager::Instance().PlayEffect("slate_find");
    _Animator->Play("RewardPopBox");
}

void UI_StarRewardPopup::OnClickADReward() {
    WatchVideo(*this, "RewardBoxAD", [this] {
        for (Prize& prize : m_Prizes) {
            // Doubles what was rolled, 100 gold to 200 or one hammer to two. The double button is
            // then left out, so this happens once for a chest.
            prize.count *= 2;
        }
        ShowPrizes();
        ShowButtons(false, true, false);
        ReportAdEvent("RewardBoxAD");
    });
}

void UI_StarRewardPopup::GetReward() {
    // Copied before the pop, so that whatever closing does to the member cannot change which way
    // the chest is settled.
    const Action onCollected = _EndADRewardCallback;
    for (const Prize& prize : m_Prizes) {
        const bool isGold = prize.type == RandomItemType::Gold;
        AddGold(isGold ? prize.count : 0);
        // Paid items are numbered from the hammer, which becomes item 0.
        AddPaidItem(static_cast<int>(prize.type) - static_cast<int>(RandomItemType::Hammer), prize.count);
        SoundManager::Instance().PlayEffect(isGold ? "coin" : "4m");
    }
    Popup_Manager::Instance().Popup_Pop(GetNode());
    if (onCollected) {
        onCollected();
    } else {
        SpendStars();
    }
}

void UI_StarRewardPopup::SpendStars() {
    // The stars go first, since Threshold reads the current chest and would give the next one's
    // price after the index has moved. Stars above the price are kept: 25 with a threshold of 20
    // leaves 5.
    PlayerData().Add(PlayerData().MyRewardStar, -StarRewardBox::Threshold().value_or(0));
    // The last chest repeats: with 10 chests, index 9 stays at 9. The cache is set before the
    // save, which reads the index back through it.
    g_chestIndex = std::min(CurrentChest() + 1, LastChest());
    SecurityPlayerPrefs::SetInt(RewardIndexKey, CurrentChest());
}

void UI_StarRewardPopup::ShowPrizes() const {
    for (const Prize& prize : m_Prizes) {
        Node& picture = *prize.label->GetNode().Parent();
        // The prize type is the index into the sprite table, so the table must follow the enum's
        // order; at() throws for a type without an entry.
        picture.Get<UISprite>().SetSprite(RewardSprite(kPrizeSprites.at(static_cast<std::size_t>(prize.type))));
        prize.label->SetText(fmt::format("+{}", prize.count));
        PopIn(picture);
    }
}

void UI_StarRewardPopup::ShowButtons(bool open, bool get, bool showAd) const {
    _Buttons->Child(0).SetActive(open);
    _Buttons->Child(1).SetActive(get);
    _Buttons->Child(2).SetActive(showAd);
    // The grid is laid out again after each change, so that the places fit the buttons now shown.
    _Buttons->Get<UIGrid>().Reposition();
}

} // namespace vessimor
