/*
 * Carries a pooled piece through its life: Build makes its nodes, Init readies it for each use,
 * and enabling and disabling keep the count per kind. The piece's own node takes the create scale
 * and the side tilt, while squashes and shakes act on the nested Foot and Body. Falls start in
 * DropAnim, with a second routine watching for the end of a run of sideways falls. The swipe
 * handlers share static state: a press sets Swap_A, and entering a neighbour sets Swap_B and asks
 * the match for the switch.
 */
#include "engine/items/item.h"

#include "core/object_pool.h"
#include "engine/goals/mission_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/creatures/jelly_mon.h"
#include "scene/drawing/sprite_renderer.h"

#include <glm/common.hpp>

#include <cmath>

namespace vessimor {
namespace {

constexpr Vec2 kBodyAboveFoot{0, 0.3F};
constexpr float kCreateScale = 0.3F;
constexpr float kCreateSeconds = 0.13F;
// A piece that has rested longer than this begins a new run of sideways falls.
constexpr int kRestFrames = 2;
// The crazy colour's chance is counted in tenths.
constexpr int kCrazyColorDraws = 10;

PerRun<std::map<ItemType, int>> g_counts;

} // namespace

int Item::CountOf(ItemType type) {
    return (*g_counts)[type];
}

void Item::Build(const ItemKind& kind) {
    m_Kind = &kind;
    m_ItemType = kind.type;
    m_HoleMask = GetNode().Add<DrawGroup>();
    // The two offsets cancel out, so the body sits at the piece's origin while scaling the foot
    // pivots 0.3 below it.
    m_Foot = GetNode().AddChild("Foot", -kBodyAboveFoot);
    m_Body = m_Foot->AddChild("Body", kBodyAboveFoot);
    m_Picture = AddSprite(*m_Body, "Picture", ItemSpriteName(kind.type, ColorType::None));
    BuildLook();
}

// OnDisable lowers the same entry, so m_ItemType must not change while the piece is enabled.
void Item::OnEnable() {
    ++(*g_counts)[m_ItemType];
}

void Item::OnDisable() {
    --(*g_counts)[m_ItemType];
    // These would outlive the return to the pool and disturb the piece's next life.
    KillTweensUnder(GetNode());
    CancelAllCalls();
}

void Item::Init(Board& board, ColorType color, int val, bool /*copy*/) {
    ++m_Serial;
    m_Board = board;
    m_Value = val;
    m_Conbinetype = ItemType::None;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = m_isBurst = true;
    ItemDestoryTime = kDestroySeconds;
    m_ItemDrop = {};
    m_WarpPassCount = m_FallCount = 0;
    // OnDisable may have cut off the call or tween that clears these. Left set, the first would
    // hold up the next fall for good and the second would suppress later squashes and shakes.
    m_CreateAnim = m_Shaking = false;
    ResetPose();
    // Rnd is a request for a draw, so the piece ends up with a real colour.
    SetColor(color == ColorType::Rnd ? GetColorRandom(true) : color);
}

// A tween can be cut off half way when the piece is disabled, so scale, rotation, alpha and
// offsets are all put back, along with the clip and the visibility.
void Item::ResetPose() {
    for (Node* node : {&GetNode(), m_Foot.Get(), m_Body.Get()}) {
        node->SetScale(1);
        node->SetRotation(0);
        node->SetAlpha(1);
    }
    m_Foot->SetLocalXY(-kBodyAboveFoot);
    m_Body->SetLocalXY(kBodyAboveFoot);
    m_Picture->GetNode().SetLocalXY({0, 0});
    m_Picture->SetColor(kWhite);
    m_HoleMask->SetClip(std::nullopt);
    SetVisible(true);
}

void Item::Brust(Action Complete, ItemType /*type*/) {
    Complete();
}

void Item::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    Complete();
}

void Item::Take(Action Complete) {
    Complete();
}

int Item::GetDestoryScore(bool /*combo*/) const {
    return m_Kind->DestoryScore;
}

int Item::ComboScore(bool combo) const {
    // A DestoryScore of 10 at ComboCnt 3 gives 30 in a combo and 10 outside one. Without
    // m_BrustScore it is 0.
    return m_BrustScore ? m_Kind->DestoryScore * (combo ? MatchManager::Instance().ComboCnt : 1) : 0;
}

void Item::ReportGoal(MissionType type, MissionKind kind) const {
    MissionManager::Instance().MissionApply(Position(), type, kind);
}

void Item::Destroy() {
    Pool().Restore(GetNode());
}

void Item::SetVisible(bool visible) {
    // Switches off the foot and not the piece's own node, so a hidden piece stays enabled and
    // counted.
    m_Foot->SetActive(visible);
}

