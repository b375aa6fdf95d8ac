/*
 * Kills a shopping process at random moments and checks that the gold and goods it left on disk
 * still add up. Every round forks a child that buys until it is killed, then the parent opens the
 * same store and counts. The store carries over between rounds, so each child goes on from what
 * the last one left.
 */
#include "data/save/game_data.h"
#include "data/save/security_player_prefs.h"
#include "platform/devices.h"
#include "platform/random.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace vessimor {
namespace {

// Fits a 32-bit int and pays for over 285 million purchases, so the gold does not run out.
constexpr int kFortune = 2'000'000'000;
constexpr int kPrice = 7;

// Buys an item every frame until it is killed, and writes to `signal` once the first is on disk.
[[noreturn]] void ShopForEver(const std::string& home, int signal) {
    Devices devices({.home = home});
    GameData data;
    data.LoadData_PlayerPrefs(false);
    for (int frame = 0;; ++frame) {
        data.Add(data.MyGold, -kPrice);
        if (frame % 16 == 15) {
            // Asks for a save between the payment and the goods, just when a write would put the
            // two out of balance.
            SecurityPlayerPrefs::Save();
        }
        data.Add(data.MyItemCnt[frame % 3], 1);
        devices.EndStep(0);
        if (frame == 0 && write(signal, "!", 1) != 1) {
            std::abort();
        }
    }
}

// VESSIMOR_KILLS sets how many times.
TEST(Save, GoldAndGoodsStayInBalanceWheneverTheGameIsKilled) {
    const char* wanted = std::getenv("VESSIMOR_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 9;
    const TempFolder home;
    {
        // The inner scope closes this store before the first fork.
        const Devices devices({.home = home.Path()});
        SecurityPlayerPrefs::SetInt("MyGold", kFortune);
    }
    Random random(1);
    int boughtBefore = 0;
    for (int round = 0; round < kills; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ShopForEver(home.Path(), ends[1]);
        }
        // Without this the read below could not see the pipe close, and would wait for ever if the
        // child died before its first purchase.
        close(ends[1]);
        // Every third kill may also fall while the store is being opened.
        char mark = 0;
        const bool hasBought = round % 3 != 2 && read(ends[0], &mark, 1) == 1;
        usleep(random.Range(0, 20'000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ends[0]);
        // A child that ended by itself, through abort for instance, fails here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const Devices devices({.home = home.Path()});
        GameData data;
        data.LoadData_PlayerPrefs(false);
        const int bought = data.MyItemCnt[0] + data.MyItemCnt[1] + data.MyItemCnt[2];
        // After 3 purchases the gold is 1,999,999,979, and 3 * 7 brings it back to 2,000,000,000.
        ASSERT_EQ(data.MyGold + bought * kPrice, kFortune) << "kill " << round;
        // Purchases found in an earlier round may not vanish, and a child that gave its signal
        // must have added at least one.
        ASSERT_GE(bought, boughtBefore + (hasBought ? 1 : 0)) << "kill " << round;
        boughtBefore = bought;
    }
}

} // namespace
} // namespace vessimor
