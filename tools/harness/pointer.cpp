/*
 * Plays the part of a finger, a wheel and a keyboard in the current world, and lists what they
 * could reach or read. Input goes out through SendAndStep, so the world takes a step after one
 * event before the next arrives. Both listings walk the placements from PlaceOnScreen, and a
 * button is kept only if a hit test finds it.
 */
#include "harness/pointer.h"

#include "platform/strings.h"
#include "scene/drawing/view.h"
#include "scene/input/input.h"
#include "scene/world.h"
#include "ui/ui_button.h"
#include "ui/ui_label.h"

#include <map>

namespace vessimor {
namespace {

using Type = InputEvent::Type;

constexpr int kStepsPerLeg = 6;

void SendAndStep(const InputEvent& event) {
    World::Current().Send(event);
    World::Current().Step();
}

// The middle, or else a point towards a side, for a button that is partly covered.
std::optional<Vec2> ReachablePixel(const UIButton& button, const Affine& toScreen) {
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{0, 0.35F}, Vec2{0, -0.35F}, Vec2{0.35F, 0}, Vec2{-0.35F, 0}}) {
        // The offsets are shares of the button's size: on one 100 wide, 0.35 lies 35 from the
        // centre and 15 inside the edge.
        const Vec2 pixel = toScreen.Point(button.Area().Centre() + offset * button.Area().Size());
        // The hit must be this very button, so a point covered by another target does not count.
        if (Input::TargetAt(pixel) == &button) {
            return pixel;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> buttons;
    std::map<std::string, int> uses;
    for (const Placement& place : PlaceOnScreen(World::Current().Root(), Component::Role::PointerTarget)) {
        const auto* button = dynamic_cast<const UIButton*>(place.component);
        if (const auto pixel = button != nullptr ? ReachablePixel(*button, place.toScreen) : std::nullopt) {
            const std::string name = ReplaceAll(button->GetNode().Name(), " ", "_");
            // Only reachable buttons are counted, so a suffix can change with the screen. Three
            // named "buy" become buy, buy#2 and buy#3.
            const int use = ++uses[name];
            buttons.push_back({use == 1 ? name : name + "#" + std::to_string(use), *pixel});
        }
    }
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Placement& place : PlaceOnScreen(World::Current().Root(), Component::Role::Drawable)) {
        const auto* label = dynamic_cast<const UILabel*>(place.component);
        // Passes over labels that are fully transparent or squashed to no height.
        if (label == nullptr || place.alpha * label->GetColor().a <= 0 || Length(place.toScreen.yAxis) == 0) {
            continue;
        }
        // Only the origin is tested against the clip, so a partly clipped text counts by where its
        // origin lies.
        if (std::string text = StripTextMarkup(label->Text());
            !text.empty() && place.clip.Contains(place.toScreen.origin)) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

void TapAt(Vec2 pixel, bool secondary) {
    // With a single point there are no moves: down and up take one step each.
    DragThrough({pixel}, secondary);
}

void DragThrough(const std::vector<Vec2>& pixels, bool secondary) {
    // The list needs at least one point, as front and back are read without a check.
    SendAndStep({.type = Type::PointerDown, .position = pixels.front(), .secondary = secondary});
    for (std::size_t leg = 1; leg < pixels.size(); ++leg) {
        for (int step = 1; step <= kStepsPerLeg; ++step) {
            // Runs from 1/6 to 1, so the last move of a leg lands on its end point.
            const float share = static_cast<float>(step) / kStepsPerLeg;
            SendAndStep({.type = Type::PointerMove, .position = Lerp(pixels[leg - 1], pixels[leg], share)});
        }
    }
    SendAndStep({.type = Type::PointerUp, .position = pixels.back(), .secondary = secondary});
}

void TurnWheel(Vec2 pixel, float notches) {
    SendAndStep({.type = Type::Wheel, .position = pixel, .wheel = notches});
}

void PressKey(const std::string& name) {
    SendAndStep({.type = Type::KeyDown, .text = name});
    SendAndStep({.type = Type::KeyUp, .text = name});
}

} // namespace vessimor
