/*
 * Assembles the garage screen and its two dialogs out of shared UI helpers. CarPortManager::Build
 * adds the manager to the screen first, then fills its fields while it adds the best truck, the
 * parked trucks, the glows and the buttons. The floor's touch handlers move, release and clear
 * whichever CursorManager is current when they run. UI_CarPort::Build wraps the screen in a node
 * that begins inactive, and the album and best truck dialogs fill their own nodes.
 */
#include "meta/garage/car_port_manager.h"

#include "presentation/scenery/ground.h"
#include "shell/characters.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"

namespace vessimor {
namespace {

constexpr int kGarageText = 1123;
constexpr int kAlbumText = 1124;
constexpr int kBestTruckText = 1125;
constexpr int kTrucksText = 1126;

// Has to keep step with kGrades in car_port_truck.cpp: TruckSprite clamps there, so a higher
// number here would only repeat the last picture.
constexpr int kBestGrade = 6;
// The height at which wall and floor meet. The bay, the tyres, the keeper and the best truck are
// placed from it, so they move with it.
constexpr float kFloorLine = 60;
constexpr auto kParking = std::to_array<Vec2>({{-170, -130}, {170, -130}, {-170, -330}, {170, -330}});

UISprite& AddTiles(Node& parent, std::string_view sprite, float y, Vec2 pivot, Vec2 share, Vec2 extra) {
    UISprite& tiles = AddImage(parent, "Tiles", sprite, {0, y});
    tiles.SetTiled(true);
    tiles.SetPivot(pivot);
    tiles.GetNode().Add<UIStretch>(share, extra);
    return tiles;
}

void AddBuilding(Node& screen) {
    AddTiles(screen, "garage/wall", kFloorLine, kBottom, {1, 0.5F}, {0, 0});
    // The floor hangs from the line by its top edge, so it needs half the screen plus the line's
    // own height to reach the bottom: on a screen 1280 high, 640 + 60 = 700 units down from 60
    // ends at -640.
    AddTiles(screen, "garage/floor", kFloorLine, kTop, {1, 0.5F}, {0, kFloorLine});
    AddTiles(screen, "garage/bunting", 430, kMiddle, {1, 0}, {0, 64});
    AddImage(screen, "Bay", "garage/bay", {0, kFloorLine - 12}).SetPivot(kBottom);
    AddImage(screen, "Tyres", "garage/tyres", {-282, kFloorLine + 24});
    AddCharacter(screen.AddChild("Keeper", {0, 0}, 0), kGrandfather, Mood::Wave, {252, kFloorLine - 40}, 0.6F);
}

// A touch beside the trucks puts the cursor's picture away.
void AddFloorTouch(Node& screen) {
    auto& floor = screen.AddChild("BGManager").Add<PointerTarget>(kCanvasSize);
    floor.GetNode().Add<UIStretch>();
    // Looked up on each event, since the cursor is not built yet when these handlers are
    // subscribed.
    const auto cursor = [] { return CursorManager::instance->Get(); };
    floor.OnDrag.Subscribe(floor, [cursor](const PointerEvent& event) { cursor()->MoveTo(event.point); });
    floor.OnDragEnd.Subscribe(floor, [cursor](const PointerEvent&) { cursor()->CursorReleas(); });
    floor.OnClick.Subscribe(floor, [cursor] {
        // The item has to go as well, since Clear takes away only the picture.
        cursor()->m_Item.reset();
        CursorManager::Clear();
    });
}

UIButton& AddIconButton(Node& parent, std::string name, std::string_view sprite, Vec2 position, Action onClick) {
    UIButton& button = AddButton(parent, std::move(name), position, {112, 112}, std::move(onClick));
    AddImage(button.Face(), "Icon", sprite);
    return button;
}

} // namespace

CarPortManager& CarPortManager::Build(Node& screen) {
    auto& garage = screen.Add<CarPortManager>();
    Instance = garage;
    AddFloorTouch(screen);
    AddBuilding(screen);
    UIButton& best = AddButton(screen, "best_truck", {0, kFloorLine + 80}, {240, 200}, mybesttruckclick);
    // The index of -1 keeps this truck apart from the parked ones, which count from 0.
    garage.m_myBestFoodTruck = CarPortTruck::Build(best.Face(), -1, kBestGrade, {0, -86});
    garage.m_myBestFoodTruck->GetNode().Add<Shake>();
    AddTwinkles(screen, {0, kFloorLine + 100}, {280, 200});
    // The place in kParking is the truck's index and, plus one, its first grade, so bays 0 to 3
    // start with the pictures of grades 1 to 4.
    for (int index = 0; index < static_cast<int>(kParking.size()); ++index) {
        garage.m_MyFoodTruckList.emplace_back(CarPortTruck::Build(screen, index, index + 1, kParking[index]));
    }
    for (const float size : {90.0F, 150.0F, 210.0F}) {
        garage.combinespr.emplace_back(AddImage(screen, "Combine", "theme/glow", {0, 0}, Vec2{size}).GetNode())
            ->SetActive(false);
    }
    CursorManager::Build(screen);

    AddRibbon(AddAnchor(screen, "Top", kTop), Localized(kGarageText), {0, -72}, 440);
    Node& bottom = AddAnchor(screen, "Bottom", kBottom, {0, 90});
    AddRoundButton(bottom, "map", "theme/icon_back", Paint::Gold, {-250, 0}, UI_CarPort::MoveToWorldMap);
    AddTextButton(bottom, "album", Localized(kAlbumText), Paint::Blue, {0, 0}, MoveToAlbum, {320, 92});
    garage.m_truckshop = AddIconButton(bottom, "truck_shop", "icons/shop", {250, 4}, truckshopClick).GetNode();
    garage.SuperSaleIcon = AddIconButton(bottom, "sale", "icons/offer", {250, 130}, supersalepop).GetNode();
    // A child of the sale icon, so the time hides together with it; the icon's field must be set
    // first.
    garage.saletime = AddLabel(*garage.SuperSaleIcon, "Time", "", OutlinedText(22), {0, -56}, 120);
    return garage;
}

UI_CarPort& UI_CarPort::Build(Node& canvas) {
    Node& screen = canvas.AddInactiveChild("UI_CarPort");
    CarPortManager::Build(screen);
    return screen.Add<UI_CarPort>();
}

void TruckAlbumPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kAlbumText), {590, 800});
    Node& grid = view.body.AddChild("Trucks", {0, -20});
    for (int grade = 1; grade <= kBestGrade; ++grade) {
        AddImage(AddSlot(grid, "Slot", {0, 0}, {254, 208}).GetNode(), "Truck", TruckSprite(grade)).FitInto({216, 180});
    }
    // Six slots in two columns make three rows, 528 by 654 units inside the 590 by 800 dialog.
    grid.Add<UIGrid>(Vec2{264, 218}, 2);
}

void BestTruckPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, Localized(kBestTruckText), {560, 580});
    AddRays(view.body, {0, 60}, 380);
    Bob(AddImage(view.body, "Truck", TruckSprite(kBestGrade), {0, 60}, Vec2{312, 260}).GetNode(), 4);
    AddParagraph(view.body, "Info", Localized(kTrucksText), BodyText(), {0, -150}, {460, 100});
    AddTextButton(view.body, "ok", Localized(kOkText), Paint::Green, view.foot, [this] { ExitClick(); });
}

} // namespace vessimor
