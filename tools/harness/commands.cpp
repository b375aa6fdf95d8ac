/*
 * Holds the playtest commands for time, pointer, keys and screenshots, along with the reading of
 * their arguments. Each entry of the table pairs a name with a function that pulls its words out
 * of Arguments and passes them to the game or the pointer. Arguments throws std::runtime_error for
 * a word that is missing or malformed, so the commands carry no checks of their own for that.
 */
#include "harness/commands.h"

#include "harness/playtest.h"
#include "harness/pointer.h"
#include "platform/current.h"
#include "platform/graphics/png.h"
#include "platform/strings.h"
#include "scene/input/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace vessimor {
namespace {

Vec2 PixelAt(const Arguments& arguments, std::size_t first) {
    return {arguments.Number(first), arguments.Number(first + 1)};
}

void Tap(Playtest& /*game*/, const Arguments& arguments) {
    const auto buttons = ReachableButtons();
    // The name must match exactly, and the first of several buttons with the same name is taken.
    const auto button = std::ranges::find(buttons, arguments.Word(0), &ReachableButton::name);
    if (button == buttons.end()) {
        throw std::runtime_error("no button named '" + arguments.Word(0) + "' can be reached");
    }
    TapAt(button->pixel);
}

void Shoot(Playtest& game, const Arguments& arguments) {
    // The rest of the line is the path, so it may hold single spaces. It is read before anything
    // is drawn, and a missing path leaves the frame untouched.
    const std::string path = arguments.Rest(0);
    game.GetWorld().Draw();
    // The pixels are read while the frame is still open. The frame is closed before the file is
    // written, so a failed write does not leave it open.
    const Image image = CurrentRenderer().ReadPixels();
    CurrentRenderer().EndFrame();
    if (!SavePng(path, image)) {
        throw std::runtime_error("cannot write " + path);
    }
}

// The event type is a template argument so that each type yields a plain function, which is what
// the command table can hold.
template <InputEvent::Type type>
void Send(Playtest& game, const Arguments& /*arguments*/) {
    game.GetWorld().Send({.type = type});
}

constexpr auto kCommands = std::to_array<Command>({
    {"wait", [](Playtest& game, const Arguments& a) { game.Wait(a.Number(0)); }},
    {"settle", [](Playtest& game, const Arguments&) { game.Settle(); }},
    {"tap", Tap},
    {"tap-at", [](Playtest&, const Arguments& a) { TapAt(PixelAt(a, 0)); }},
    {"drag",
     [](Playtest&, const Arguments& a) {
         // The first two numbers are the start and the next two the end.
         DragThrough({PixelAt(a, 0), PixelAt(a, 2)});
     }},
    {"wheel", [](Playtest&, const Arguments& a) { TurnWheel(PixelAt(a, 0), a.Number(2)); }},
    {"back", [](Playtest&, const Arguments&) { PressKey(std::string(kBackKey)); }},
    {"key", [](Playtest&, const Arguments& a) { PressKey(a.Rest(0)); }},
    {"type",
     [](Playtest& game, const Arguments& a) {
         game.GetWorld().Send({.type = InputEvent::Type::Text, .text = a.Rest(0)});
         // One step passes here, so the command takes a step of game time of its own.
         game.GetWorld().Step();
     }},
    {"pause", Send<InputEvent::Type::Pause>},
    {"resume", Send<InputEvent::Type::Resume>},
    {"size",
     [](Playtest& game, const Arguments& a) {
         game.Resize({a.Integer(0), a.Integer(1)});
     }},
    {"shot", Shoot},
});

} // namespace

// The reference points into this object and lasts no longer than it does.
const std::string& Arguments::Word(std::size_t index) const {
    if (!Has(index)) {
        throw std::runtime_error("an argument is missing");
    }
    return m_Words[index];
}

int Arguments::Integer(std::size_t index) const {
    if (const auto number = ParseNumber<int>(Word(index))) {
        return *number;
    }
    throw std::runtime_error("'" + Word(index) + "' is not a whole number");
}

float Arguments::Number(std::size_t index) const {
    // Text such as "inf" or "nan" can parse as a float, so the value must also be finite before it
    // goes on as a time or a place.
    if (const auto number = ParseNumber<float>(Word(index)); number && std::isfinite(*number)) {
        return *number;
    }
    throw std::runtime_error("'" + Word(index) + "' is not a number");
}

std::string Arguments::Rest(std::size_t index) const {
    // At least one word must be there, or Word throws. With the words "a", "b" and "c", Rest(1)
    // gives "b c".
    std::string rest = Word(index);
    while (Has(++index)) {
        rest += " " + Word(index);
    }
    return rest;
}

std::span<const Command> BasicCommands() {
    return kCommands;
}

} // namespace vessimor
