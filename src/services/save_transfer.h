// What the cloud slot and the server's backup share: checking a save that comes from outside, putting it in place, and
// telling the player how it went.
#pragma once

#include "data/save/game_data.h"

#include <string_view>

namespace vessimor {

enum class TransferNotice { Saved = 192, SaveFailed = 193, Loaded = 195, LoadFailed = 196 };

// The code tells the support desk which step failed.
void ShowTransferNotice(TransferNotice notice, std::string code = {});

// Nothing unless the text is a whole save record with values that the game could have written.
std::optional<GameData> ReadIncomingSave(std::string_view json);

// Replaces the player's progress, in the store and on the screens, and says so.
void RestoreSave(GameData record);

} // namespace vessimor
