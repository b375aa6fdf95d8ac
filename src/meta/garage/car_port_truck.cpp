/*
 * Draws the garage's trucks and the cursor that carries a truck's picture. A truck takes its
 * sprite from its row and its rumble from one of three animator flags, while the cursor's own
 * sprite tells whether something is being carried. MoveTo keeps the cursor within part of the
 * canvas, and CursorReleas hands a drop to the garage.
 */
#include "meta/garage/car_port_truck.h"

#include "meta/garage/car_port_manager.h"
#include "scene/animation/animator.h"
#include "ui/layout.h"
#include "ui/ui_sprite.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

constexpr int kGrades = 6;
// The share of the screen within which the cursor stays.
constexpr Rect kCursorReach{{0.15F, 0.2F}, {0.85F, 0.73F}};

// Shared by TruckClips and SetFlag, so each flag set there has a transition to its clip.
constexpr std::array<std::pair<const char*, const char*>, 3> kStates{
    {{"STOP_CHK", "stop"}, {"IDLE_CHK", "idle"}, {"MOVE_CHK", "move"}}};

ClipSet TruckClips(float period) {
    const auto rumble = [](const char* name, float seconds, float squash) {
        return Clip{.name = name,
                    .length = seconds,
                    .loop = true,
                    .tracks = {{"Icon", Channel::ScaleY, {{0, 1}, {seconds / 2, squash}, {seconds, 1}}}}};
    };
    ClipSet set{{rumble("stop", period, 0.985F), rumble("idle", 0.3F, 0.98F), rumble("move", 0.16F, 0.96F)}};
    for (const auto& [flag, clip] : kStates) {
        set.transitions.push_back({"", clip, flag});
    }
    return set;
}

} // namespace

// Grades outside the range borrow the nearest picture: 0 gives truck_1 and 9 gives truck_6.
std::string TruckSprite(int grade) {
    return fmt::format("garage/truck_{}", std::clamp(grade, 1, kGrades));
}

CarPortTruck& CarPortTruck::Build(Node& parent, int index, int grade, Vec2 position) {
    Node& node = parent.AddChild("FoodTruck", position);
    auto& truck = node.Add<CarPortTruck>();
    truck.index = index;
    truck.m_sprIcon = AddImage(node, "Icon", TruckSprite(grade));
    // The squash pulls toward the pivot, so one near the bottom edge keeps the truck on the
    // ground.
    truck.m_sprIcon->SetPivot({0.5F, 0.07F});
    // A stopped truck of grade 1 rumbles every 1.77 seconds, one of grade 6 every 2.62. SetInfo
    // changes only the picture, so the rhythm stays that of the grade given here.
    node.Add<Animator>(TruckClips(1.6F + 0.17F * static_cast<float>(grade)));
    return truck;
}

void CarPortTruck::SetInfo(const std::optional<FoodTruckinfo>& info) {
    m_sprIcon->SetSprite(info ? TruckSprite(info->grade) : "");
}

void CarPortTruck::UpdateCursor() {
    // Refreshes a picture that is already carried. It cannot begin a carry, and without an item it
    // clears the cursor.
    const CursorManager& cursor = **CursorManager::instance;
    CursorManager::Set(cursor.IsCarrying() && cursor.m_Item ? TruckSprite(cursor.m_Item->grade) : "");
}

Rect CarPortTruck::Bounds() const {
    return m_sprIcon->GetNode().WorldTransform().Bounds(m_sprIcon->LocalRect());
}

// The three states exclude each other.
void CarPortTruck::SetFlag(std::string_view flag) const {
    for (const auto& state : kStates) {
        GetNode().Get<Animator>().SetBool(state.first, state.first == flag);
    }
}

CursorManager& CursorManager::Build(Node& parent) {
    UISprite& picture = AddImage(parent, "Cursor", "");
    instance = picture.GetNode().Add<CursorManager>();
    (*instance)->mSprite = picture;
    return **instance;
}

void CursorManager::Set(const std::string& spriteName) {
    if (*instance) {
        (*instance)->mSprite->SetSprite(spriteName);
    }
}

bool CursorManager::IsCarrying() const {
    return mSprite->GetSprite() != nullptr;
}

void CursorManager::MoveTo(Vec2 pointOnCanvas) const {
    const Rect screen = CanvasRect(GetNode());
    // On a canvas 720 wide that starts at -360, a touch on the left edge has share 0, is held to
    // 0.15 and lands at -360 + 0.15 * 720 = -252.
    const Vec2 share = glm::clamp((pointOnCanvas - screen.min) / screen.Size(), kCursorReach.min, kCursorReach.max);
    GetNode().SetLocalXY(glm::roundEven(screen.min + share * screen.Size()));
}

void CursorManager::CursorReleas() const {
    CarPortManager& garage = **CarPortManager::Instance;
    // Over another truck nothing is dropped and the cursor keeps its picture, so the carry goes
    // on.
    if (IsCarrying() && garage.TruckAt(Vec2(GetNode().Position())) == nullptr) {
        garage.CursorTruckDrop();
        Clear();
    }
}

} // namespace vessimor
