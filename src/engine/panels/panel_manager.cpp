/*
 * Makes the layers of cells by type. A table pairs each supported PanelType with a template that
 * knows which class to add to a node and which kind to build it with. CreatePanel looks the type
 * up and lets the pool supply an object for that template, so adding a new layer means adding a
 * row here as well as its kind.
 */
#include "engine/panels/panel_manager.h"

#include "core/object_pool.h"
#include "engine/match_services.h"
#include "engine/panels/plain_panels.h"
#include "pieces/creatures/food_item.h"
#include "pieces/obstacles/bottle_cage_panel.h"
#include "pieces/obstacles/cake_panel.h"
#include "pieces/obstacles/color_panels.h"
#include "pieces/obstacles/crow_panel.h"
#include "pieces/obstacles/jam_panel.h"
#include "pieces/obstacles/jewel_tree_panel.h"
#include "pieces/obstacles/layered_panels.h"
#include "pieces/obstacles/stele_panel.h"
#include "pieces/routes/conveyer_belt_panel.h"
#include "pieces/routes/lizard_road.h"
#include "pieces/routes/warp_panel.h"

namespace vessimor {
namespace {

// Makes one table entry: Row<Panel>(PanelType::Fixed_Block) is named "Panel_Fixed_Block". The
// lambda captures the type by value, because it is kept in the template and runs after this
// function has returned. The result of FindPanelKind is dereferenced unchecked, so each type
// listed below must have a kind.
template <class Class>
std::pair<const PanelType, Template> Row(PanelType type) {
    return {type, {"Panel_" + std::string(EnumName(type)), [type](Node& node) {
                       node.Add<Class>().Build(*FindPanelKind(type));
                   }}};
}

// Several types may share a class and then differ only in the kind given to Build. Keys must be
// unique: a map built from a list keeps one entry per key, so a repeated type would lose a row
// without notice. JewelTree_B, C and D have no row, so CreatePanel returns null for them.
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
        Row<IceCagePanel>(PanelType::Ice_Cage),
        Row<LollyCagePanel>(PanelType::Lolly_Cage),
        Row<BottleCagePanel>(PanelType::Bottle_Cage),
        Row<WaferPanel>(PanelType::Wafer_floor),
        Row<JamPanel>(PanelType::Jam),
        Row<BreadPanel>(PanelType::Bread_Block),
        Row<CrackerPanel>(PanelType::Cracker),
        Row<S_TreePanel>(PanelType::S_Tree),
        Row<IceCreamPanel>(PanelType::IceCream_Block),
        Row<Panel>(PanelType::IceCream_Creator),
        Row<FishCagePanel>(PanelType::FishCage),
        Row<CrowPanel>(PanelType::Crow),
        Row<CakePanel>(PanelType::Cake_A),
        Row<CakePanel>(PanelType::Cake_B),
        Row<CakePanel>(PanelType::Cake_C),
        Row<CakePanel>(PanelType::Cake_D),
        Row<JewelTreePanel>(PanelType::JewelTree_A),
        Row<StelePanel>(PanelType::Stele),
        Row<SteleHidePanel>(PanelType::Stele_Hide),
        Row<RingPanel>(PanelType::Ring),
        Row<MagicColorPanel>(PanelType::MagicColor),
        Row<ConveyerBeltPanel>(PanelType::ConveyerBelt),
        Row<LizardLoadPanel>(PanelType::LizardLoad),
        Row<LizardArrivePanel>(PanelType::LizardArrive),
        Row<FoodArvPanel>(PanelType::FoodArrive),
        Row<WarpPanel>(PanelType::Warp_In),
        Row<WarpPanel>(PanelType::Warp_Out),
    };
}

} // namespace

PanelManager::PanelManager() : List_Panel(PanelTemplates()) {}

Panel* PanelManager::CreatePanel(PanelType type, Node& parent) {
    // Uses find and not [], which would add an empty template for an unknown type. A null result
    // means that the type has no row, and the caller has to allow for it. Otherwise the object
    // comes from the pool, so the pointer is not the caller's to delete.
    const auto entry = List_Panel.find(type);
    return entry == List_Panel.end() ? nullptr : &Pool().GetObject<Panel>(entry->second, parent);
}

} // namespace vessimor
