// Makes the layers of cells.
#pragma once

#include "engine/panels/panel.h"
#include "engine/published.h"

#include <map>

namespace vessimor {

class PanelManager : public Published<PanelManager> {
public:
    PanelManager();

    // From the pool, and not yet initialised. Null for a kind that has no class.
    Panel* CreatePanel(PanelType type, Node& parent);

private:
    std::map<PanelType, Template> List_Panel;
};

} // namespace vessimor
