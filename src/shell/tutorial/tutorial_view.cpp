/*
 * Draws one page at a time and keeps it aligned with the board. Show copies the page and starts
 * the tweens, and Place then runs on each update to work out the holes, arrow and finger anew. Two
 * masks share the work: the shade opens over all that the page points out, the gate only over the
 * cells to swap. Emptying m_TouchCells is thus what shuts the board to presses, as GiveUpMove and
 * SlideOut do.
 */
#include "shell/tutorial/tutorial_view.h"

#include "core/cell_names.h"
#include "engine/match/match_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "scene/drawing/camera.h"
#include "scene/drawing/sprite_renderer.h"
#include "shell/characters.h"
#include "shell/localized.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"
#include "ui/ui_mask.h"

namespace vessimor {
namespace {

constexpr int kSkipText = 301;
constexpr int kLastPageText = 303;

constexpr int kDepth = Popup_Manager::kFirstDepth - 10;
constexpr Color kShade = Rgb(0x12082E, 0.72F);

constexpr Vec2 kTalkBoxSize{604, 176};
constexpr float kTalkBoxFromX = -700;
constexpr float kTalkBoxToX = -750;
constexpr float kSlideInSeconds = 0.15F;
// Must stay below the manager's wait of 0.4 seconds, after which the page is hidden.
constexpr float kSlideOutSeconds = 0.3F;
// The place of Next; Skip takes its mirror image in x, or this very place when it stands alone.
constexpr Vec2 kButtonPlace{120, -88};
constexpr Vec2 kButtonSize{210, 76};

constexpr Vec2 kCharacterPlace{190, -15};
constexpr float kCharacterScale = 0.7F;

// Where the tip lies in the picture, from its centre. The picture is shifted by the opposite, so
// the tip sits on the Finger node's origin.
constexpr Vec2 kFingertip{-14, 52};
constexpr float kFingerSeconds = 1;
constexpr float kFingerFadeSeconds = 0.2F;

constexpr Vec2 kTargetMargin{12, 12};
constexpr float kArrowGap = 50;
constexpr float kArrowBob = 20;
constexpr float kArrowSeconds = 0.4F;

} // namespace

TutorialView& TutorialView::Build(Node& parent, const Surroundings& surroundings, Action next, Action skip) {
    Node& root = parent.AddInactiveChild("Root");
    root.Add<DrawGroup>().SetDepth(kDepth);
    auto& view = root.Add<TutorialView>();
    view.m_Around = surroundings;
    view.m_Shade = AddMask(root, "Shade", kShade);
    view.m_Gate = AddMask(root, "Gate", kClear);
    view.BuildTalkBox(std::move(next), std::move(skip));
    view.Arrow = root.AddChild("Arrow");
    AddImage(*view.Arrow, "Picture", "hud/tutorial_arrow");
    view.Finger = root.AddChild("Finger");
    AddImage(*view.Finger, "Picture", "theme/finger", -kFingertip);
    return view;
}

void TutorialView::BuildTalkBox(Action next, Action skip) {
    TalkBox = GetNode().AddChild("TalkBox");
    CharacterRoot = TalkBox->AddChild("CharacterRoot");
    // Both figures stand in the same place; ShowCharacter leaves one of them switched on.
    AddCharacter(*CharacterRoot, kWoman, Mood::Talk, {0, 0});
    AddCharacter(*CharacterRoot, kGrandfather, Mood::Talk, {0, 0});
    // In front of the character, whose legs would cover the words.
    Node& front = TalkBox->AddChild("Front", {0, 0}, -1);
    AddImage(front, "Bubble", "theme/bubble", {0, 0}, kTalkBoxSize);
    m_Talk = AddParagraph(front, "Talk", "", BodyText(30), {0, 8}, kTalkBoxSize - Vec2{56, 52});
    // The caption is blank because Show sets it for each page.
    Btn_Next = AddTextButton(front, "tutorial_next", "", Paint::Green, kButtonPlace, std::move(next), kButtonSize);
    Btn_Skip = AddTextButton(front, "tutorial_skip", Localized(kSkipText), Paint::Blue, kButtonPlace, std::move(skip),
                             kButtonSize);
}

void TutorialView::Show(const TutorialInfo& page, bool isLast) {
    // A copy, so the view still has its page after the manager has emptied its list.
    m_Page = page;
    m_TouchCells = page.TouchCells();
    m_Target = page.m_MaskTarget.empty() ? nullptr : m_Around.hud->Find(page.m_MaskTarget);
    // A name that the HUD lacks is only logged: the page shows without an arrow or a hole for it.
    if (!m_Target && !page.m_MaskTarget.empty()) {
        LogError("타겟을 찾지 못했습니다.!! ({})", page.m_MaskTarget);
    }
    GetNode().SetActive(true);

    TalkBox->SetLocalXY({kTalkBoxFromX, page.m_TalkBox_Hight});
    m_SlideIn = TweenLocalMoveX(*TalkBox, 0, kSlideInSeconds).SetEase(Ease::OutSine).Play();
    m_Talk->SetText(Localized(page.m_TextTableIndex));
    CaptionOf(*Btn_Next).SetText(Localized(isLast ? kLastPageText : kNextText));
    ShowButtons(m_TouchCells.empty());
    ShowCharacter();
    StartPointers();
    // Sets the holes at once instead of leaving those of the last page until the next update.
    Place();
}

void TutorialView::GiveUpMove() {
    // The next Place closes the gate, while the shade keeps the page's holes, which come from
    // m_Page.
    m_TouchCells.clear();
    Finger->SetActive(false);
    ShowButtons(true);
}

void TutorialView::SlideOut() {
    m_TouchCells.clear();
    Finger->SetActive(false);
    // Called here so that the gate shuts now and not an update later.
    Place();
    TweenLocalMoveX(*TalkBox, kTalkBoxToX, kSlideOutSeconds).SetEase(Ease::InOutCubic).Play();
}

void TutorialView::Hide() {
    // The nodes that Show and SlideOut set moving. The arrow's bob runs on its child, and the bob
    // and the finger's round are endless, so they have to be stopped here.
    for (const Ref<Node>& moving : {TalkBox, Finger, Ref<Node>(Arrow->Child(0))}) {
        KillTweens(*moving);
    }
    GetNode().SetActive(false);
}

void TutorialView::ShowButtons(bool withNext) const {
    Btn_Next->GetNode().SetActive(withNext);
    // With Next at x 120, Skip goes to -120; alone, it moves to 120.
    Btn_Skip->GetNode().SetLocalXY({withNext ? -kButtonPlace.x : kButtonPlace.x, kButtonPlace.y});
}

// The figures face right, so the one on the right is mirrored.
void TutorialView::ShowCharacter() {
    const int chosen = DecorRandom().Range(0, CharacterRoot->ChildCount());
    for (int i = 0; i < CharacterRoot->ChildCount(); ++i) {
        CharacterRoot->Child(i).SetActive(i == chosen);
    }
    // Left, Center and Right give -1, 0 and 1, so x becomes -190, 0 or 190. This rests on the
    // order of the enum.
    const auto side =
        static_cast<float>(static_cast<int>(m_Page.m_CharacterPosition) - static_cast<int>(CharactorPosition::Center));
    CharacterRoot->SetLocalXY({side * kCharacterPlace.x, kCharacterPlace.y});
    CharacterRoot->SetScale({side > 0 ? -kCharacterScale : kCharacterScale, kCharacterScale});
}

void TutorialView::StartPointers() {
    Arrow->SetActive(static_cast<bool>(m_Target));
    // A bob cut short leaves the picture off its place, and the new one swings between here and 20
    // below.
    Arrow->Child(0).SetLocalXY({0, 0});
    TweenLocalMoveY(Arrow->Child(0), -kArrowBob, kArrowSeconds).SetEase(Ease::InOutQuad).Yoyo(kEndless).Play();

    Finger->SetActive(!m_TouchCells.empty());
    Finger->SetAlpha(1);
    m_FingerTravel = 0;
    const float round = kFingerSeconds + kFingerFadeSeconds;
    // One round lasts 1.2 seconds: at 0.5 the finger is halfway, and at 1.1 it is on the second
    // cell at half alpha. Only the fraction is kept, and Place turns it into a position, so the
    // path follows a board that moves.
    TweenValue(*Finger, 0, round, round,
               [view = Ref<TutorialView>(*this)](float seconds) {
                   view->m_FingerTravel = std::min(seconds / kFingerSeconds, 1.0F);
                   view->Finger->SetAlpha(1 - std::max(seconds - kFingerSeconds, 0.0F) / kFingerFadeSeconds);
               })
        .SetEase(Ease::Linear)
        .Repeat(kEndless)
        .Play();
}

void TutorialView::Place() const {
    std::vector<Rect> holes;
    holes.reserve(m_Page.List_MaskBoard.size() + 1);
    for (const BoardInfo& hole : m_Page.List_MaskBoard) {
        holes.push_back(CellHole(hole.cell));
    }
    if (m_Target) {
        const Rect hole = holes.emplace_back(TargetHole());
        // A target in the upper half gets the arrow beneath it, otherwise above and turned round.
        // With a hole from y 300 to 360 the arrow stands at 250.
        const bool below = hole.Centre().y > 0;
        Arrow->SetLocalXY({hole.Centre().x, below ? hole.min.y - kArrowGap : hole.max.y + kArrowGap});
        Arrow->SetRotation(below ? 0 : 180);
    }
    m_Shade->SetHoles(std::move(holes));

    std::vector<Rect> gates;
    std::ranges::transform(m_TouchCells, std::back_inserter(gates), [this](int cell) { return CellHole(cell); });
    if (!gates.empty()) {
        Finger->SetLocalXY(gates.front().Centre() + (gates.back().Centre() - gates.front().Centre()) * m_FingerTravel);
    }
    // Without touch cells this hands over no holes, which closes the gate altogether.
    m_Gate->SetHoles(std::move(gates));
}

// Takes two opposite corners of the cell from the match camera's view to the canvas, so the hole
// gets the board's present scale as well as its place. The cell must be an index within the board.
Rect TutorialView::CellHole(int cell) const {
    const Vec2 centre = MatchManager::Instance().m_ListBoard.at(cell)->GetBoardPos();
    const Vec2 half = Vec2{MatchDefine::BoardWidth, MatchDefine::BoardHeight} / 2.0F;
    const Camera& canvas = *Ref<Camera>(GetNode().FindInParents<Camera>());
    return {canvas.PointOver(*m_Around.matchCamera, centre - half),
            canvas.PointOver(*m_Around.matchCamera, centre + half)};
}

// As large as the target's button, or else its first picture.
Rect TutorialView::TargetHole() const {
    const auto* button = m_Target->TryGet<PointerTarget>();
    const Vec2 size = button != nullptr ? button->Area().Size()
                                        : Ref<SpriteRenderer>(m_Target->FindInChildren<SpriteRenderer>())->Size();
    // The margin is for both sides together: a target 100 wide gets a hole of 112, with 6 to spare
    // on either side.
    return Rect::Around(m_Target->Position(), size + kTargetMargin);
}

} // namespace vessimor