void Item::SetSprite(int index) {
    m_Picture->SetSprite(ItemSpriteName(m_ItemType, static_cast<ColorType>(index + 1)));
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    // None leaves the present picture in place. The other colours go to SetSprite counted from 0,
    // which adds the 1 back.
    if (color != ColorType::None) {
        SetSprite(static_cast<int>(color) - 1);
    }
}

void Item::SetColorRandom() {
    SetColor(GetColorRandom(true));
}

void Item::SetColorRandomOther() {
    SetColor(GetColorRandomOther(true));
}

namespace {

// The colours a draw chooses from. A stage of one colour keeps it even when it is the crazy one.
std::vector<ColorType> ColorCandidates(bool includecrazycolor) {
    const MatchManager& match = MatchManager::Instance();
    std::vector<ColorType> colors = match.m_AppearColor;
    // Without a chance set, the last colour is an ordinary one and stays in the draw.
    if (match.m_CrazyColorProb < 1 || colors.size() < 2) {
        return colors;
    }
    // A successful roll merely keeps the crazy colour among the candidates; PickOne still has to
    // choose it. If it is excluded from the start, no number is drawn from RulesRandom.
    if (!includecrazycolor || RulesRandom().Range(0, kCrazyColorDraws) >= match.m_CrazyColorProb) {
        colors.pop_back();
    }
    return colors;
}

} // namespace

ColorType Item::GetColorRandom(bool includecrazycolor) {
    return PickOne(ColorCandidates(includecrazycolor));
}

ColorType Item::GetColorRandomOther(bool includecrazycolor) const {
    std::vector<ColorType> others = ColorCandidates(includecrazycolor);
    std::erase(others, m_Color);
    // The list can also run empty in a stage of two colours, when the crazy one was taken out and
    // the piece already has the other.
    return others.empty() ? m_Color : PickOne(others);
}

void Item::PlayCreateAnim() {
    m_CreateAnim = true;
    // The flag and its delay apply without decoration too, so a fall waits equally long whether or
    // not the growth is shown.
    CallAfter(kCreateSeconds, [this] { m_CreateAnim = false; });
    if (ShowsDecoration()) {
        GetNode().SetScale(kCreateScale);
        TweenScale(GetNode(), 1, kCreateSeconds).Play();
    }
}

void Item::DropAnim(Fall fall) {
    ++m_FallCount;
    // A new fall replaces the one still running, so two routines do not move the piece at once.
    m_Fall.Stop();
    m_Fall = StartRoutine(Co_DropAnim(std::move(fall)));
}

void Item::MaskHoles() {
    constexpr Vec2 kPitch{MatchDefine::BoardWidth, -MatchDefine::BoardHeight};
    constexpr float kHair = 0.01F;
    if (!ShowsDecoration()) {
        return;
    }
    const auto shows = [](IVec2 at) {
        const Board* cell = MatchManager::Instance().GetBoard(at.x, at.y);
        return cell != nullptr && !cell->IsGap();
    };
    // It lies on at most two cells, so what is left of it is one rectangle.
    const Vec2 place = Vec2(GetNode().LocalPosition()) / kPitch;
    // The margin absorbs rounding at rest: 2.004 gives cell 2 from both lines, while 2.4 gives 2
    // and 3.
    const IVec2 first = glm::floor(place + kHair);
    const IVec2 last = glm::ceil(place - kHair);
    if (shows(first) == shows(last)) {
        // With both cells shown nothing is clipped; with neither, the empty rectangle hides the
        // whole piece.
        m_HoleMask->SetClip(shows(first) ? std::nullopt : std::optional(Rect{}));
    } else {
        // The rectangle is the one shown cell as seen from the piece. At 2.4 with cell 3 shown, it
        // is centred 0.6 of a pitch further on.
        m_HoleMask->SetClip(Rect::Around((Vec2(shows(first) ? first : last) - place) * kPitch, glm::abs(kPitch)));
    }
}

Routine Item::Co_DropAnim(Fall fall) {
    // Done before the wait below, so a piece still growing over a hole is already masked.
    MaskHoles();
    while (m_CreateAnim) {
        co_await NextStep();
    }
    if (fall.sideways) {
        ++m_ItemDrop.consecutively;
        // Every sideways fall refills the frames, so a watch already running carries on and the
        // run of falls stays unbroken.
        m_RestFramesLeft = kRestFrames;
        if (!m_LandingWatch.IsRunning()) {
            m_LandingWatch = StartRoutine(DropAnimCheck());
        }
    } else {
        m_LandingWatch.Stop();
        m_ItemDrop.consecutively = 0;
    }
    co_await m_ItemDrop.Co_ItemDrop(this, std::move(fall));
}

