/*
 * Builds the sliding body of a dialog and the clips that move it. BuildBody collects the entrance
 * and exits of the derived driver, gives them to an animator and binds the events at their ends.
 * Leave later sets the parameter that starts an exit, and the event at its end takes the dialog
 * off the Popup_Manager's stack and may send the flow on. The shield that Leave switches on also
 * serves as the sign that the dialog is closing.
 */
#include "shell/popup/slide_drivers.h"

#include "meta/map/stage_item_manager.h"
#include "scene/input/pointer_target.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/stage_routes.h"
#include "ui/layout.h"

#include <utility>

namespace vessimor {
namespace {

constexpr float kInSeconds = 0.4F;
constexpr float kOutSeconds = 0.3F;
// Clear of the tallest screen.
constexpr float kOffScreen = 1300;
constexpr float kShieldZ = -100;

Clip DropIn() {
    // The body falls from 1300 to 28 below its place in 0.28 seconds, then settles at 0 by 0.4.
    constexpr float kOvershoot = -28;
    const Curve fall{{0, kOffScreen}, {kInSeconds * 0.7F, kOvershoot, Ease::OutCubic}, {kInSeconds, 0}};
    return {.name = "IN", .length = kInSeconds, .tracks = {{"Body", Channel::Y, fall}}};
}

// The clip, the parameter that starts it and the event that ends it share one name.
void AddExit(ClipSet& set, const std::string& name, float toY) {
    // Draws back a little before leaving: for 1300 the body first goes to -26 in 0.075 seconds,
    // then reaches 1300 at 0.3.
    const Curve way{{0, 0}, {kOutSeconds * 0.25F, -toY / 50}, {kOutSeconds, toY, Ease::InQuad}};
    set.clips.push_back({name, kOutSeconds, false, {{"Body", Channel::Y, way}}, {{kOutSeconds, name}}});
    set.transitions.push_back({"", name, name});
}

} // namespace

Node& SlideDriver::BuildBody() {
    Node& body = GetNode().AddChild("Body");
    // A sibling of the body, so it stays in place while the body slides away.
    m_Shield = GetNode().AddChild("Shield", {0, 0}, kShieldZ);
    m_Shield->Add<PointerTarget>(kCanvasSize);
    m_Shield->Add<UIStretch>();
    m_Shield->SetActive(false);

    ClipSet clips{{Entrance()}};
    AddExits(clips);
    // The exits must be in the set before it is moved into the animator, and BindEnds needs ani to
    // be set.
    ani = GetNode().Add<Animator>(std::move(clips));
    BindEnds();
    return body;
}

void SlideDriver::Leave(std::string_view parameter) {
    if (IsActiveAndEnabled() && !IsClosing()) {
        m_Shield->SetActive(true);
        // Ends a shake, which would otherwise still be asked for during the exit.
        ani->SetBool("VIB_CHK", false);
        ani->SetBool(parameter, true);
    }
}

void SlideDriver::PopDialog() const {
    Popup_Manager::Instance().Popup_Pop(GetNode());
}

Clip Parent_Pop::Entrance() const {
    return DropIn();
}

void Parent_Pop::AddExits(ClipSet& clips) const {
    AddExit(clips, "TO_BOTTOM", -kOffScreen);
    AddExit(clips, "COMEBACK_GAME", kOffScreen);
    clips.clips.push_back({"VIB", 0.12F, true, {{"Body", Channel::X, {{0, 0}, {0.03F, 6}, {0.09F, -6}, {0.12F, 0}}}}});
    clips.clips.push_back({"REST"});
    clips.transitions.push_back({"", "VIB", "VIB_CHK"});
    clips.transitions.push_back({"VIB", "REST", "VIB_CHK", false});
}

void Parent_Pop::BindEnds() {
    ani->On("TO_BOTTOM", *this, [this] { Popup_pop_WorldMap(); });
    ani->On("COMEBACK_GAME", *this, [this] { Popup_pop_Game(); });
}

void Parent_Pop::Popup_pop_WorldMap() const {
    // The dialog leaves the stack first, so the routing no longer finds it open.
    PopDialog();
    RouteTowardsMap();
}

void Parent_Pop::Popup_pop_Game() const {
    PopDialog();
    RouteBackToGame();
}

Clip Child_Pop::Entrance() const {
    return {.name = "IN",
            .length = kInSeconds,
            .tracks = {{"Body", Channel::Scale, {{0, 0.6F}, {kInSeconds, 1, Ease::OutBack}}},
                       {"Body", Channel::Alpha, {{0, 0}, {kInSeconds / 4, 1}}}}};
}

void Child_Pop::AddExits(ClipSet& clips) const {
    AddExit(clips, "TO_TOP", kOffScreen);
}

void Child_Pop::BindEnds() {
    ani->On("TO_TOP", *this, [this] { Popup_pop(); });
}

void Child_Pop::Popup_pop() const {
    PopDialog();
    // Reads and clears the flag in one step, so the stage data are updated once for each time it
    // is set.
    if (std::exchange(GameManager::Instance().unclokgoldchk, false)) {
        StageItemManager::Instance().NextStageDataUpdate();
    }
}

void Banner_Pop::Popup_pop() const {
    PopDialog();
}

Clip Banner_Pop::Entrance() const {
    return DropIn();
}

void Banner_Pop::AddExits(ClipSet& clips) const {
    AddExit(clips, "MoveToWorldMap", kOffScreen);
    AddExit(clips, "TO_BOTTOM", -kOffScreen);
}

void Banner_Pop::BindEnds() {
    // With onSlidOut set, Popup_pop is not called, so the action has to see to the closing itself.
    // The other exit has no event bound here.
    ani->On("TO_BOTTOM", *this, [this] { onSlidOut ? onSlidOut() : Popup_pop(); });
}

} // namespace vessimor
