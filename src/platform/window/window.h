// The desktop window: where frames are shown and input comes from.
#pragma once

#include "platform/geometry.h"
#include "platform/input/input_event.h"

#include <memory>
#include <vector>

struct SDL_Window;

namespace vessimor {

class Renderer;
struct Image;

class Window {
public:
    enum class Shape { Portrait, Wide };

    // Pixels a side that the player cannot make it smaller than.
    static constexpr int kSmallestSide = 240;

    // Throws std::runtime_error when there is no display.
    explicit Window(Shape shape);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Renderer& GetRenderer() { return *m_Renderer; }
    // A large picture is made smaller to fit what the window system takes.
    void SetIcon(const Image& icon);

    // What has happened since the last call, in order. Sleeps up to `waitSeconds` if nothing has.
    std::vector<InputEvent> PollEvents(double waitSeconds = 0);

    bool IsMinimized() const { return m_Minimized; }

private:
    void Close();

    SDL_Window* m_Window = nullptr;
    std::unique_ptr<Renderer> m_Renderer;
    bool m_Minimized = false;
};

} // namespace vessimor
