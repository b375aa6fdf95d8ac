// A tree on 2 by 2 cells that is never harmed. Each hit grows a jewel, and the fourth scatters the stage's four gifts.
#pragma once

#include "engine/panels/panel.h"

#include <array>

namespace vessimor {

class Item;

class JewelTreePanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
    void Brust(Board* arroundRoot, HitReport Complete) override;

private:
    static Routine Co_JewelProcess(Ref<JewelTreePanel> tree, HitReport Complete);
    static Routine Co_Scatter(std::vector<Ref<Item>> gifts);

    void BuildLook() override;
    void Jewel_Init();
    std::vector<Ref<Item>> PickGifts();

    std::array<Ref<Node>, 4> m_ListJewel;
    int JewelCnt = 0;
    bool isCo_Jewel = false; // a hit is being played out
};

} // namespace vessimor
