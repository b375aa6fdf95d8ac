// The scrolling side of the stage list: its recycled rows, its marker and its ends.

#include "meta/map/stage_item_manager.h"

#include "meta/landmarks/stage_item.h"
#include "meta/map/map_scenery.h"
#include "scene/world.h"
#include "shell/popup/ornaments.h"
#include "ui/layout.h"
#include "ui/ui_scroll_view.h"
#include "ui/ui_sprite.h"

#include <cmath>
#include <fmt/core.h>

namespace vessimor {
namespace {

constexpr int kPerRow = ScrollStageItemContainer::StageButtonCount;
constexpr float kRowHeight = ScrollStageItemContainer::kHeight;
// The last row holds the signpost.
constexpr int kRowCount = StageItemManager::MaxStage / kPerRow + 1;
// Above the first row, for the house at which the road begins and the bar over it.
constexpr float kHeadroom = 330;
constexpr float SnapMinimumMagnitude = 60; // units a second
constexpr float kOutOfViewMargin = 20;

// The division drops the remainder, so all stages of one row share an offset.
float OffsetOf(int stage) {
    const int row = stage / kPerRow;
    return static_cast<float>(row) * kRowHeight;
}

// From the top of the first row.
constexpr auto kHomestead = std::to_array<Prop>({
    {"tree_apple", {-330, 158}},
    {"pine_green", {400, 164}},
    {"tree_green", {-80, 178}},
    {"tree_blossom", {230, 118}},
    {"house_red", {-180, 2}},
    {"bush", {-400, 22}},
    {"truck", {120, 26}},
    {"sheep", {290, 20}},
    {"tree_green", {450, 18}},
});

} // namespace

StageItemManager& StageItemManager::Build(Node& parent) {
    UIScrollView& scroll = AddScrollView(parent, "StageItemManager", {0, 0}, kCanvasSize);
    auto& list = scroll.GetNode().Add<StageItemManager>();
    // Both references must be set before OnCreate runs, because it calls FitToScreen, which uses
    // them.
    list.m_Scroll = scroll;
    list.m_ContentRoot = scroll.Content().AddChild("Rows").Add<UIWrapContent>(scroll, -kRowHeight, kRowCount);
    list.m_ContentRoot->OnBindRow.Subscribe(list, [&list](Node& row, int index) { list.OnInitailizeItem(row, index); });
    scroll.OnCoasting.Subscribe(list, [&list](float speed) { list.OnMoved(speed); });
    DirectScenery(scroll.GetNode());
    AddProps(scroll.Content().AddChild("Homestead", {0, kRowHeight / 2}, 0.5F), kHomestead);

    // The marker starts out as ParkMarker leaves it: inactive, under the list's own node.
    list.PlayableStageInstance = scroll.GetNode().AddInactiveChild("Marker");
    Bob(AddImage(list.PlayableStageInstance->AddChild("Lift", {0, 92}, -1), "Pin", "icons/marker").GetNode(), 14,
        0.55F);
    return list;
}

void StageItemManager::CheckOnMove() const {
    m_ContentRoot->Rebind();
}

// The jump wraps the rows at once, so a caller may look for the stage's button right afterwards.
// In both modes the action runs before this method returns; it does not wait for the spring to
// arrive.
void StageItemManager::ScrollToStage(int stage, bool isSmooth, const Action& action) const {
    if (isSmooth) {
        m_Scroll->SpringTo(OffsetOf(stage));
    } else {
        m_Scroll->MoveTo(OffsetOf(stage));
        m_ContentRoot->Wrap();
    }
    if (action) {
        action();
    }
}

// Searches the pooled buttons, not the stages, so its cost depends on the screen's height and not
// on MaxStage.
ScrollStageItem* StageItemManager::FindStageItemByData(const ScrollStageItemData& data) const {
    for (const Ref<ScrollStageItem>& button : TotalStageList) {
        if (button->Shows(data.StageIndex())) {
            return button.Get();
        }
    }
    return nullptr;
}

void StageItemManager::PlayCurrentSelectStageItem() const {
    // The check comes first because TotalnowStage may be MaxStage, for which there is no model.
    if (const auto* button = CheckLastStageItem() ? nullptr : FindStageItemByData(ModelAt(TotalnowStage))) {
        button->PlaySelectVisible();
    }
}

void StageItemManager::StopCurrentSelectStageItem() const {
    if (const auto* button = FindStageItemByData(ModelAt(FrontierIndex()))) {
        button->StopSelectVisible();
    }
}

void StageItemManager::PlayalbeStageSet(Node& root) const {
    PlayableStageInstance->SetParent(root);
    PlayableStageInstance->SetActive(true);
}

void StageItemManager::PlayableStageRelease(const Node& root) const {
    // The marker may already have moved to another button; a release from the old one must then
    // leave it where it is.
    if (PlayableStageInstance->Parent() == &root) {
        ParkMarker();
    }
}

void StageItemManager::BreakableStageSet(Node& root, Action onComplete) {
    // Built on first use and then kept: each later break moves the same instance to another
    // button.
    if (!BreakableStageInstance) {
        BreakableStageInstance = BreakableStage::Build(GetNode());
    }
    BreakableStageInstance->Init(root);
    BreakableStageInstance->Run(std::move(onComplete));
}

void StageItemManager::OnCreate() {
    World::Current().OnResized.Subscribe(*this, [this] { FitToScreen(); });
    // This can run before Init has made any models. OnInitailizeItem then finds no stage for any
    // button and hides them all.
    FitToScreen();
}

void StageItemManager::OnUpdate() {
    const float distance = std::abs(m_Scroll->Offset() - OffsetOf(FrontierIndex()));
    // The offset is that of the view's centre, so half the height reaches its edge. With an area
    // 1000 high, the frontier counts as out of view from a distance of 520.
    OnTotalNowStageVisible.Raise(distance >= m_Scroll->Area().Size().y / 2 + kOutOfViewMargin);
}

void StageItemManager::FitToScreen() {
    const Vec2 view = CanvasRect(GetNode()).Size();
    // The space left on each side of a row in the middle of the view. The range lets the view show
    // the headroom before the first row, and stops it flush with the far edge of the last. With a
    // view of 1000 and rows of 200, slack would be 400 and the lowest offset 70.
    const float slack = (view.y - kRowHeight) / 2;
    m_Scroll->SetViewSize(view);
    m_Scroll->SetRange(slack - kHeadroom, (kRowCount - 1) * kRowHeight - slack);

    Node& rows = m_ContentRoot->GetNode();
    // A view can cut a row at both ends, hence the two extra: 1000 over rows of 300 gives 3 + 2 =
    // 5. Rows are added and never removed, so a smaller size keeps the spare ones, and each button
    // is subscribed just once.
    while (rows.ChildCount() < std::min(static_cast<int>(view.y / kRowHeight) + 2, kRowCount)) {
        const auto& row = ScrollStageItemContainer::Build(rows, fmt::format("Row_{}", rows.ChildCount()));
        for (const Ref<ScrollStageItem>& button : row.Children()) {
            button->OnStageSeleceted.Subscribe(*this, [this](const auto& item) { OnClickStageItem(item); });
            TotalStageList.push_back(button);
        }
    }
    CheckOnMove();
    // A row that this size adds moves others onto new buttons, whose first binding leaves even the frontier dark.
    for (const Ref<ScrollStageItem>& button : TotalStageList) {
        // After the last clear TotalnowStage matches no button, so none is lit.
        if (button->Shows(TotalnowStage)) {
            button->PlaySelectVisible();
        }
    }
}

void StageItemManager::OnInitailizeItem(const Node& row, int index) const {
    const auto& container = row.Get<ScrollStageItemContainer>();
    int stage = index * kPerRow;
    // Landscapes are numbered from 1 and repeat: row 0 takes number 1, and row kLandscapeCount
    // takes it again.
    container.SetBackGround(index % kLandscapeCount + 1);
    container.SetPrepareBoard(stage >= MaxStage);
    for (const Ref<ScrollStageItem>& button : container.Children()) {
        // Tested against the list and not MaxStage, so that rows can be bound while the list is
        // empty. In the last row the buttons past the final stage are hidden.
        const bool exists = stage < std::ssize(StageDataList);
        button->GetNode().SetActive(exists);
        if (exists) {
            button->Initialize(StageDataList.at(stage++));
        }
    }
}

void StageItemManager::OnMoved(float speed) const {
    if (speed < SnapMinimumMagnitude) {
        // Settles on the nearest row: an offset of 2.6 rows springs to row 3, one of 2.4 to row 2.
        m_Scroll->SpringTo(std::round(m_Scroll->Offset() / kRowHeight) * kRowHeight);
    }
}

void StageItemManager::ParkMarker() const {
    PlayableStageInstance->SetActive(false);
    PlayableStageInstance->SetParent(GetNode());
}

} // namespace vessimor
