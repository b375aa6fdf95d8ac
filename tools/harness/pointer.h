// A scripted finger, and what it can see and reach in the current world. Everything goes through real hit testing.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <vector>

namespace vessimor {

struct ReachableButton {
    std::string name; // unique, without spaces
    Vec2 pixel{0};
};

// The buttons that a press would reach now, back to front.
std::vector<ReachableButton> ReachableButtons();

// The texts of the labels on the screen, back to front, without their markup.
std::vector<std::string> VisibleTexts();

// Each of these steps the world as a real gesture would.
void TapAt(Vec2 pixel, bool secondary = false);
void DragThrough(const std::vector<Vec2>& pixels, bool secondary = false);
void TurnWheel(Vec2 pixel, float notches);
void PressKey(const std::string& name);

} // namespace vessimor
