// A player who never pays takes a new save through every stage, by way of the real screens: the stage buttons of the
// map, the start dialogs, the board, and the dialogs after a win or a fail. Afterwards the game must still be usable.
#include "sitting.h"

#include "bot/bare_host.h"
#include "bot/bot.h"
#include "engine/match/match_manager.h"
#include "harness/match_report.h"
#include "meta/map/stage_item_manager.h"
#include "platform/current.h"
#include "platform/graphics/renderer.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/game_continue_pop.h"
#include "ui/ui_label.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <malloc.h>
#include <ranges>
#include <stdexcept>

namespace vessimor {
namespace {

// Quits on the dialogs after these stages are won,
constexpr std::array kRestartsAfter{3, 12, 77, 150, 230};
// and after the first move of these.
constexpr std::array kRestartsDuring{40, 201};
// After every fourth win the player goes back to the map, and from there to the next stage.
constexpr int kToTheMapEvery = 4;
// The stage whose win sets the baseline for memory; growth before it is not judged.
constexpr int kFirstMeasuredStage = 20;
// A share of the early figure: 0.05 lets 100 MiB become 105.
constexpr double kMostGrowth = 0.05;
// The limit for one call of PlayUntil, over all attempts made in it.
constexpr int kMostActionsForAStage = 2000;
constexpr int kStagesBetweenReports = 25;

// Counts for the printed report; no decision rests on them. They cover all launches, since the
// Player that holds them lives on through a restart.
struct Tally {
    int attempts = 0;
    int fails = 0;
    int continues = 0;
    int declinedContinues = 0;
    // A tap on my_position is counted neither here nor in fromPlayButton.
    int fromStageButtons = 0;
    int fromPlayButton = 0;
};

struct Memory {
    double heap = 0;     // MiB that malloc has handed out
    double resident = 0; // MiB of the process in memory
};

// Takes one figure from malloc's own books and one from the kernel, so it needs glibc and Linux.
// Without a VmRSS line the resident size stays 0.
Memory MemoryInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // hblkhd adds the blocks that malloc got through mmap, which uordblks leaves out. The shift
    // turns bytes into MiB.
    Memory memory{.heap = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            // Skips the six characters of "VmRSS:". stod passes over the blanks and stops at the
            // unit, so "204800 kB" gives 200.
            memory.resident = std::stod(line.substr(6)) / 1024;
        }
    }
    return memory;
}

// What the player reads on the dialog: free, or a price in gold.
bool CanAffordToContinue() {
    Node& dialog = Popup_Manager::Instance().Get<GameContinuePop>(Popup::Continue).GetNode();
    const Node* price = dialog.Find("Price");
    // A price that is missing or hidden is taken to mean free.
    if (price == nullptr || !price->IsActiveInHierarchy()) {
        return true;
    }
    std::string digits = price->Find("Amount")->Get<UILabel>().Text();
    // Keeps the digits only, so "1,900" is read as 1900. If none are left the answer is no, and
    // stoi, which would throw on an empty text, is not called.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return !digits.empty() && std::stoi(digits) <= PlayerData().MyGold;
}

bool IsWon(int stage) {
    return PlayerData().GetBestStarCount(stage) > 0;
}

int Frontier() {
    // The index counts from zero and stages from one: index 41 is stage 42.
    return StageItemManager::Instance().FrontierIndex() + 1;
}

// Plays one action at a time. PlayUntil repeats TakeNextAction, which looks at what is on the
// screen and taps a sheet, answers a dialog, plays the board or starts a stage. No plan is kept
// between actions, so play can go on from whatever screen a restart or a win leaves. The Sitting
// is held by reference and must outlive the player.
class Player {
public:
    explicit Player(Sitting& sitting) : m_Sitting(sitting) {}

    // Plays until the condition holds. On the map it taps the button of the stage that `stageToTap` names.
    void PlayUntil(const std::function<bool()>& isDone, const std::function<int()>& stageToTap) {
        // The condition is asked before each action, so nothing is tapped when it already holds.
        for (int actions = 0; !isDone(); ++actions) {
            if (actions == kMostActionsForAStage) {
                throw std::runtime_error("the player is getting nowhere");
            }
            TakeNextAction(stageToTap);
            // A frame is drawn after each action, so that drawing, and the memory it takes, is
            // part of the run as well.
            m_Sitting.Game().GetWorld().Draw();
            CurrentRenderer().EndFrame();
            Sitting::CheckSoundness();
        }
    }

