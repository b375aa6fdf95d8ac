// How a conveyor belt or a lizard road passes through one cell. A stage keeps it as JSON in the layer's addData.
#pragma once

#include "core/enums.h"

#include <string>
#include <string_view>

namespace vessimor {

NAMED_ENUM(RouteType, Start, Mid, End);

// The sides of a cell, clockwise.
NAMED_ENUM(RouteDir, Left, Top, Right, Bottom);

// The neighbour on that side; NONE for a value that is no side.
SQR_DIR ToSQR_DIR(RouteDir side);

struct RouteInfo {
    // A member that is missing or unreadable has its zero value.
    static RouteInfo FromJson(std::string_view text);
    std::string ToJson() const;

    SQR_DIR Dir_InToSQR_DIR() const { return ToSQR_DIR(Dir_In); }
    SQR_DIR Dir_OutToSQR_DIR() const { return ToSQR_DIR(Dir_Out); }
    bool IsStraight() const;

    bool operator==(const RouteInfo&) const = default;

    RouteType Type = RouteType::Start;
    RouteDir Dir_In = RouteDir::Left;
    RouteDir Dir_Out = RouteDir::Left;
    int WaropIndex = 0; // The same in every cell of one route: the index of its Start cell.
};

// Belts and roads are described alike.
using ConveyerBeltInfo = RouteInfo;
using ConveyerBeltType = RouteType;
using ConveyerBeltDir = RouteDir;
using LizardLoadInfo = RouteInfo;
using LizardLoadType = RouteType;
using LizardLoadDir = RouteDir;

} // namespace vessimor
