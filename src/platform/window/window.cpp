/*
 * Opens the SDL window, hands its renderer to MakeSdlRenderer() and turns SDL's events into the
 * game's own. The constructor starts the video system, sizes the window to the display and cleans
 * up after itself when a step fails. PollEvents() empties SDL's queue through Translate(), changes
 * positions from window points to pixels and keeps m_Minimized in step with the pause and resume
 * events it lets through. Close() takes everything down, with the renderer first.
 */
#include "platform/window/window.h"

#include "platform/window/sdl_renderer.h"

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace vessimor {
namespace {

using Type = InputEvent::Type;

struct ShapeInfo {
    const char* title;
    Vec2 largest; // the size it opens at on a display with room to spare
};

constexpr ShapeInfo kPortrait{"Vessimor", {720, 1200}};
constexpr ShapeInfo kWide{"Vessimor level editor", {1600, 1000}};
constexpr float kShareOfDisplay = 0.9F;
// X servers refuse a window icon of 256 x 256 and more: it no longer fits in one request.
constexpr int kLargestIconSide = 128;

// Each pixel of the result averages four, weighted by their cover, so that the clear edge does not darken the rim.
Image Halved(const Image& image) {
    Image half = Image::Blank(image.size / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            std::array<int, Image::kPixelBytes> sum{};
            for (const IVec2 corner : {IVec2{0, 0}, IVec2{1, 0}, IVec2{0, 1}, IVec2{1, 1}}) {
                const std::uint8_t* pixel = &image.pixels[image.Offset(IVec2{x, y} * 2 + corner)];
                for (int channel = 0; channel < 3; ++channel) {
                    sum[channel] += pixel[channel] * pixel[3];
                }
                sum[3] += pixel[3];
            }
            std::uint8_t* out = &half.pixels[half.Offset({x, y})];
            for (int channel = 0; channel < 3; ++channel) {
                // Four clear pixels have no cover to divide by, so the result is black under alpha
                // 0.
                out[channel] = static_cast<std::uint8_t>(sum[3] > 0 ? sum[channel] / sum[3] : 0);
            }
            out[3] = static_cast<std::uint8_t>(sum[3] / 4);
        }
    }
    return half;
}

// SDL falls back on drivers that show nothing, which is only of use to someone who asked for one.
bool StartVideo() {
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    // Without a display to reach, SDL could start nothing but a driver that shows no window, so it
    // is not even tried.
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        return false;
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    // SDL may still have fallen back although a display was named, so the driver it settled on is
    // checked after the start.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driverChosen || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

IVec2 FitToDisplay(Vec2 size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    // The tighter side decides, and 1 keeps the window from growing past its size. On 1920 x 1080
    // usable points, 720 x 1200 gives min(1728 / 720, 972 / 1200) = 0.81 and so 583 x 972.
    const Vec2 fit = Vec2(usable.w, usable.h) * kShareOfDisplay / size;
    return glm::round(size * std::min({fit.x, fit.y, 1.0F}));
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) {
        return std::nullopt;
    }
    return InputEvent{.type = button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                      .position = {button.x, button.y},
                      .secondary = button.button == SDL_BUTTON_RIGHT};
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& key) {
    // A held back key must not close dialog after dialog; only the keys that edit a text repeat.
    const SDL_Keycode code = key.keysym.sym;
    if (key.repeat != 0 && code != SDLK_BACKSPACE && code != SDLK_DELETE && code != SDLK_LEFT && code != SDLK_RIGHT) {
        return std::nullopt;
    }
    return InputEvent{.type = key.state == SDL_PRESSED ? Type::KeyDown : Type::KeyUp, .text = SDL_GetKeyName(code)};
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return InputEvent{.type = Type::Pause};
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back maximised. Where both events arrive, or the window was
    // never minimised, PollEvents() drops the surplus.
    case SDL_WINDOWEVENT_MAXIMIZED: return InputEvent{.type = Type::Resume};
    default: return std::nullopt;
    }
}

// Positions are still in window points. SDL reports the first finger as the left button.
std::optional<InputEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return FromButton(event.button);
    case SDL_MOUSEMOTION: return InputEvent{.type = Type::PointerMove, .position = {event.motion.x, event.motion.y}};
    case SDL_MOUSEWHEEL:
        return InputEvent{
            .type = Type::Wheel, .position = {event.wheel.mouseX, event.wheel.mouseY}, .wheel = event.wheel.preciseY};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FromKey(event.key);
    case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return FromWindow(event.window);
    case SDL_QUIT: return InputEvent{.type = Type::Quit};
    default: return std::nullopt;
    }
}

} // namespace

Window::Window(Shape shape) {
    if (!StartVideo()) {
        // The destructor does not run for a constructor that throws, so each failing path closes
        // for itself.
        Close();
        throw std::runtime_error("there is no display to open a window on; start the game from a desktop session");
    }
    const ShapeInfo& info = shape == Shape::Wide ? kWide : kPortrait;
    const IVec2 size = FitToDisplay(info.largest);
    m_Window = SDL_CreateWindow(info.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = m_Window ? SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        // Copied before Close(), since SDL_GetError() points into a buffer that later SDL calls
        // may change.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format("cannot draw in a window ({}); check the graphics driver", reason));
    }
    m_Renderer = MakeSdlRenderer(renderer);
    SDL_SetWindowMinimumSize(m_Window, kSmallestSide, kSmallestSide);
}

Window::~Window() {
    Close();
}

void Window::SetIcon(const Image& full) {
    Image icon = full;
    // A side of 512 takes two rounds, to 256 and then 128; one of 300 ends at 75, because 150 is
    // still too large.
    while (std::max(icon.size.x, icon.size.y) > kLargestIconSide) {
        icon = Halved(icon);
    }
    // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL keeps its own
    // copy of the window icon, so the surface can go right after.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.size.x, icon.size.y, 32,
                                           icon.size.x * Image::kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

std::vector<InputEvent> Window::PollEvents(double waitSeconds) {
    // Rounding up turns a wait of 0.4 ms into 1 ms; cut to 0, a loop of short waits would spin
    // without sleeping.
    if (const int milliseconds = static_cast<int>(std::ceil(waitSeconds * 1000)); milliseconds > 0) {
        // With no event to fill in, SDL leaves what arrived in the queue for the loop below.
        SDL_WaitEventTimeout(nullptr, milliseconds);
    }
    IVec2 points{1};
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    // On a dense display a window of 720 points may be 1440 pixels wide; the factor is then 2, and
    // a click at 100 lands at 200.
    const Vec2 pixelsPerPoint = Vec2(m_Renderer->Size()) / Vec2(points);

    std::vector<InputEvent> events;
    for (SDL_Event raw; SDL_PollEvent(&raw) != 0;) {
        std::optional<InputEvent> event = Translate(raw);
        if (!event) {
            continue;
        }
        // Leaving the maximised state counts as "restored" too, and that is no resume.
        const bool pause = event->type == Type::Pause;
        // The exchange stores the new state and yields the old one; equal states mean no change.
        // Minimising passes and sets true, restoring passes and sets false, and a further
        // "restored" finds false and is dropped. Other events skip the exchange.
        if ((pause || event->type == Type::Resume) && std::exchange(m_Minimized, pause) == pause) {
            continue;
        }
        event->position *= pixelsPerPoint;
        events.push_back(std::move(*event));
    }
    return events;
}

void Window::Close() {
    // The SDL renderer goes before its window, and both before SDL itself. m_Window is not
    // cleared, so this must run once: from a failing constructor or from the destructor.
    m_Renderer.reset();
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_Quit();
}

} // namespace vessimor
