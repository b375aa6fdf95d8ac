// Presses whatever can be pressed, often without waiting, and now and then proves that the map can still be reached.
#include "sitting.h"

#include "harness/pointer.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "platform/window/window.h"
#include "services/sheets/sandbox_sheets.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

#include <array>
#include <fmt/core.h>
#include <glm/common.hpp>
#include <random>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr int kPressesBetweenEscapes = 200;

class Monkey {
public:
    Monkey(Sitting& sitting, std::uint64_t seed) : m_Sitting(sitting), m_Dice(seed) {}

    void Act() {
        const int roll = Below(1000);
        if (roll < 2) {
            m_Sitting.Restart(Below(30));
        } else if (roll < 15) {
            Do("pause");
            Do(fmt::format("wait {}", Below(20)));
            Do("resume");
        } else if (roll < 22) {
            Resize();
        } else if (roll < 100) {
            Do("back");
        } else if (roll < 160) {
            const IVec2 at = InWindow(Below(720), Below(1200));
            Do(fmt::format("tap-at {} {}", at.x, at.y));
        } else {
            PressSomething();
        }
        Do(Below(3) == 0 ? fmt::format("wait 0.{}", Below(5)) : "settle");
    }

private:
    int Below(std::size_t limit) { return static_cast<int>(m_Dice() % limit); }
    void Do(const std::string& command) const { m_Sitting.Game().Do(command); }

    void PressSomething() {
        const bool isOnBoard = GameManager::Instance().IsInStage() && !Popup_Manager::Instance().IsAnyOpen() &&
                               !SandboxSheets::IsSheetOpen();
        const std::vector<ReachableButton> buttons = ReachableButtons();
        if (isOnBoard && Below(2) == 0) {
            PlayTheBoard();
        } else if (!buttons.empty()) {
            TapAt(buttons[Below(buttons.size())].pixel);
        }
    }

    void PlayTheBoard() {
        const IVec2 from = InWindow(60 + Below(600), 280 + Below(640));
        const IVec2 to = from + InWindow(80 * (Below(3) - 1), 80 * (Below(3) - 1));
        if (Below(12) == 0) {
            // It may be refused, as when a paid item is in the player's hand.
            m_Sitting.Game().Answer("autoplay");
        } else {
            Do(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        }
    }

    // As a player drags the window's edge: by a few pixels, or to quite another shape. A restart opens it as before.
    void Resize() {
        constexpr auto kShapes = std::to_array<IVec2>({{720, 1200}, {400, 1000}, {1200, 800}, {600, 600}, {360, 640}});
        const IVec2 nudged = CurrentRenderer().Size() + IVec2{Below(21) - 10, Below(21) - 10};
        const IVec2 size =
            glm::max(Below(2) == 0 ? nudged : kShapes.at(Below(kShapes.size())), IVec2{Window::kSmallestSide});
        Do(fmt::format("size {} {}", size.x, size.y));
    }

    // A point given in a window of 720 x 1200, in the window of now.
    static IVec2 InWindow(int x, int y) { return IVec2{x, y} * CurrentRenderer().Size() / IVec2{720, 1200}; }

    Sitting& m_Sitting;
    std::mt19937_64 m_Dice;
};

} // namespace

void PressAtRandom(Sitting& sitting, int presses, std::uint64_t seed) {
    Monkey monkey(sitting, seed);
    for (int press = 1; press <= presses; ++press) {
        monkey.Act();
        Sitting::CheckSoundness();
        if (sitting.Game().GetWorld().IsQuitRequested()) {
            sitting.Restart(1);
        }
        if (press % kPressesBetweenEscapes == 0) {
            sitting.ReturnToTheMap();
        }
    }
    fmt::print("{} presses from seed {} ended at stage {}\n", presses, seed, PlayerData().CurrentStage + 1);
}

} // namespace vessimor
