/*
 * Checks a save that arrives as JSON, makes it the current progress and shows the outcome.
 * ReadIncomingSave changes nothing in the game, so a caller can refuse a bad save before
 * RestoreSave overwrites the present one. RestoreSave does no checking itself and relies on being
 * given a record that has passed.
 */
#include "services/save_transfer.h"

#include "data/data_manager.h"
#include "data/json/json_record.h"
#include "meta/map/stage_item_manager.h"
#include "meta/map/ui_world_map.h"
#include "platform/sdk/sdks.h"
#include "services/ads/ad_manager.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/message_pops.h"

#include <algorithm>

namespace vessimor {
namespace {

// Ranges only: no count below zero, star digits from '0' to '3', and neither the digits nor the
// current stage beyond kLastRecordedStage. "3021" passes and "34" does not; an empty string of
// digits passes, as in a new game.
bool IsPlausible(const GameData& save) {
    const auto isCount = [](int value) { return value >= 0; };
    const auto isStarDigit = [](char digit) { return digit >= '0' && digit <= '3'; };
    const std::array counts{save.MyGold,       save.MyStar,        save.MyRewardStar,    save.BankGold,
                            save.CurrentStage, save.CurrentPart,   save.NowMissionLevel, save.AcvStageIndex,
                            save.AcvStarIndex, save.AcvComboIndex, save.AcvScoreIndex};
    return std::ranges::all_of(counts, isCount) && std::ranges::all_of(save.MyItemCnt, isCount) &&
           std::ranges::all_of(save.MyBoosterItemCnt, isCount) &&
           std::ranges::all_of(save.BestStartData, isStarDigit) &&
           save.BestStartData.size() <= GameData::kLastRecordedStage &&
           save.CurrentStage <= GameData::kLastRecordedStage;
}

} // namespace

void ShowTransferNotice(TransferNotice notice, std::string code) {
    // The enum's value is the id of the text, so its numbers must follow the text table.
    // LoadFailed with "1023" shows text 196 with 1023 right behind it.
    NoticePop::Show(LabelText([notice, code = std::move(code)] { return TextOf(static_cast<int>(notice)) + code; }));
}

std::optional<GameData> ReadIncomingSave(std::string_view json) {
    try {
        // A missing member reads as its default, so any other JSON object would pass for a new player's save.
        const Json members = ParseJson(json);
        // is_object() comes first because value() works on objects alone. {"MyGold":50} is refused
        // for want of CurrentStage.
        RequireJson(members.is_object() && members.value("MyGold", Json()).is_number() &&
                        members.value("CurrentStage", Json()).is_number(),
                    "a save record");
        GameData save = DataManager::Deserialize<GameData>(json);
        RequireJson(IsPlausible(save), "values that the game writes");
        return save;
    } catch (const std::exception& error) {
        LogWarning("The save to restore is unreadable: {}", error.what());
        return std::nullopt;
    }
}

void RestoreSave(GameData record) {
    GameManager& game = GameManager::Instance();
    // Being signed in is a fact about this device, not about the one that made the save.
    record.LoginChk = CurrentSdks().gameServices.SignedInPlayer().has_value();
    // None of the later steps is handed the record, so it has to be in m_GameData before they run.
    game.m_GameData = std::move(record);
    game.m_GameData.SaveData_PlayerPrefs();
    game.GameSetting();
    // Works one way: a save without the flag leaves the banner as it is.
    if (game.m_GameData.AdsFreeChk) {
        AdManager::Instance().DestroyBanner();
    }
    StageItemManager::Instance().Init();
    UI_WorldMap::MyDataSetting();
    ShowTransferNotice(TransferNotice::Loaded);
}

} // namespace vessimor
