/*
 * Opens a mystery box in two separate calls: Brust shows the burst, and MysteryChange puts the
 * contents in the cell. The draw yields a MysteryItemType, which is the index of a row in
 * kOutcomes. That row names the piece, the layer and the number of layers to make.
 */
#include "pieces/specials/mystery_item.h"

#include "engine/items/item_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"

namespace vessimor {
namespace {

// Stands for a line piece of either direction.
constexpr ItemType kEitherLine = ItemType::Line_Y;

// With layers at 0 no panel is made, so the default layer is only a filler.
struct Outcome {
    ItemType piece = ItemType::None;
    PanelType layer = PanelType::Default_Full;
    int layers = 0;
};

// By MysteryItemType.
constexpr auto kOutcomes = std::to_array<Outcome>({
    {ItemType::Normal},
    {kEitherLine},
    {ItemType::Bomb},
    {ItemType::Line_X},
    {ItemType::Rainbow},
    {ItemType::Normal, PanelType::Ice_Cage, 1},
    {kEitherLine, PanelType::Ice_Cage, 1},
    {ItemType::Bomb, PanelType::Ice_Cage, 1},
    {ItemType::Line_X, PanelType::Ice_Cage, 1},
    {ItemType::Rainbow, PanelType::Ice_Cage, 1},
    {ItemType::None, PanelType::Bread_Block, 1},
    {ItemType::None, PanelType::Bread_Block, 2},
    {ItemType::None, PanelType::Bread_Block, 3},
    {ItemType::None, PanelType::Bread_Block, 4},
    {ItemType::None, PanelType::Bread_Block, 5},
    {ItemType::None, PanelType::IceCream_Block, 1},
    {ItemType::JellyBear},
    {ItemType::Spiral},
    {ItemType::TimeBomb},
    {ItemType::Normal, PanelType::Lolly_Cage, 1},
    {ItemType::Chameleon},
});
// A new MysteryItemType needs a row at its own position. This catches a missing row, but not two
// rows in the wrong order.
static_assert(kOutcomes.size() == static_cast<std::size_t>(MysteryItemType::Last));

} // namespace

void MysteryItem::Brust(Action Complete, ItemType /*type*/) {
    // The effect counts colours from 0, so ColorType 1 is passed as 0.
    if (m_BrustEffect) {
        Effects().MysteryEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    }
    PlaySound("mystery_open");
    Complete();
}

void MysteryItem::MysteryChange(Board& cell) {
    const MysterySettingType row = MatchManager::Instance().m_CSD.Mystery_SettingType;
    const bool isOnBelt = cell.GetSpecialPanel(PanelType::ConveyerBelt) != nullptr;
    const MysteryItemType drawn = ItemManager::Instance().m_MysteryData.Draw(row, isOnBelt, RulesRandom());
    const Outcome& outcome = kOutcomes.at(static_cast<std::size_t>(drawn));

    // Read before ItemDestroy, as the box is gone from the cell afterwards.
    const ColorType color = cell.m_Item->m_Color;
    cell.ItemDestroy();
    // Only rows with kEitherLine draw a direction; a Line_X row stays Line_X. A row of three
    // Bread_Block layers passes None here and adds the block below.
    cell.GenItem(outcome.piece == kEitherLine ? PickOne(std::array{ItemType::Line_Y, ItemType::Line_X}) : outcome.piece,
                 color);
    if (outcome.layers > 0) {
        cell.GenPanel({outcome.layer, outcome.layers});
    }
    // The new piece may complete a match where it stands.
    cell.m_MatchingCheck = true;
}

} // namespace vessimor
