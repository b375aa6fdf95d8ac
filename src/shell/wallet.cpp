#include "shell/wallet.h"

#include "data/tables/table_data_manager.h"
#include "shell/game_manager.h"
#include "shell/localized.h"
#include "shell/popup/message_pops.h"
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
    constexpr int kShortOfGoldText = 1008;
    GameData& data = PlayerData();
    if (data.MyGold < price) {
        NoticePop::Show(Localized(kShortOfGoldText));
        return false;
    }
    data.Add(data.MyGold, -price);
    return true;
}

} // namespace vessimor
