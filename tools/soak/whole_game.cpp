// A player who never pays takes a new save through every stage, by way of the real screens.
#include "sitting.h"

#include "engine/match/match_manager.h"
#include "meta/map/stage_item_manager.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>
#include <fmt/core.h>
#include <malloc.h>
#include <stdexcept>

namespace vessimor {
namespace {

constexpr std::array kRestartsAfter{3, 12, 77, 150};
constexpr int kFirstMeasuredStage = 20;
constexpr double kMostGrowth = 0.05;
constexpr int kMostActionsForAStage = 2000;

struct Tally {
    int attempts = 0;
    int continues = 0;
};

double MebibytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void AnswerContinue(const Sitting& sitting, Tally& tally) {
    sitting.Play("tap continue");
    if (Popup_Manager::Instance().IsOpen(Popup::Shop)) {
        sitting.Play("back");
        sitting.Play("tap end");
    } else {
        ++tally.continues;
    }
}

void AnswerDialog(const Sitting& sitting, Popup dialog, Tally& tally) {
    switch (dialog) {
    case Popup::GameStart: sitting.Play("tap play"); break;
    case Popup::Mission:
        ++tally.attempts;
        sitting.Play("tap start");
        break;
    case Popup::Continue: AnswerContinue(sitting, tally); break;
    case Popup::GameOver: sitting.Play("tap retry"); break;
    case Popup::GameResult:
        sitting.Play("tap bonus_coins");
        sitting.Play("tap next");
        break;
    default: sitting.Play("back"); break;
    }
}

void TakeNextAction(const Sitting& sitting, Tally& tally) {
    if (sitting.TapIfThere("sandbox_cancel") || sitting.TapIfThere("sandbox_accept") ||
        sitting.TapIfThere("tutorial_skip")) {
        return;
    }
    if (const std::vector<Popup> dialogs = Popup_Manager::Instance().OpenDialogs(); !dialogs.empty()) {
        AnswerDialog(sitting, dialogs.back(), tally);
    } else {
        sitting.Play(GameManager::Instance().IsInStage() ? "autoplay" : "tap play");
    }
}

void PlayUntil(const Sitting& sitting, Tally& tally, const std::function<bool()>& isDone) {
    for (int actions = 0; !isDone(); ++actions) {
        if (actions == kMostActionsForAStage) {
            throw std::runtime_error("the player is getting nowhere");
        }
        TakeNextAction(sitting, tally);
        sitting.Game().GetWorld().Draw();
        CurrentRenderer().EndFrame();
        Sitting::CheckSoundness();
    }
}

} // namespace

void PlayWholeGame(Sitting& sitting) {
    Tally tally;
    double early = 0;
    for (int stage = 1; stage <= StageItemManager::MaxStage; ++stage) {
        PlayUntil(sitting, tally, [stage] { return PlayerData().GetBestStarCount(stage) > 0; });
        if (stage == kFirstMeasuredStage) {
            early = MebibytesInUse();
        }
        if (std::ranges::count(kRestartsAfter, stage) > 0) {
            sitting.Restart(24);
        }
    }
    const double late = MebibytesInUse();
    fmt::print(
        "{} stages in {} attempts with {} continues; heap {:.1f} MiB after stage {}, {:.1f} MiB after the last\n",
        StageItemManager::MaxStage, tally.attempts, tally.continues, early, kFirstMeasuredStage, late);

    // The game goes on after its last stage, in this run and in the next.
    const auto isOnResult = [] { return Popup_Manager::Instance().IsOpen(Popup::GameResult); };
    PlayUntil(sitting, tally, [] { return !GameManager::Instance().IsInStage(); });
    PlayUntil(sitting, tally, isOnResult);
    sitting.Restart(1);
    PlayUntil(sitting, tally, isOnResult);
    if (late > early * (1 + kMostGrowth)) {
        throw std::runtime_error("memory grew by more than a twentieth");
    }
}

} // namespace vessimor
