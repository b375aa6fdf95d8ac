// The layers that only have a look of their own: the checkered tile and the creators.
#pragma once

#include "engine/panels/panel.h"

namespace vessimor {

class DefaultPanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
};

// A hopper at the edge by which its cell feeds the next.
class CreatorPanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
    void AddAction() override;

private:
    void BuildLook() override;

    Ref<Node> m_Handle;
};

} // namespace vessimor
