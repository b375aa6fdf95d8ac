/*
 * Times two costs of stored data: loading a stage from its text file, and committing preferences
 * after a few changes. Each function works on its own path in the temporary folder, with the
 * process id in the name to keep simultaneous runs apart, and returns the mean of 500 rounds in
 * milliseconds. The Measure objects at the end pair the functions with their limits.
 */
#include "bench.h"

#include "data/data_manager.h"
#include "data/save/game_data.h"
#include "data/stage/stage_stamp.h"
#include "platform/clock.h"
#include "platform/devices.h"
#include "platform/storage/preference_store.h"

#include <unistd.h>

#include <filesystem>

namespace vessimor {
namespace {

constexpr int kRepeats = 500;

// A heavy case: gravity, two layers in every cell, and a stamp.
double StageLoadMs() {
    const Devices devices;
    Stage stage;
    stage.isUseGravity = true;
    stage.CreateGravity();
    stage.panels.fill({{{PanelType::Default_Full, -1}, {PanelType::Wafer_floor, 2}}});
    StampStage(stage, 1);
    const std::string path = std::filesystem::temp_directory_path() / fmt::format("vessimor-stage-{}", getpid());
    JFileMgr::File_Create_String(path, DataManager::SaveToString(stage));
    const double seconds = CpuSeconds([&] {
        for (int i = 0; i < kRepeats; ++i) {
            // The file is read anew in each round, so reading counts as well as parsing.
            DataManager::LoadStageFromText(1, ReadFile(path).value()).value();
        }
    });
    JFileMgr::File_Delete(path);
    return 1000 * seconds / kRepeats;
}

// By the clock on the wall, because waiting for the disk is the cost in question.
double CommitMs() {
    const std::string home = std::filesystem::temp_directory_path() / fmt::format("vessimor-home-{}", getpid());
    double seconds = 0;
    {
        // The inner block destroys the devices before their home folder is removed.
        const Devices devices({.home = home});
        const SystemClock wall;
        GameData data;
        data.BestStartData.assign(292, '3');
        data.SaveData_PlayerPrefs();
        // Commits the initial save untimed, so that the first round does not pay for it.
        CurrentPreferences().Commit();
        for (int i = 0; i < kRepeats; ++i) {
            data.Add(data.MyGold, 100);
            data.Add(data.MyItemCnt[0], 1);
            GameData::SSD_TotalPlayCnt_Plus(1 + i % 292);
            // Subtracting the start and adding the end sums up the commits alone, without the
            // changes above.
            seconds -= wall.SecondsSinceStart();
            CurrentPreferences().Commit();
            seconds += wall.SecondsSinceStart();
        }
    }
    std::filesystem::remove_all(home);
    return 1000 * seconds / kRepeats;
}

const Measure kStageLoad("loading a full, stamped stage", "ms", AtMost(2), StageLoadMs);
const Measure kCommit("committing a frame that changed three values", "ms", AtMost(1), CommitMs);

} // namespace
} // namespace vessimor
