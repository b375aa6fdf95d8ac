/*
 * Plays the celebration for a cleared stage and then picks the dialog that follows it. Build lays
 * out the words, the banner and the effects, and adds one clip whose timed events drive the rest:
 * the sounds, the swap of two words for a final one, and the closing of the dialog. Tracks find
 * their nodes by the names given in Build, and events find their handlers by the names used in
 * BindCues, so a rename has to be made in both places. The character on the stand is borrowed when
 * the dialog opens and handed back when it is disabled.
 */
#include "shell/stage/stage_clear_pop.h"

#include "core/object_pool.h"
#include "engine/match/match_manager.h"
#include "meta/missions/mission_pops.h"
#include "meta/shop/bank_pop.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/sound/sound_player.h"
#include "scene/animation/animator.h"
#include "shell/characters.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/game_start_pop.h"
#include "ui/theme.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vessimor {
namespace {

constexpr int kClearWordText = 1013;
constexpr int kStageClearText = 1014;
// The clip's turning point: both words finish their flight here, the flash starts and TextOnOff
// swaps the texts under it. Several keys are offsets from this time, so moving it moves them too.
constexpr float kMeetAt = 0.45F;
constexpr float kLeaveAt = 2.1F;
constexpr float kLength = 2.35F;
constexpr Vec2 kBannerPlace{0, -130};
constexpr std::array kSoundCues{"clear1", "clear3", "clear4"};

Clip ClearClip() {
    // With from at -700 the curve runs from -700 at time 0 to 0 at 0.45 seconds; the second word
    // mirrors it from 700.
    const auto flyIn = [](float from) { return Curve{{0, from}, {kMeetAt, 0, Ease::InCubic}}; };
    return {"anim_clear_new_clip",
            kLength,
            false,
            {{"FirstWord", Channel::X, flyIn(-700)},
             {"SecondWord", Channel::X, flyIn(700)},
             {"Banner", Channel::ScaleX, {{0.1F, 0}, {kMeetAt + 0.15F, 1, Ease::OutBack}}},
             {"FinalWord", Channel::Scale, {{kMeetAt, 1.6F}, {kMeetAt + 0.5F, 1, Ease::OutElastic}}},
             {"Flash", Channel::Alpha, {{kMeetAt, 0}, {kMeetAt + 0.02F, 1}, {kMeetAt + 0.3F, 0, Ease::Linear}}},
             {"Rays", Channel::Scale, {{0.2F, 0}, {0.8F, 1, Ease::OutBack}}},
             {"Stand", Channel::Scale, {{0.25F, 0}, {0.7F, 1, Ease::OutBack}}},
             {"", Channel::Scale, {{kLeaveAt, 1}, {kLength, 0, Ease::InBack}}}},
            {{0, "ClearSound"},
             {0.15F, "WoodCraftSoundCallback"},
             {kMeetAt, "TextOnOff"},
             {0.7F, "clear1"},
             {0.8F, "OldManLaughSoundCallback"},
             {1.2F, "clear3"},
             {1.7F, "clear4"},
             {kLeaveAt, "ClearEndSoundCallback"},
             {kLength, "StageClear_Pop"}}};
}

// A stage past kLastRecordedStage counts as having no stars, and the save is not asked about it.
bool HadStars() {
    const int stage = MatchManager::Instance().m_StageIndex;
    return stage <= GameData::kLastRecordedStage && PlayerData().GetBestStarCount(stage) > 0;
}

// Rewards a first clear only. HadStars reads the saved best, so this has to run before the stars
// of the present play are recorded.
void RaiseBoosterGauge() {
    GameData& data = PlayerData();
    if (MatchManager::Instance().m_StageIndex >= GameStartPop::kFirstGaugeStage && !HadStars()) {
        // Clamping before adding keeps the result between 1 and MaxBooster: a gauge at MaxBooster
        // drops to MaxBooster - 1 and comes back to MaxBooster, and a negative one becomes 1.
        data.Set(data.BoosterGauage, std::clamp(data.BoosterGauage, 0, GameStartPop::MaxBooster - 1) + 1);
    }
}

} // namespace

