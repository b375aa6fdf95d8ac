// The marker at either end of a warp. The cells move the pieces; it only flinches as one passes.
#pragma once

#include "engine/panels/panel.h"

namespace vessimor {

class WarpPanel : public Panel {
public:
    void AddAction() override;
};

} // namespace vessimor