    // Starts the stage and leaves the game after its first move.
    void QuitDuring(int stage) {
        // Stops only where a move can be made: the stage is shown, the match waits for a move, and
        // no dialog is open.
        PlayUntil(
            [] {
                return IsStageOnScreen() && MatchManager::Instance().IsWaitingForMove() &&
                       !Popup_Manager::Instance().IsAnyOpen();
            },
            [stage] { return stage; });
        const int movesBefore = MatchManager::Instance().m_CSD.limit_Move;
        // Seeded with the stage number, so the bot starts alike in each run.
        Bot bot(Policy::greedy, static_cast<std::uint64_t>(stage));
        const std::optional<Move> move = bot.ChooseMove();
        if (!move) {
            throw std::runtime_error(fmt::format("stage {} offers no move", stage));
        }
        m_Sitting.Play(fmt::format("swipe {} {} {} {}", move->from->X, move->from->Y, move->to->X, move->to->Y));
        // A move that was taken changes the number left, so an equal number means that the swipe
        // did nothing.
        if (MatchManager::Instance().m_CSD.limit_Move == movesBefore) {
            throw std::runtime_error(fmt::format("stage {} did not take the bot's first move", stage));
        }
        m_Sitting.Restart(2);
    }

    const Tally& Counts() const { return m_Tally; }

private:
    void TakeNextAction(const std::function<int()>& stageToTap) {
        // Cancel is tried before accept, so a sheet that offers both is turned down. These come
        // before the dialogs, and one tap ends the action.
        if (m_Sitting.TapIfThere("sandbox_cancel") || m_Sitting.TapIfThere("sandbox_accept") ||
            m_Sitting.TapIfThere("tutorial_skip")) {
            return;
        }
        if (const std::vector<Popup> dialogs = Popup_Manager::Instance().OpenDialogs(); !dialogs.empty()) {
            // Only the last dialog in the list is answered; any other waits for a later action.
            AnswerDialog(dialogs.back());
        } else if (GameManager::Instance().IsInStage()) {
            m_Sitting.Play("autoplay");
        } else {
            // The stage is asked for at the moment of starting, so Frontier gives the next stage
            // once one has been won.
            StartFromTheMap(stageToTap());
        }
    }

    // By the stage's own button where it can be seen, else by the play button under the map, which starts the
    // frontier.
    void StartFromTheMap(int stage) {
        if (m_Sitting.TapIfThere(fmt::format("stage_{}", stage))) {
            ++m_Tally.fromStageButtons;
        } else if (stage != Frontier()) {
            // Only the frontier can be started without its own button, so for any other stage
            // there is no way left.
            throw std::runtime_error(fmt::format("the button of stage {} cannot be reached on the map", stage));
        } else if (!m_Sitting.TapIfThere("my_position")) {
            // Reached when my_position is not there either. Where it is, tapping it ends this
            // action, and the next one looks at the map again.
            m_Sitting.Play("tap play");
            ++m_Tally.fromPlayButton;
        }
    }

    // Gives one answer for each kind of dialog. A kind that is not named here is left with the
    // back key.
    void AnswerDialog(Popup dialog) {
        switch (dialog) {
        case Popup::GameStart: m_Sitting.Play("tap play"); break;
        case Popup::Mission:
            // Counted at the tap on start, so a stage that is opened but not begun is no attempt.
            ++m_Tally.attempts;
            m_Sitting.Play("tap start");
            break;
        case Popup::Continue: AnswerContinue(); break;
        case Popup::GameOver:
            ++m_Tally.fails;
            m_Sitting.Play("tap retry");
            break;
        case Popup::GameResult:
            m_Sitting.Play("tap bonus_coins");
            // Goes by the stage's number, not by a count of wins: 4, 8 and 12 go back, while 5
            // goes on to the next.
            m_Sitting.Play(MatchManager::Instance().m_StageIndex % kToTheMapEvery == 0 ? "back" : "tap next");
            break;
        default: m_Sitting.Play("back"); break;
        }
    }

    void AnswerContinue() {
        if (!CanAffordToContinue()) {
            ++m_Tally.declinedContinues;
            m_Sitting.Play("tap end");
            return;
        }
        m_Sitting.Play("tap continue");
        // The price was within the player's gold a moment ago, so ending up in the shop is an
        // error and not a lack of gold.
        if (Popup_Manager::Instance().IsOpen(Popup::Shop)) {
            throw std::runtime_error("a continue that the player could afford sent them to the shop");
        }
        ++m_Tally.continues;
    }

    Sitting& m_Sitting;
    Tally m_Tally;
};

// Begins and ends on the map, so the caller may be on any screen that ReturnToTheMap can leave.
void ExpectShopOpens(const Sitting& sitting) {
    sitting.ReturnToTheMap();
    sitting.Play("tap shop");
    if (!Popup_Manager::Instance().IsOpen(Popup::Shop)) {
        throw std::runtime_error("the shop did not open from the map");
    }
    sitting.ReturnToTheMap();
}

