/*
 * Chains the asynchronous steps of a cloud save or load: open the slot, then write or read it,
 * then hide the busy overlay and report or restore. Every answer passes through FirstAnswer, which
 * drops repeats and answers for an owner that has gone. No state is kept between steps beyond what
 * the callbacks capture.
 */
#include "services/game_services/cloud_save.h"

#include "data/data_manager.h"
#include "platform/clock.h"
#include "platform/sdk/sdks.h"
#include "services/save_transfer.h"
#include "services/while_alive.h"
#include "shell/game_manager.h"
#include "shell/popup/loading.h"
#include "shell/popup/popup_manager.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr std::array kPurchaseDialogs{Popup::Shop, Popup::SpecialItem, Popup::AdFree, Popup::Bank, Popup::Package};

// An answer that the service repeats must not restore the save, or show its notice, a second time.
template <class Call>
auto FirstAnswer(Object& owner, Call call) {
    // The flag is shared, so copies of the callback still count as one. Each step makes its own
    // flag, so the answer to opening does not use up the answer to writing.
    return WhileAlive(owner, [answered = std::make_shared<bool>(false), call = std::move(call)](const auto& answer) {
        if (!std::exchange(*answered, true)) {
            call(answer);
        }
    });
}

// Hides the overlay before the notice, since no later step will do so after a failure.
void Fail(TransferNotice notice, std::string code = {}) {
    Loading::Instance().SetShow(false);
    ShowTransferNotice(notice, std::move(code));
}

void OnSavedGameWritten(bool written) {
    Loading::Instance().SetShow(false);
    if (!IsPurchaseDialogCurrent()) {
        ShowTransferNotice(written ? TransferNotice::Saved : TransferNotice::SaveFailed);
    }
}

void SaveGameData(Object& owner, const std::string& slot) {
    GameManager& game = GameManager::Instance();
    // This must come before Serialize, which writes the record as this call leaves it.
    game.m_GameData.LoadData_PlayerPrefs(true, game.m_WorldData.StageCount());
    const DateTime now = CurrentClock().Now();
    const GameServices::SavedGame saved{.bytes = DataManager::Serialize(game.m_GameData),
                                        .description = "Saved game at " + now.ToString(),
                                        .playedTicks = now.Ticks() - now.Date().Ticks()};
    LogInfo("세이브{}", saved.bytes);
    CurrentSdks().gameServices.WriteSlot(slot, saved, FirstAnswer(owner, OnSavedGameWritten));
}

void OnSavedGameDataRead(const std::optional<std::string>& bytes) {
    // No bytes, empty bytes and bytes that ReadIncomingSave rejects all end as the same failure,
    // and the current save is left alone.
    std::optional<GameData> save = bytes && !bytes->empty() ? ReadIncomingSave(*bytes) : std::nullopt;
    if (!save) {
        Fail(TransferNotice::LoadFailed, "1022");
        return;
    }
    Loading::Instance().SetShow(false);
    RestoreSave(std::move(*save));
}

} // namespace

bool IsPurchaseDialogCurrent() {
    return std::ranges::count(kPurchaseDialogs, Popup_Manager::Instance().popup_index) > 0;
}

void SaveToCloud(Object& owner, const std::string& slot) {
    // The owner may be held by reference because FirstAnswer runs this only while it lives. The
    // slot is copied, since the answer can come after the caller's string has gone.
    const auto onOpened = [&owner, slot](bool opened) {
        opened ? SaveGameData(owner, slot) : Fail(TransferNotice::SaveFailed, "1011");
    };
    CurrentSdks().gameServices.OpenSlot(slot, FirstAnswer(owner, onOpened));
}

void LoadFromCloud(Object& owner, const std::string& slot) {
    // Reading starts only from a successful opening, and its answer gets a guard of its own.
    const auto onOpened = [&owner, slot](bool opened) {
        opened ? CurrentSdks().gameServices.ReadSlot(slot, FirstAnswer(owner, OnSavedGameDataRead))
               : Fail(TransferNotice::LoadFailed);
    };
    CurrentSdks().gameServices.OpenSlot(slot, FirstAnswer(owner, onOpened));
}

} // namespace vessimor
