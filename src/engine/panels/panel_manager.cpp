#include "engine/panels/panel_manager.h"

#include "core/object_pool.h"
#include "engine/match_services.h"
#include "engine/panels/plain_panels.h"

namespace vessimor {
namespace {

template <class Class>
std::pair<const PanelType, Template> Row(PanelType type) {
    return {type, {"Panel_" + std::string(EnumName(type)), [type](Node& node) {
                       node.Add<Class>().Build(*FindPanelKind(type));
                   }}};
}

std::map<PanelType, Template> PanelTemplates() {
    return {
        Row<DefaultPanel>(PanelType::Default_Full),
        Row<Panel>(PanelType::Default_Empty),
        Row<Panel>(PanelType::Fixed_Block),
        Row<Panel>(PanelType::JellyBearStart),
        Row<Panel>(PanelType::Creator_Empty),
        Row<CreatorPanel>(PanelType::Creator_Food),
        Row<CreatorPanel>(PanelType::Creator_Sprial),
        Row<CreatorPanel>(PanelType::Creator_TimeBomb),
        Row<CreatorPanel>(PanelType::Creator_Food_Sprial),
        Row<CreatorPanel>(PanelType::Creator_Food_TimeBomb),
        Row<CreatorPanel>(PanelType::Creator_Sprial_TimeBomb),
        Row<CreatorPanel>(PanelType::Creator_Key),
        Row<CreatorPanel>(PanelType::Creator_Key_Food),
        Row<CreatorPanel>(PanelType::Creator_Key_TimeBomb),
    };
}

} // namespace

PanelManager::PanelManager() : List_Panel(PanelTemplates()) {}

Panel* PanelManager::CreatePanel(PanelType type, Node& parent) {
    const auto entry = List_Panel.find(type);
    return entry == List_Panel.end() ? nullptr : &Pool().GetObject<Panel>(entry->second, parent);
}

} // namespace vessimor
