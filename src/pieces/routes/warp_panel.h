// The marker at either end of a warp. The cells move the pieces; it only flinches and flashes as one passes.
#pragma once

#include "engine/panels/panel.h"

namespace vessimor {

class WarpPanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
    void AddAction() override;

private:
    void BuildLook() override;

    Ref<Node> Light;
};

} // namespace vessimor