Routine Item::DropAnimCheck() {
    while (m_RestFramesLeft >= 0) {
        co_await EndOfFrame();
        // Frames in which the cell is still dropping cost nothing. From 2 the counter passes 1 and
        // 0 to -1, so the run ends after three resting frames.
        m_RestFramesLeft -= m_Board->m_DropAnim ? 0 : 1;
    }
    m_ItemDrop.consecutively = 0;
}

void Item::SideAnim(float angle) {
    GetNode().SetRotation(angle);
}

void Item::DropEndAnim(DROP_DIR feed) {
    constexpr Vec2 kSquashed{1.1F, 0.75F};
    constexpr float kSeconds = 0.1F;
    // m_Shaking is shared with ShakeEvent, so a squash on landing and a shake do not overlap.
    if (feed != DROP_DIR::U || m_Shaking || !ShowsDecoration()) {
        return;
    }
    m_Shaking = true;
    Sequence(*this)
        .Append(TweenScale(*m_Foot, kSquashed, kSeconds))
        .Append(TweenScale(*m_Foot, 1, kSeconds))
        .OnComplete([this] { m_Shaking = false; })
        .Play();
}

void Item::ShakeEvent(Vec2 blast) {
    constexpr float kBeat = 0.13F;
    constexpr float kKick = 0.1F;
    constexpr float kLean = 15;
    constexpr float kLeanBack = -7;
    constexpr float kLeastSideways = 0.17F; // the sine of ten degrees
    constexpr Vec2 kSquashed{1.1F, 0.8F};
    constexpr float kSquashSeconds = 0.2F;
    if (m_Shaking || !ShowsDecoration()) {
        return;
    }
    m_Shaking = true;
    const Vec3 rest{kBodyAboveFoot, 0};
    // Points from the piece to the blast. The body is moved against it, by the full kick first,
    // then half, then back to rest.
    const Vec3 towards = Normalized({blast - Vec2(Position()), 0});
    // A blast within about ten degrees of straight above or below gives no lean. Otherwise its
    // side sets the sign: 0.5 leans by 15 and then -7.
    const float lean = std::abs(towards.x) > kLeastSideways ? std::copysign(1.0F, towards.x) : 0;
    Sequence(*this)
        .Append(TweenLocalMove(*m_Body, rest - towards * kKick, kBeat))
        .Join(TweenRotate(*m_Body, lean * kLean, kBeat))
        .Append(TweenLocalMove(*m_Body, rest - towards * kKick / 2.0F, kBeat))
        .Join(TweenRotate(*m_Body, lean * kLeanBack, kBeat))
        .Append(TweenLocalMove(*m_Body, rest, kBeat))
        .Join(TweenRotate(*m_Body, 0, kBeat))
        .Insert(0, TweenScale(*m_Body, kSquashed, kSquashSeconds))
        .Insert(kSquashSeconds, TweenScale(*m_Body, 1, kSquashSeconds))
        .OnComplete([this] { m_Shaking = false; })
        .Play();
}

void Item::OnMouseDown() {
    Swap_A = this;
    SwitchingTouch = false;
    // A press made while the board is not ready for a switch starts no swipe, even if the state
    // changes before the drag.
    SwitchStart = MatchManager::Instance().m_TouchState == TouchState::Switching;
}

void Item::OnMouseEnter() {
    MatchManager& match = MatchManager::Instance();
    // Swap_A is tested because the pressed piece may be gone by the time another is entered.
    if (*SwitchStart && match.m_TouchState == TouchState::Switching && *Swap_A && (*Swap_A)->CheackNeighbor(*this)) {
        Swap_B = this;
        // Cleared before the switch is requested, so dragging on over further pieces does not
        // start a second one.
        SwitchStart = false;
        SwitchingTouch = true;
        match.Switching(**Swap_A, *this);
    }
}

void Item::OnMouseUp() {
    SwitchStart = false;
    if (MatchManager::Instance().m_TouchState == TouchState::JellyMonDrop) {
        JellyMon::JellyMonDrop(*m_Board);
    }
}

bool Item::CheackNeighbor(const Item& other) const {
    // The distances along both axes must add up to 1, which excludes diagonals (2) and the piece
    // itself (0).
    return std::abs(m_Board->X - other.m_Board->X) + std::abs(m_Board->Y - other.m_Board->Y) == 1;
}

void Item::ResetSwipe() {
    Swap_A = nullptr;
    Swap_B = nullptr;
    SwitchStart = false;
    SwitchingTouch = false;
}

} // namespace vessimor
