#include "harness/report.h"

#include "harness/pointer.h"
#include "platform/log.h"
#include "scene/world.h"

#include <nlohmann/json.hpp>

namespace vessimor {

using Json = nlohmann::ordered_json;

bool IsWaitingForPlayer() {
    return !World::Current().SceneName().empty();
}

std::string DescribeGame(const std::optional<std::string>& error) {
    Json buttons = Json::array();
    for (const ReachableButton& button : ReachableButtons()) {
        buttons.push_back(button.name);
    }
    const Json texts = VisibleTexts();
    const Json answer{
        {"ok", !error},           {"error", error ? Json(*error) : Json()},
        {"faults", FaultCount()}, {"scene", World::Current().SceneName()},
        {"buttons", buttons},     {"texts", texts},
    };
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vessimor
