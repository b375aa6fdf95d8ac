/*
 * Plays out two kinds of treasure on the world map. A tap on a stage's box starts an animation
 * whose last event swaps the closed box for the opened one; OpenGoldBox then waits a second,
 * pushes the gift dialog and hides itself. The banner looks for a table row that matches the
 * current stage, credits its reward at once and then plays a reveal, which a tap can cut short.
 * UI_GoldBoxItem draws one numbered stage of the banner's track.
 */
#include "meta/landmarks/gold_box.h"

#include "meta/economy.h"
#include "meta/map/stage_item_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/widgets/animation_sequences.h"
#include "scene/animation/animator.h"
#include "shell/game_manager.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"
#include "ui/ui_tweener.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr Vec2 kBoxSize{88, 88};
constexpr float kOpenBoxSeconds = 1;
constexpr float kMarkerBlinkSeconds = 0.5F;
constexpr float kRevealStepSeconds = 0.4F;

SimpleAnimationSequence& AddReveal(Node& parent, std::string_view prize) {
    Node& node = parent.AddInactiveChild("Reveal");
    auto& sequence = node.Add<SimpleAnimationSequence>();
    sequence.Animations = {{0, true, AddRays(node, {0, 60}, 300)},
                           {kRevealStepSeconds, true, AddImage(node, "Prize", prize, {0, 60}, Vec2{140}).GetNode()},
                           {kRevealStepSeconds, true, AddTwinkles(node, {0, 60}, {240, 200})}};
    return sequence;
}

} // namespace

GoldBox& GoldBox::Build(Node& parent, Vec2 position) {
    UIButton& button = AddButton(parent, "goldbox", position, kBoxSize);
    auto& box = button.GetNode().Add<GoldBox>();
    button.OnClick.Subscribe(box, [&box] { box.openAniSetting(); });
    AddImage(button.Face(), "Box", RewardSprite("giftbox"), {0, 0}, kBoxSize);
    // The event sits at the clip's last moment, so the box is swapped once its shaking is over.
    // The track moves the child named Box, so the two names must agree.
    const Clip open{.name = "open",
                    .length = 0.5F,
                    .tracks = {{"Box", Channel::Rotation, {{0, 0}, {0.1F, 12}, {0.25F, -12}, {0.4F, 10}, {0.5F, 0}}}},
                    .events = {{0.5F, "opened"}}};
    button.GetNode()
        .Add<Animator>(ClipSet{{{.name = "closed"}, open}, {{"closed", "open", "BOX_OPEN"}}})
        .On("opened", box, [&box] { box.ChangeGoldBox(); });

    // A sibling of the closed box and not its child, since ShowOpened switches the closed box's
    // node off and would hide it too.
    box.m_Opened = AddImage(parent, "OpenGoldBox", RewardSprite("giftbox1"), position, kBoxSize).GetNode();
    box.m_Opened->SetActive(false);
    box.m_Opened->Add<OpenGoldBox>();
    return box;
}

void GoldBox::openAniSetting() const {
    GetNode().Get<Animator>().SetBool("BOX_OPEN", true);
    GameManager::Instance().m_isTouch = false;
}

void GoldBox::ChangeGoldBox() const {
    ShowOpened();
    GameManager::Instance().m_isTouch = true;
}

void GoldBox::ShowOpened() const {
    GetNode().SetActive(false);
    m_Opened->SetActive(true);
}

void OpenGoldBox::OnStart() {
    StartRoutine(Co_Open());
}

Routine OpenGoldBox::Co_Open() {
    SoundManager::Instance().PlayEffect("buy");
    GameManager::Instance().m_isTouch = false;
    co_await Seconds(kOpenBoxSeconds);
    GameManager::Instance().m_isTouch = true;
    Popup_Manager::Instance().Popup_Push(Popup::GoldBoxGift);
    GetNode().SetActive(false);
}

UI_GoldBoxItem& UI_GoldBoxItem::Build(Node& parent, Vec2 position, bool isLastMarker) {
    Node& node = AddImage(parent, "Stage", "icons/stage_locked", position, Vec2{70, 65}).GetNode();
    auto& item = node.Add<UI_GoldBoxItem>();
    item.m_IsLastMarker = isLastMarker;
    item.Marker = AddImage(node, "Marker", "icons/stage_done", {0, 0}, Vec2{70, 65}).GetNode();
    item.StageLabel = AddLabel(node, "Number", "", OutlinedText(22), {0, 4}, 54);
    item.CheckMark = AddImage(node, "Check", "theme/tick", {22, 22}, Vec2{36}).GetNode();
    item.m_CheckTweens = {
        item.CheckMark->Add<UITweener>(UITweener::Motion{UITweener::Property::Scale, Vec2{2.5F}, Vec2{1}, 0.3F}),
        item.CheckMark->Add<UITweener>(UITweener::Motion{UITweener::Property::Position, {22, 60}, {22, 22}, 0.3F})};
    item.Init();
    return item;
}