// Plays it again from the map, to its result.
void Replay(Player& player, const Sitting& sitting, int stage) {
    sitting.ReturnToTheMap();
    // Kept to compare after the replay: winning a stage again must leave the player's progress
    // where it was.
    const int cleared = PlayerData().CurrentStage;
    const auto isOnResult = [stage] {
        // The stage is compared too, so that another stage's result still on the screen does not
        // end the replay.
        return Popup_Manager::Instance().IsOpen(Popup::GameResult) && MatchManager::Instance().m_StageIndex == stage;
    };
    player.PlayUntil(isOnResult, [stage] { return stage; });
    if (PlayerData().CurrentStage != cleared) {
        throw std::runtime_error(fmt::format("replaying stage {} moved the frontier", stage));
    }
    sitting.ReturnToTheMap();
}

// The map, the shop and replays, in this launch and in the next.
void ExpectTheGameGoesOn(Player& player, Sitting& sitting) {
    const int lastStage = StageItemManager::MaxStage;
    // The last win may have left the player in the stage with its dialogs open, so these are
    // answered first.
    player.PlayUntil([] { return !GameManager::Instance().IsInStage(); }, Frontier);
    // iota leaves out its end, hence the + 1 to take in the last stage.
    if (const int won = static_cast<int>(std::ranges::count_if(std::views::iota(1, lastStage + 1), IsWon));
        won != lastStage) {
        throw std::runtime_error(fmt::format("only {} stages are marked as won", won));
    }
    ExpectShopOpens(sitting);
    Replay(player, sitting, lastStage);
    // The same checks follow on a new launch, which has only the saved data to go by.
    sitting.Restart(1);
    ExpectShopOpens(sitting);
    Replay(player, sitting, lastStage);
    Replay(player, sitting, lastStage - 1);
}

} // namespace

// Wins the stages in order, with restarts on the way, then prints the counts, checks that the game
// goes on, and compares memory. Throws at the first thing that fails.
void PlayWholeGame(Sitting& sitting) {
    Player player(sitting);
    Memory early;
    for (int stage = 1; stage <= StageItemManager::MaxStage; ++stage) {
        // Comes before the stage is won: it is left after one move, and PlayUntil then wins it in
        // the new launch.
        if (std::ranges::count(kRestartsDuring, stage) > 0) {
            player.QuitDuring(stage);
        }
        // Ends as soon as the stars are recorded, which may be with dialogs still open. The next
        // stage's actions answer them.
        player.PlayUntil([stage] { return IsWon(stage); }, Frontier);
        if (stage == kFirstMeasuredStage) {
            early = MemoryInUse();
        }
        if (stage % kStagesBetweenReports == 0) {
            fmt::print("stage {} won, {} attempts so far; heap {:.1f} MiB\n", stage, player.Counts().attempts,
                       MemoryInUse().heap);
            // Without this, progress sent to a file or a pipe could sit in the buffer for a long
            // time.
            std::fflush(stdout);
        }
        if (std::ranges::count(kRestartsAfter, stage) > 0) {
            // The new launch begins a day later on the game's clock.
            sitting.Restart(24);
        }
    }
    // Restarts take place within this one process, so memory that an earlier launch did not give
    // back counts as growth. It is measured before the replays, which add nothing to the figure.
    const Memory late = MemoryInUse();
    const Tally& tally = player.Counts();
    fmt::print("{} stages in {} attempts: {} fails, {} continues, {} continues declined; started {} times from a "
               "stage button and {} from the play button\n",
               StageItemManager::MaxStage, tally.attempts, tally.fails, tally.continues, tally.declinedContinues,
               tally.fromStageButtons, tally.fromPlayButton);
    fmt::print("heap {:.1f} MiB after stage {} and {:.1f} MiB after the last; resident {:.1f} and {:.1f} MiB\n",
               early.heap, kFirstMeasuredStage, late.heap, early.resident, late.resident);

    ExpectTheGameGoesOn(player, sitting);
    const auto holds = [](std::string_view what, double before, double after) {
        // An early figure of 200 MiB lets the late one reach 210. A smaller late figure passes
        // too.
        if (after > before * (1 + kMostGrowth)) {
            throw std::runtime_error(fmt::format("the {} grew by {:.1f}% between stage {} and the last", what,
                                                 (after / before - 1) * 100, kFirstMeasuredStage));
        }
    };
    holds("heap", early.heap, late.heap);
    holds("resident size", early.resident, late.resident);
    fmt::print("after the last stage the map, the shop and replays still work, also after a restart\n");
}

} // namespace vessimor
