/*
 * Builds the answer to a command and decides when the game is at rest. DescribeGame gathers
 * buttons, texts, screens and match into one ordered object, so its keys keep the order in which
 * they are added here.
 */
#include "harness/report.h"

#include "harness/match_report.h"
#include "harness/pointer.h"
#include "harness/shell_report.h"
#include "platform/log.h"
#include "scene/world.h"

#include <nlohmann/json.hpp>

namespace vessimor {

using Json = nlohmann::ordered_json;

// Not while a screen is veiled for its pictures, when a press would be dropped.
bool IsWaitingForPlayer() {
    return AreScreensAtRest() && !World::Current().IsVeiled();
}

std::string DescribeGame(const std::optional<std::string>& error) {
    Json buttons = Json::array();
    for (const ReachableButton& button : ReachableButtons()) {
        buttons.push_back(button.name);
    }
    const Json texts = VisibleTexts();
    Json answer{
        {"ok", !error},           {"error", error ? Json(*error) : Json()},
        {"faults", FaultCount()}, {"scene", World::Current().SceneName()},
        {"buttons", buttons},     {"texts", texts},
    };
    DescribeScreens(answer);
    answer["match"] = DescribeMatch();
    // The indent of -1 keeps everything on one line. Invalid UTF-8 is replaced, where the default
    // handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vessimor
