/*
 * Shows the captions that sweep over the match, and builds the hint about the monster. Three
 * pooled templates share BuildBand, which lays out the band and the words and animates both. The
 * Show functions only fetch a node; components added by the template then time it and send it
 * back. The hint is instead an ordinary child that the caller keeps and switches on.
 */
#include "shell/hud/hud_captions.h"

#include "core/object_pool.h"
#include "presentation/effects/captions.h"
#include "scene/animation/animator.h"
#include "scene/drawing/particle_system.h"
#include "shell/characters.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "ui/theme.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr int kShufflingText = 1101;
constexpr int kBonusTimeText = 1102;
constexpr int kFiveMovesText = 1103;
constexpr int kDropMonsterText = 1105;

// The place of this caption in Text_Ani's list, and the number later passed to SetTextAni; the two
// have to agree.
constexpr int kShufflingCaption = 6;
constexpr float kCaptionSeconds = 2;
constexpr float kBonusTimeSeconds = 1.1F;
constexpr float kWarningSeconds = 1.8F;

// A band that opens across the screen, lets its words through, and closes. Returns the words' node.
Node& BuildBand(Node& node, int text, float seconds, Vec2 textPlace = {0, 0}, float textWidth = 580) {
    AddImage(node, "Band", "hud/banner").GetNode().Add<UIStretch>(Vec2{1, 0}, Vec2{80, 132});
    Node& words = node.AddChild("Words");
    AddLabel(words, "Text", Localized(text), GoldText(62), textPlace, textWidth);
    // The words leave during the last 0.25 s and the band closes in the last 0.15 s: for 1.1 s
    // that is from 0.85 and 0.95. Since the words need 0.3 s to arrive, `seconds` has to stay
    // above 0.55 to keep the keys in order.
    const float leaves = seconds - 0.25F;
    node.Add<Animator>(ClipSet{
        {{.name = "sweep",
          .length = seconds,
          .tracks = {
              {"Band", Channel::ScaleY, {{0, 0}, {0.15F, 1, Ease::OutQuad}, {seconds - 0.15F, 1}, {seconds, 0}}},
              {"Words", Channel::X, {{0, 700}, {0.3F, 0, Ease::OutBack}, {leaves, 0}, {seconds, -700, Ease::InQuad}}},
              {"Words", Channel::Alpha, {{0, 0}, {0.15F, 1}, {leaves, 1}, {seconds, 0}}}}}}});
    // Whatever the caller adds to this node travels with the words, as the twinkles and the
    // character below do.
    return words;
}

const Template PF_TextCombo{"PF_TextCombo", [](Node& node) {
                                // Seven entries, of which only the last is filled; 0 to 5 stay
                                // empty refs and must not be asked for.
                                std::vector<Ref<Node>> texts(kShufflingCaption + 1);
                                texts[kShufflingCaption] = BuildBand(node, kShufflingText, kCaptionSeconds);
                                node.Add<UITweener>(UITweener::Motion{.from = Vec2{0}, .duration = 0.1F});
                                node.Add<Text_Ani>(std::move(texts));
                            }};

const Template PF_TextBonus{"PF_TextBonus", [](Node& node) {
                                AddTwinkles(BuildBand(node, kBonusTimeText, kBonusTimeSeconds), {0, 0}, {560, 120});
                                // The same constant times the sweep and the return, so the node
                                // does not go back before the band has closed.
                                node.Add<EffectRestore>(kBonusTimeSeconds);
                            }};

const Template PF_MoveWarning{"PF_MoveWarning", [](Node& node) {
                                  // The text is moved 80 to the right and narrowed from 580 to
                                  // 420, which leaves the left side to the character at -220.
                                  AddCharacter(BuildBand(node, kFiveMovesText, kWarningSeconds, {80, 0}, 420), kWoman,
                                               Mood::Sad, {-220, -62}, 0.62F);
                                  node.Add<EffectRestore>(kWarningSeconds);
                              }};

} // namespace

void ShowShufflingCaption(Node& parent) {
    ObjectPool::Instance().GetObject<Text_Ani>(PF_TextCombo, parent).SetTextAni(kShufflingCaption);
}

void ShowBonusTimeCaption(Node& parent) {
    ObjectPool::Instance().GetObject(PF_TextBonus, parent);
}

void ShowMoveWarning(Node& parent) {
    ObjectPool::Instance().GetObject(PF_MoveWarning, parent);
}

Node& AddJellyMonHint(Node& parent) {
    constexpr float kBurstLead = 0.1F;
    Node& hint = parent.AddInactiveChild("UI_JellyMonText");
    AddParagraph(hint, "Text", Localized(kDropMonsterText), GoldText(40), {0, 0}, {580, 110});
    hint.Add<UITweener>(UITweener::Motion{.from = Vec2{0.4F}, .duration = 0.8F, .style = UITweener::Style::PingPong});
    // The burst is a child of the hint and so is hidden along with it. Its particle system is
    // dereferenced at once, so the burst has to contain one.
    hint.Add<JellyMonText>(*AddBurst(hint, Burst::Sparkle, {0, 0}, 2).FindInChildren<ParticleSystem>(), kBurstLead);
    return hint;
}

} // namespace vessimor
