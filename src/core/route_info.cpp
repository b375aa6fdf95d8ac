/*
 * Converts route records between JSON text and RouteInfo, and works out directions from them.
 * Reading is lenient: a bad member falls back to zero by itself and does not spoil the others.
 */
#include "core/route_info.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace vessimor {
namespace {

template <class E>
E MemberOrZero(const nlohmann::json& record, const char* name) {
    const auto member = record.find(name);
    if (member == record.end() || !member->is_string()) {
        return E{};
    }
    return EnumFromName<E>(member->get_ref<const std::string&>()).value_or(E{});
}

} // namespace

SQR_DIR ToSQR_DIR(RouteDir side) {
    switch (side) {
    case RouteDir::Left: return SQR_DIR::LEFT;
    case RouteDir::Top: return SQR_DIR::TOP;
    case RouteDir::Right: return SQR_DIR::RIGHT;
    case RouteDir::Bottom: return SQR_DIR::BOTTOM;
    }
    return SQR_DIR::NONE;
}

RouteInfo RouteInfo::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value. Its find returns end(),
    // so all four members become zero.
    const auto record = nlohmann::json::parse(text, nullptr, false);
    const auto index = record.find("WaropIndex");
    return {MemberOrZero<RouteType>(record, "Type"), MemberOrZero<RouteDir>(record, "Dir_In"),
            MemberOrZero<RouteDir>(record, "Dir_Out"),
            index != record.end() && index->is_number_integer() ? index->get<int>() : 0};
}

// The doubled braces are fmt's escape for single ones. A value that is no member is written as an
// empty name.
std::string RouteInfo::ToJson() const {
    return fmt::format("{{\r\n\t\"Type\": \"{}\",\r\n\t\"Dir_In\": \"{}\",\r\n\t\"Dir_Out\": \"{}\",\r\n"
                       "\t\"WaropIndex\": {}\r\n}}",
                       EnumName(Type), EnumName(Dir_In), EnumName(Dir_Out), WaropIndex);
}

bool RouteInfo::IsStraight() const {
    // The sides count clockwise from 0, so opposite ones differ by 2: Left 0 and Right 2, Top 1
    // and Bottom 3. Left and Bottom differ by 3, which is a turn.
    return std::abs(static_cast<int>(Dir_In) - static_cast<int>(Dir_Out)) == 2;
}

} // namespace vessimor