void UI_GoldBoxItem::Init() const {
    StageLabel->SetText("");
    Marker->SetActive(m_IsLastMarker);
    CheckMark->SetActive(false);
    // The tweens stay idle until NewStageClearEffectSetting restarts them, so a tick shown by
    // Setup simply appears.
    for (const Ref<UITweener>& tween : m_CheckTweens) {
        tween->SetEnabled(false);
    }
}

void UI_GoldBoxItem::Setup(int stageIndex, bool isCleared) const {
    // Index 0 is shown as stage 1. The last marker stays lit even while its stage is not cleared.
    StageLabel->SetText(std::to_string(stageIndex + 1));
    Marker->SetActive(isCleared || m_IsLastMarker);
    CheckMark->SetActive(isCleared);
}

void UI_GoldBoxItem::MarkerAnimationSetting(bool isMarkerAnimation) {
    if (isMarkerAnimation) {
        StartRoutine(Co_Blink());
    }
}

Routine UI_GoldBoxItem::Co_Blink() {
    // Has no end of its own. It flips the state that Init or Setup left, so a lit marker goes dark
    // first.
    while (true) {
        Marker->SetActive(!Marker->IsActive());
        co_await Seconds(kMarkerBlinkSeconds);
    }
}

void UI_GoldBoxItem::NewStageClearEffectSetting() const {
    // The tick shrinks from 2.5 times its size while it drops from 60 to 22, both within 0.3
    // seconds.
    for (const Ref<UITweener>& tween : m_CheckTweens) {
        tween->Restart();
    }
    CheckMark->SetActive(true);
}

UI_GoldBoxBanner& UI_GoldBoxBanner::Build(Node& parent, Vec2 position) {
    UIButton& button = AddButton(parent, "goldbox_skip", position, {360, 140});
    Node& node = button.GetNode();
    node.SetActive(false);
    auto& banner = node.Add<UI_GoldBoxBanner>();
    button.OnClick.Subscribe(banner, [&banner] { banner.OnClickSkip(); });
    AddImage(node, "Card", "theme/card", {0, 0}, Vec2{360, 140});
    banner.ClosedGoldBox = AddImage(node, "Closed", RewardSprite("giftbox")).GetNode();
    banner.OpendGoldBox = AddImage(node, "Opened", RewardSprite("giftbox1")).GetNode();
    banner.m_GoldSequence = AddReveal(node, RewardSprite("gold_04"));
    banner.CharacterSequence = AddReveal(node, "theme/star");
    return banner;
}

bool UI_GoldBoxBanner::GoldBoxPredicate(const GoldBoxStage& data) {
    // Rows count stages from 1 and the manager from 0: with TotalnowStage at 9 the row for stage
    // 10 matches, as long as stage index 9 is not completed yet.
    const StageItemManager& stages = StageItemManager::Instance();
    return data.stage == stages.TotalnowStage + 1 && data.stage <= stages.MaxStage &&
           stages.GetStageClearState(data.stage - 1) != StageClearState::Completed;
}

// A row with a negative amount gives the character of that number.
void UI_GoldBoxBanner::CheckGoldBoxReward(bool isClear, const std::function<void(bool, int)>& onChecked,
                                          std::function<void(int)> onAnimationEnded) {
    std::vector<GoldBoxStage>& rows = Tables().m_GoldBoxStage;
    const auto row = std::ranges::find_if(rows, GoldBoxPredicate);
    if (row == rows.end()) {
        return;
    }
    GetNode().SetActive(true);
    ClosedGoldBox->SetActive(true);
    OpendGoldBox->SetActive(false);
    // Before the stage is cleared the banner only shows the closed box: the row stays in the table
    // and onAnimationEnded is not called.
    if (!isClear) {
        onChecked(false, 0);
        return;
    }
    // Copied out because erasing the row ends the iterator. Once erased, the row cannot pay again
    // while this table stays loaded.
    const int gold = row->gold;
    rows.erase(row);
    // A row of -3 gives character 3 and reports false with -3; a row of 500 credits gold and
    // reports true with 500.
    if (gold < 0) {
        PlayerData().SetHasCharacter(-gold, true);
        PlayerData().Set(PlayerData().isPVPCharacterUpdated, true);
    } else {
        AddGold(gold);
    }
    StartRoutine(Co_Reveal(gold < 0 ? CharacterSequence : m_GoldSequence,
                           [gold, ended = std::move(onAnimationEnded)] { ended(gold); }));
    // Reported once the reveal has been started; its end is told separately through
    // onAnimationEnded.
    onChecked(gold >= 0, gold);
}

Routine UI_GoldBoxBanner::Co_Reveal(Ref<SimpleAnimationSequence> sequence, Action onEnded) {
    isContinue = false;
    StartRoutine(sequence->RunAnimation([this] { isContinue = true; }));
    // The flag is set by the end of the sequence or by OnClickSkip, whichever comes first, so both
    // ways open the box and call onEnded.
    co_await Until([this] { return isContinue; });
    ClosedGoldBox->SetActive(false);
    OpendGoldBox->SetActive(true);
    onEnded();
}

void UI_GoldBoxBanner::OnClickSkip() {
    isContinue = true;
    // Either sequence may be the one running, so both are stopped.
    m_GoldSequence->Deactive();
    CharacterSequence->Deactive();
}

} // namespace vessimor
