/*
 * Builds the stage buttons and the rows that hold four of them, and repaints them as the list
 * reuses them for other stages. Initialize binds a button to a stage's data and paints it in full;
 * later changes arrive through OnDataUpdate, with flags for the parts to repaint. A click goes out
 * through OnStageSeleceted with the bound data. Painting asks StageItemManager which stage is the
 * frontier, so the manager must be there before a button is bound.
 */
#include "meta/map/scroll_stage_item.h"

#include "meta/map/map_scenery.h"
#include "meta/map/stage_item_manager.h"
#include "platform/log.h"
#include "presentation/sound/sound_manager.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/ornaments.h"
#include "ui/theme.h"

#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kMoreToComeText = 1018;
constexpr float kBetweenStars = 0.3F;
constexpr float kSceneryZ = 1;
constexpr float kPropsZ = -0.25F; // in front of the ground of the next row too
// From the top of the row to the bottom, 122 or 134 apart in height, so that buttons 116 high do
// not overlap. With the next row 512 lower, the step across the seam is 134 as well.
constexpr std::array<Vec2, 4> kButtonPlaces{{{-20, 192}, {170, 70}, {20, -64}, {-170, -186}}};
constexpr std::array<Vec2, 3> kStarPlaces{{{-31, -34}, {0, -42}, {31, -34}}};

struct ButtonLook {
    const char* sprite;
    Paint number;
};

// By StageClearState.
constexpr std::array<ButtonLook, 3> kLooks{{
    {"icons/stage_locked", Paint::Grey},
    {"icons/stage_open", Paint::Pink},
    {"icons/stage_done", Paint::Blue},
}};

} // namespace

ScrollStageItem& ScrollStageItem::Build(Node& row, Vec2 position) {
    UIButton& button = AddButton(row, "stage", position, {116, 116});
    auto& item = button.GetNode().Add<ScrollStageItem>();
    button.OnClick.Subscribe(item, [&item] { item.StageSelect(); });
    Node& face = button.Face();
    item.BGRoot = face;
    item.VisibleBG = AddImage(face, "Halo", "map/stage_halo").GetNode();
    Breathe(*item.VisibleBG, 0.14F);
    item.StageBG = AddImage(face, "Plate", "");
    item.StageTypeSprite = AddImage(face, "Family", "", {42, 30});
    item.StarBG = face.AddChild("Stars");
    for (std::size_t index = 0; index < kStarPlaces.size(); ++index) {
        AddImage(*item.StarBG, "Socket", "icons/star_blank", kStarPlaces.at(index));
        item.star.at(index) = AddImage(*item.StarBG, "Star", "icons/star", kStarPlaces.at(index)).GetNode();
    }
    // A little nearer, so that all the numbers are drawn together.
    item.stageNumberLabel = AddLabel(face.AddChild("Front", {0, 0}, -0.5F), "Number", "", {}, {0, 6}, 72);
    return item;
}

void ScrollStageItem::Initialize(std::shared_ptr<ScrollStageItemData> data) {
    // The old stage must be left before Data is replaced, or it would go on repainting this
    // button, its flags applied to the new stage. The new data must not be null.
    Unbind();
    Data = std::move(data);
    Data->OnDataUpdate.Subscribe(*this,
                                 [this](unsigned flags, bool isQuietly) { OnStageDataUpdated(flags, isQuietly); });
    const int number = Data->StageIndex() + 1;
    GetNode().SetName(fmt::format("stage_{}", number));
    stageNumberLabel->SetText(std::to_string(number));
    StageTypeSprite->SetSprite(Data->MissionTypeSpriteName());
    StageBGSetting();
    StageStarSetting();
    // A button's first binding leaves the highlight off, even on the frontier: the list lights it, or a later binding.
    const bool isFrontier = StageItemManager::Instance().TotalnowStage == Data->StageIndex();
    // The exchange stands first so that it runs on every binding. Behind isFrontier, a first
    // binding to another stage would go unrecorded.
    VisibleBG->SetActive(std::exchange(m_WasBound, true) && isFrontier);
}

void ScrollStageItem::StageSelect() const {
    if (Data) {
        OnStageSeleceted.Raise(*Data);
    } else {
        LogError("[ScrollStageItem]StageSelect but Data is Null");
    }
}

void ScrollStageItem::Unbind() const {
    if (Data) {
        Data->OnDataUpdate.Unsubscribe(*this);
    }
}

void ScrollStageItem::OnStageDataUpdated(unsigned flags, bool isQuietly) {
    const bool reveals = !isQuietly && IsActiveAndEnabled();
    if ((flags & ScrollStageItemData::ClearStateChanged) != 0) {
        StageBGSetting();
        if (reveals) {
            Pulse(GetNode(), 1.25F, 0.18F);
        }
    }
    if ((flags & ScrollStageItemData::MissionTypeSpriteNameChanged) != 0) {
        StageTypeSprite->SetSprite(Data->MissionTypeSpriteName());
    }
    if ((flags & ScrollStageItemData::AcquiredStarChanged) != 0) {
        // Read before StageStarSetting overwrites it: when 1 star becomes 3, the reveal has to
        // start at index 1.
        const int drawn = acquiredStar;
        StageStarSetting();
        if (reveals) {
            StartRoutine(StarDisplay(drawn));
        }
    }
}

