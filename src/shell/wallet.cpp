/*
 * Looks up prices by row and takes gold from the player's data, or opens the shop instead when
 * there is too little.
 */
#include "shell/wallet.h"

#include "data/tables/table_data_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"

namespace vessimor {

int PriceOfRow(int row) {
    return TableDataManager::Instance().m_buyprice.at(row).buyprice;
}

bool PayGold(int price) {
    GameData& data = PlayerData();
    // A balance equal to the price is enough and leaves 0.
    if (data.MyGold < price) {
        Popup_Manager::Instance().Popup_Push(Popup::Shop);
        return false;
    }
    data.Add(data.MyGold, -price);
    return true;
}

} // namespace vessimor
