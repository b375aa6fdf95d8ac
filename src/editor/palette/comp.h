// An entry of the palette: one thing that can be painted on a cell.
#pragma once

#include "core/enums.h"

#include <string>
#include <variant>
#include <vector>

namespace vessimor {

struct ItemComp {
    ItemType m_ItemType = ItemType::Normal;
    ColorType m_ColorType = ColorType::Rnd;

    bool operator==(const ItemComp&) const = default;
};

struct PanelComp {
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = -1; // its layers; for some kinds a shape or a colour

    bool operator==(const PanelComp&) const = default;
};

struct DropComp {
    DROP_DIR m_DropDir = DROP_DIR::U;

    bool operator==(const DropComp&) const = default;
};

enum class EtcType { Focus };

struct EtcComp {
    EtcType m_EtcType = EtcType::Focus;

    bool operator==(const EtcComp&) const = default;
};

using Comp = std::variant<ItemComp, PanelComp, DropComp, EtcComp>;

// Everything a stage can hold, in one group for each palette button.
std::vector<std::vector<Comp>> PaletteGroups();

bool HasRandomColor(const Comp& entry);

// Such as "Bomb_RED" or "Bread_Block_3".
std::string NameOf(const Comp& entry);
std::string SpriteOf(const Comp& entry);

} // namespace vessimor
