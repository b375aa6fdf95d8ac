#include "shell/wallet.h"

#include "data/tables/table_data_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "ui/theme.h"

namespace vessimor {

UILabel& AddGoldCounter(Node& parent, Vec2 position) {
    UILabel& label = AddCounter(parent, "Gold", "theme/coin", position);
    label.SetText(LabelText([] { return WithThousands(PlayerData().MyGold); }));
    return label;
}

int PriceOfRow(int row) {
    return TableDataManager::Instance().m_buyprice.at(row).buyprice;
}

bool PayGold(int price) {
    GameData& data = PlayerData();
    if (data.MyGold < price) {
        Popup_Manager::Instance().Popup_Push(Popup::Shop);
        return false;
    }
    data.Add(data.MyGold, -price);
    return true;
}

} // namespace vessimor
