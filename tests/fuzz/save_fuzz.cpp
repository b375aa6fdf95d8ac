/*
 * Demands that a GameData parsed from the input survives a round trip through the player
 * preferences.
 */
#include "fuzz.h"

#include "data/data_manager.h"
#include "data/save/game_data.h"

namespace vessimor {

void Fuzz(std::string_view input) {
    DataManager::LoadFromString<SSD>(input);
    std::optional<GameData> restored = DataManager::LoadFromString<GameData>(input);
    if (!restored) {
        return;
    }
    // Keys left by an earlier input would otherwise be loaded too.
    SecurityPlayerPrefs::DeleteAll();
    restored->SaveData_PlayerPrefs();
    GameData loaded;
    loaded.LoadData_PlayerPrefs(false);
    loaded.isUsedFacebookCoupon = restored->isUsedFacebookCoupon;
    Demand(DataManager::Serialize(loaded) == DataManager::Serialize(*restored));
}

} // namespace vessimor