void ScrollStageItem::StageBGSetting() const {
    const StageClearState state = Data->ClearState();
    const ButtonLook& look = kLooks.at(static_cast<std::size_t>(state));
    StageBG->SetSprite(look.sprite);
    stageNumberLabel->SetStyle(PaintedText(look.number, 36));
    StarBG->SetActive(state != StageClearState::Inaccessible);
    StageItemManager& list = StageItemManager::Instance();
    if (Data->StageIndex() == list.FrontierIndex() && state != StageClearState::Inaccessible) {
        list.PlayalbeStageSet(*BGRoot);
    } else {
        // A reused button may still be set as the playable one from its last stage, so every other
        // case releases it.
        list.PlayableStageRelease(*BGRoot);
    }
}

void ScrollStageItem::StageStarSetting() {
    acquiredStar = Data->AcquiredStar();
    DirachiveStarSetting(acquiredStar);
}

// Leaves acquiredStar alone, so a later AquiredStarSetting still counts from the old number.
void ScrollStageItem::DirachiveStarSetting(int count) const {
    for (int index = 0; index < std::ssize(star); ++index) {
        star.at(index)->SetActive(index < count);
    }
}

void ScrollStageItem::VisibleDelay() const {
    if (Data && Data->StageIndex() == StageItemManager::Instance().TotalnowStage) {
        PlaySelectVisible();
    }
}

// A button that is switched off runs no routine, so it has nothing to reveal and blocks nothing.
void ScrollStageItem::AquiredStarSetting(int count) {
    const int from = acquiredStar;
    // Never lowers the count and stops at three: with 1 star drawn, a count of 5 gives 3, while a
    // count of 0 leaves 1 and reveals nothing.
    acquiredStar = std::max(acquiredStar, std::min(count, static_cast<int>(star.size())));
    DirachiveStarSetting(acquiredStar);
    if (IsActiveAndEnabled() && acquiredStar > from) {
        GameManager::Instance().m_isTouch = false;
        m_BlocksTouches = true;
        StartRoutine(StarDisplay(from));
    }
}

// Runs at the end of a reveal and whenever the button is disabled, so that a reveal cut short does
// not leave touches blocked. The flag lets a button undo only a block of its own, and only once.
void ScrollStageItem::AllowTouches() {
    if (std::exchange(m_BlocksTouches, false) && GameManager::Exists()) {
        GameManager::Instance().m_isTouch = true;
    }
}

// The stars are there already; this only lets the new ones spring up in turn.
Routine ScrollStageItem::StarDisplay(int from) {
    // From 1 star to 3, indices 1 and 2 are timed at 0.3 and 0.6 seconds, each with its sound, and
    // touches return after the second. The count is copied so that a change during the waits does
    // not alter this reveal.
    const int count = acquiredStar;
    for (int index = from; index < count; ++index) {
        PopIn(*star.at(index), static_cast<float>(index - from + 1) * kBetweenStars);
    }
    for (int index = from; index < count; ++index) {
        co_await Seconds(kBetweenStars);
        SoundManager::Instance().PlayEffect("star_c");
    }
    AllowTouches();
}

ScrollStageItemContainer& ScrollStageItemContainer::Build(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    auto& row = node.Add<ScrollStageItemContainer>();
    Node& scenery = node.AddChild("Scenery", {0, 0}, kSceneryZ);
    // A hair taller than the row, so that no seam shows between two.
    row.BackGround = AddImage(scenery, "Land", "", {0, 0}, Vec2{1024, kHeight + 1});
    // Smaller z is nearer: the land lies at 1, the props at 0.75 and the buttons at 0.
    row.m_Scenery = scenery.AddChild("Life", {0, 0}, kPropsZ).Add<MapScenery>();
    for (int slot = 0; slot < StageButtonCount; ++slot) {
        row.m_Children.at(slot) = ScrollStageItem::Build(node, kButtonPlaces.at(slot));
    }
    row.PrepareBoard = AddImage(node, "Signpost", "map/signpost", {0, 170}).GetNode();
    AddParagraph(*row.PrepareBoard, "Text", Localized(kMoreToComeText), BodyText(26), {0, 18}, {190, 70});
    return row;
}

// Pictures count from 1 and the enum from 0, so index 2 shows row_2 with the props of Lake. An
// index outside 1 to 4 makes Show throw.
void ScrollStageItemContainer::SetBackGround(int index) const {
    BackGround->SetSprite(fmt::format("map/row_{}", index));
    m_Scenery->Show(static_cast<Landscape>(index - 1));
}

} // namespace vessimor
