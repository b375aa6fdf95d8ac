/*
 * Feeds labels from the text table and chooses the font resource for the current language. A label
 * receives a callback instead of a finished string, so its text can follow the language.
 */
#include "data/tables/localization.h"

#include "data/tables/table_data_manager.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/strings.h"

namespace vessimor {

void TextLocalization::Refresh() {
    if (!Text) {
        Text = GetNode().Get<UILabel>();
    }
    // The id is copied into the callback, so a changed TextIndex shows only after another
    // Refresh().
    Text->SetText(
        LabelText(LabelText::Source([id = TextIndex] { return TableDataManager::Instance().GetLocalizeText(id); })));
}

void FontManager::FontSetting() {
    using enum TableDataManager::Language;
    const TableDataManager::Language language = TableDataManager::Instance().currentLanguage;
    // Japanese and both Chinese languages share one font resource, and the other nine languages
    // share the second.
    const bool usesHan = language == JA || language == ZH_TW || language == ZH_CN;
    const char* resource = usesHan ? "Font/JandaManateeSolid" : "Font/BMDOHYEON_ttf";
    const std::optional<std::string> families = CurrentFiles().ReadResource(resource);
    if (!families) {
        ReportFault("there is no font resource {}", resource);
        return;
    }
    // The text layer wants a standard language tag, which the table's code for Spanish is not.
    SetTextFont(Trim(*families), language == SP ? "es" : ReplaceAll(TableDataManager::CodeOf(language), "_", "-"));
}

} // namespace vessimor