StageClearCharacter& StageClearCharacter::Build(Node& parent) {
    Node& node = parent.AddChild("Figure");
    auto& figure = node.Add<StageClearCharacter>();
    AddRays(node, {0, 110}, 760);
    node.AddChild("Stand", {0, -90});

    // In front of the character, who stands behind the banner.
    Node& front = node.AddChild("Front", kBannerPlace, -1);
    AddImage(front, "Banner", "theme/ribbon", {0, 0}, Vec2{450, 112}).GetNode().SetScale(1.4F);
    figure.m_Words = front.AddChild("Words", {0, 18});
    AddLabel(*figure.m_Words, "FirstWord", Localized(kStageText), GoldText(64), {-110, 0}, 210);
    AddLabel(*figure.m_Words, "SecondWord", Localized(kClearWordText), GoldText(64), {110, 0}, 210);
    figure.m_FinalWord = AddLabel(front, "FinalWord", Localized(kStageClearText), GoldText(70), {0, 18}, 440).GetNode();
    AddImage(front, "Flash", "theme/glow", {0, 18}, Vec2{800, 320});
    figure.m_Confetti = AddBurst(front, Burst::Confetti, {0, 220}, 1.4F);
    AddTwinkles(front, {0, 220}, {560, 520});

    node.Add<Animator>(ClipSet{{ClearClip()}});
    node.Add<AnimatorFuncionCallback>();
    // Comes after the Animator is added, because BindCues fetches it from the node.
    figure.BindCues();
    return figure;
}

// Each name in kSoundCues serves both as the event in the clip and as the effect to play, so one
// loop binds them all.
void StageClearCharacter::BindCues() {
    auto& animator = GetNode().Get<Animator>();
    animator.On("ClearSound", *this, [this] { ClearSound(); });
    animator.On("TextOnOff", *this, [this] { TextOnOff(); });
    animator.On("StageClear_Pop", *this, [this] { StageClear_Pop(); });
    for (const char* clip : kSoundCues) {
        animator.On(clip, *this, [clip] { SoundManager::Instance().PlayEffect(clip); });
    }
}

// Fires at time 0 and undoes the swap that TextOnOff left behind, so that a replay starts with the
// two words again.
void StageClearCharacter::ClearSound() const {
    m_Words->SetActive(true);
    m_FinalWord->SetActive(false);
    SoundManager::Instance().PlayEffect("bigline_1");
}

void StageClearCharacter::TextOnOff() const {
    m_Words->SetActive(false);
    m_FinalWord->SetActive(true);
    PlayParticles(*m_Confetti);
    SoundManager::Instance().PlayEffect("clear2");
}

// The clip's last event. The dialog is the parent of this node, since StageClearPop::Build passes
// its own node in, and it is closed before the next one is pushed.
void StageClearCharacter::StageClear_Pop() const {
    Popup_Manager& popups = Popup_Manager::Instance();
    popups.Popup_Pop(*GetNode().Parent());
    RaiseBoosterGauge();
    if (GameManager::Instance().m_specialmissionchk) {
        CompleteMissionStep();
    } else {
        // The bank appears only after a first clear while it still has room. A stage that already
        // had stars, or a full bank, leads straight to the result.
        popups.Popup_Push(HadStars() || BankPop::IsFull() ? Popup::GameResult : Popup::Bank);
    }
}

void StageClearPop::Build() {
    m_Stand = StageClearCharacter::Build(GetNode()).GetNode().Find("Stand");
}

// Any figure still held goes back first, so opening twice in a row does not lose track of one.
void StageClearPop::Init() {
    SoundManager::Instance().PlayEffect("clear");
    RestoreCharacter();
    Character = TakeCharacter(*m_Stand, kGrandfather, Mood::Cheer, {0, 0}, 1.15F).GetNode();
}

void StageClearPop::RestoreCharacter() {
    // The reference is emptied before the figure is restored, so a second call, as from Init after
    // OnDisable, finds nothing to do.
    if (const Ref<Node> figure = std::exchange(Character, nullptr)) {
        ObjectPool::Instance().Restore(*figure);
    }
}

} // namespace vessimor
