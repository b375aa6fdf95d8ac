/*
 * Fetches texts by id: TextOf reads the table at once, while the others wrap that call in a lambda
 * that holds just the id or stage and any argument, so no finished string is kept.
 */
#include "shell/localized.h"

#include "data/tables/table_data_manager.h"
#include "platform/strings.h"

#include <fmt/core.h>

namespace vessimor {

std::string TextOf(int id) {
    return TableDataManager::Instance().GetLocalizeText(id);
}

std::string TextOf(int id, const std::string& argument) {
    return ReplaceAll(TextOf(id), "{0}", argument);
}

LabelText Localized(int id) {
    return LabelText([id] { return TextOf(id); });
}

LabelText Localized(int id, std::string argument) {
    return LabelText([id, argument = std::move(argument)] { return TextOf(id, argument); });
}

LabelText StageTitle(int stage) {
    return LabelText([stage] { return fmt::format("{} {}", TextOf(kStageText), stage); });
}

} // namespace vessimor
