/*
 * Two constant tables describe the pieces and the cell layers, and the lookups below search them
 * by type. Rows are written as short sets of bits, which Piece and Row unfold into the named
 * booleans of ItemKind and PanelKind while compiling. The sprite functions find a row, choose a
 * colour or a number for its pattern and leave the final name to BoardSprite.
 */
#include "core/kinds.h"

#include "platform/strings.h"

#include <algorithm>
#include <array>

namespace vessimor {
namespace {

using enum PanelKind::Defence;

// How a kind of piece differs from a plain jewel.
enum Trait : unsigned {
    // Clears Match, and with it HasColor, though a sprite pattern may still take a colour, as the
    // bonus pieces' do.
    kColorless = 1U << 0U,
    // Stops both swapping and falling.
    kAnchored = 1U << 1U,
    kUnbreakable = 1U << 2U,
    kFragile = 1U << 3U,
    kOpens = 1U << 4U,
};

// Starts from a plain jewel, and each trait changes what differs. A Donut, colourless and fragile,
// loses Match and gains ArountBrust, but can still be swapped, fall and burst.
constexpr ItemKind Piece(ItemType type, std::string_view sprite, int createScore, int burstScore, unsigned traits = 0) {
    const auto has = [traits](Trait trait) { return (traits & trait) != 0; };
    return {.type = type,
            .sprite = sprite,
            .CreateScore = createScore,
            .DestoryScore = burstScore,
            .Match = !has(kColorless),
            .Switch = !has(kAnchored),
            .Drop = !has(kAnchored),
            .Brust = !has(kUnbreakable),
            .ArountBrust = has(kFragile),
            .HaveNextItem = has(kOpens)};
}

// A type without a row, such as Pearl or Move, is looked up as null. The search stops at the first
// match, so each type should have one row.
constexpr ItemKind kItemKinds[] = {
    Piece(ItemType::Normal, "jewel_{}", 0, 20),
    Piece(ItemType::Butterfly, "butterfly_{}", 80, 40),
    Piece(ItemType::Line_X, "line_x_{}", 100, 60),
    Piece(ItemType::Line_Y, "line_y_{}", 100, 60),
    Piece(ItemType::Line_C, "line_c_{}", 150, 80),
    Piece(ItemType::Bomb, "bomb_{}", 150, 80),
    Piece(ItemType::Rainbow, "rainbow", 250, 150, kColorless),
    Piece(ItemType::Donut, "donut", 0, 60, kColorless | kFragile),
    Piece(ItemType::Spiral, "spiral", 0, 60, kColorless | kFragile),
    Piece(ItemType::JellyBear, "bear_{}_idle", 0, 200),
    Piece(ItemType::TimeBomb, "time_bomb_{}", 0, 150),
    Piece(ItemType::Mystery, "mystery_{}", 0, 40, kOpens),
    Piece(ItemType::Chameleon, "chameleon_{}_idle", 0, 40),
    Piece(ItemType::JellyMon, "monster_{}_idle", 0, 0, kUnbreakable),
    Piece(ItemType::Ghost, "ghost_idle", 0, 150, kColorless),
    Piece(ItemType::Key, "key_{}", 0, 60),
    Piece(ItemType::BonusCross, "bonus_cross_{}", 100, 60, kColorless),
    Piece(ItemType::BonusBomb, "bonus_bomb_{}", 100, 60, kColorless),
    Piece(ItemType::Misson_Food1, "food_1", 0, 500, kColorless | kUnbreakable),
    Piece(ItemType::Misson_Food2, "food_2", 0, 500, kColorless | kUnbreakable),
    Piece(ItemType::Misson_Food3, "food_3", 0, 500, kColorless | kUnbreakable),
    Piece(ItemType::Misson_Food4, "food_4", 0, 500, kColorless | kUnbreakable),
    Piece(ItemType::Misson_Food5, "food_5", 0, 500, kColorless | kUnbreakable),
    Piece(ItemType::Misson_Food6, "food_6", 0, 500, kColorless | kUnbreakable),
    Piece(ItemType::Lizard, "lizard_idle", 0, 1000, kColorless | kAnchored | kUnbreakable),
    Piece(ItemType::Foot, "foot_{}", 0, 40),
    Piece(ItemType::Fish, "fish_idle", 0, 300, kColorless | kAnchored | kFragile),
};

// The flags that kinds of layer are put together from.
enum Flag : unsigned {
    // The first five flags are about the piece in the cell, the other four about the layer itself.
    kStands = 1U << 0U,
    kFalls = 1U << 1U,
    kMatches = 1U << 2U,
    kSwaps = 1U << 3U,
    kBursts = 1U << 4U,
    // Being hit and being removable are separate: Jam, Ring, Stele and Bottle_Cage have kGoes
    // without kHit, while the JewelTree parts have kHit without kGoes.
    kHit = 1U << 5U,
    kGoes = 1U << 6U,
    kHitFromBeside = 1U << 7U,
    kShares = 1U << 8U,
};

// No flag at all: the cell holds no piece, and the layer neither takes hits nor goes away.
constexpr unsigned kWall = 0;
constexpr unsigned kPieceIsFree = kStands | kFalls | kMatches | kSwaps | kBursts;
constexpr unsigned kMarker = kPieceIsFree | kShares;
constexpr unsigned kFloor = kMarker | kHit | kGoes;
// Has none of the piece flags, so the cell holds no piece while the block stands.
constexpr unsigned kBlock = kHit | kGoes | kHitFromBeside | kShares;
// The piece stays in its cell but cannot fall, match, swap or burst. Single cages add to this:
// Ice_Cage lets its piece match, and Lolly_Cage takes hits from beside.
constexpr unsigned kCage = kStands | kGoes | kShares;

// The defaults suit a layer without score or defence. A row with a defence other than Unused
// should also give mostDefence, which PanelSpriteName uses as the upper limit for numbered
// pictures.
constexpr PanelKind Row(PanelType type, PanelSort sort, std::string_view sprite, unsigned flags, int score = 0,
                        PanelKind::Defence defence = Unused, int mostDefence = 0) {
    const auto has = [flags](Flag flag) { return (flags & flag) != 0; };
    return {.type = type,
            .sort = sort,
            .sprite = sprite,
            .defence = defence,
            .mostDefence = mostDefence,
            .DestoryScore = score,
            .ItemExist = has(kStands),
            .ItemDrop = has(kFalls),
            .ItemMatch = has(kMatches),
            .ItemSwitch = has(kSwaps),
            .ItemBrust = has(kBursts),
            .PanelBrust = has(kHit),
            .PanelDestroy = has(kGoes),
            .ArountBrust = has(kHitFromBeside),
            .TogetherMission = has(kShares)};
}

// Grouped by slot. The slot matters beyond drawing: IsSpecialPanel counts whatever is in Top as a
// marker, so a new row there changes its answer.
constexpr PanelKind kPanelKinds[] = {
    Row(PanelType::Default_Full, PanelSort::Default, "tile_light", kMarker),
    Row(PanelType::Default_Empty, PanelSort::Default, "", kWall),
    Row(PanelType::Creator_Empty, PanelSort::Default, "creator_empty", kWall),

    Row(PanelType::Stele, PanelSort::Bottom, "stele_{}", kMarker | kGoes, 500, Shape, 5),

    Row(PanelType::Stele_Hide, PanelSort::Floor, "stele_cover_{}", kFloor, 40, Layers, 3),
    Row(PanelType::Wafer_floor, PanelSort::Floor, "wafer_{}", kFloor, 50, Layers, 3),
    Row(PanelType::Jam, PanelSort::Floor, "jam_8", kMarker | kGoes),
    Row(PanelType::LizardLoad, PanelSort::Floor, "road_straight", kMarker),

    Row(PanelType::Fixed_Block, PanelSort::Under, "fixed_block", kWall),
    Row(PanelType::Bread_Block, PanelSort::Under, "bread_{}", kBlock, 40, Layers, 5),
    Row(PanelType::IceCream_Creator, PanelSort::Under, "ice_cream_creator", kWall),
    Row(PanelType::IceCream_Block, PanelSort::Under, "ice_cream_{}", kBlock, 40, Layers, 3),
    Row(PanelType::ConveyerBelt, PanelSort::Under, "belt_straight", kMarker),
    Row(PanelType::Cake_A, PanelSort::Under, "cake_a_{}", kBlock, 60, Layers, 3),
    Row(PanelType::Cake_B, PanelSort::Under, "cake_b_{}", kBlock, 60, Layers, 3),
    Row(PanelType::Cake_C, PanelSort::Under, "cake_c_{}", kBlock, 60, Layers, 3),
    Row(PanelType::Cake_D, PanelSort::Under, "cake_d_{}", kBlock, 60, Layers, 3),
    Row(PanelType::Cracker, PanelSort::Under, "cracker_{}", kBlock, 80, Color, 7),
    Row(PanelType::S_Tree, PanelSort::Under, "tree_{}", kBlock, 40, Layers, 5),
    Row(PanelType::MagicColor, PanelSort::Under, "magic_colour", kPieceIsFree),
    Row(PanelType::Ring, PanelSort::Under, "ring_{}", kGoes | kShares, 100, Color, 7),
    Row(PanelType::JewelTree_A, PanelSort::Under, "jewel_tree", kHit | kHitFromBeside),
    Row(PanelType::JewelTree_B, PanelSort::Under, "", kHit | kHitFromBeside),
    Row(PanelType::JewelTree_C, PanelSort::Under, "", kHit | kHitFromBeside),
    Row(PanelType::JewelTree_D, PanelSort::Under, "", kHit | kHitFromBeside),
    Row(PanelType::Crow, PanelSort::Under, "bush_back", kBlock, 150),
    Row(PanelType::FishCage, PanelSort::Under, "fish_cage_{}", kBlock | kBursts, 40, Layers, 3),

    Row(PanelType::Ice_Cage, PanelSort::Upper, "ice_cage_{}", kCage | kHit | kMatches, 40, Layers, 3),
    Row(PanelType::Lolly_Cage, PanelSort::Upper, "lolly_cage_{}", kCage | kHit | kHitFromBeside, 40, Layers, 3),
    Row(PanelType::Bottle_Cage, PanelSort::Upper, "bottle_cage_{}", kCage, 100, Layers, 6),
    Row(PanelType::Creator_Food, PanelSort::Upper, "creator_food", kWall),
    Row(PanelType::Creator_Sprial, PanelSort::Upper, "creator_spiral", kWall),
    Row(PanelType::Creator_TimeBomb, PanelSort::Upper, "creator_time_bomb", kWall),
    Row(PanelType::Creator_Food_Sprial, PanelSort::Upper, "creator_food_spiral", kWall),
    Row(PanelType::Creator_Food_TimeBomb, PanelSort::Upper, "creator_food_time_bomb", kWall),
    Row(PanelType::Creator_Sprial_TimeBomb, PanelSort::Upper, "creator_spiral_time_bomb", kWall),
    Row(PanelType::Creator_Key, PanelSort::Upper, "creator_key", kWall),
    Row(PanelType::Creator_Key_Food, PanelSort::Upper, "creator_key_food", kWall),
    Row(PanelType::Creator_Key_TimeBomb, PanelSort::Upper, "creator_key_time_bomb", kWall),

    Row(PanelType::Warp_In, PanelSort::Top, "warp_in", kMarker),
    Row(PanelType::Warp_Out, PanelSort::Top, "warp_out", kMarker),
    Row(PanelType::FoodArrive, PanelSort::Top, "food_exit", kMarker),
    Row(PanelType::JellyBearStart, PanelSort::Top, "bear_start", kMarker),
    Row(PanelType::LizardArrive, PanelSort::Top, "lizard_exit", kMarker),
};

// "jewel_{}" with "red" gives "board/jewel_red"; a pattern without braces ignores the variant. An
// empty pattern stays empty instead of becoming a bare "board/", so callers can tell that there is
// nothing to draw.
std::string BoardSprite(std::string_view pattern, std::string_view variant) {
    return pattern.empty() ? std::string() : "board/" + ReplaceAll(pattern, "{}", variant);
}

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and is not to be
// freed.
const ItemKind* FindItemKind(ItemType type) {
    const auto* kind = std::ranges::find(kItemKinds, type, &ItemKind::type);
    return kind == std::end(kItemKinds) ? nullptr : kind;
}

// Null for types without a row, such as Flower, Tonedo and Wax, so test the result before use.
const PanelKind* FindPanelKind(PanelType type) {
    const auto* kind = std::ranges::find(kPanelKinds, type, &PanelKind::type);
    return kind == std::end(kPanelKinds) ? nullptr : kind;
}

// The belt and the lizard's road share the Under and Floor slots with ordinary layers, so they are
// named here; the other markers are known by the Top slot. A type without a row gives false.
bool IsSpecialPanel(PanelType type) {
    const PanelKind* kind = FindPanelKind(type);
    return type == PanelType::ConveyerBelt || type == PanelType::LizardLoad ||
           (kind != nullptr && kind->sort == PanelSort::Top);
}

std::string_view ColorName(ColorType color) {
    constexpr std::array<std::string_view, 6> kNames = {"red", "yellow", "green", "blue", "purple", "orange"};
    // RED is 1 and ORANGE 6, hence the minus one. Without the fallback to yellow, None would index
    // -1 and Rnd 6, both outside the array.
    return kNames[static_cast<int>(IsRealColor(color) ? color : ColorType::YELLOW) - 1];
}

// A red Bomb gives "board/bomb_red". Rainbow has no braces in its pattern, so its name is the same
// for every colour.
std::string ItemSpriteName(ItemType type, ColorType color) {
    const ItemKind* kind = FindItemKind(type);
    return kind == nullptr ? std::string() : BoardSprite(kind->sprite, ColorName(color));
}

std::string PanelSpriteName(PanelType type, int defence) {
    const PanelKind* kind = FindPanelKind(type);
    if (kind == nullptr) {
        return {};
    }
    if (kind->defence != Color) {
        // Bread_Block has five pictures, so a defence of 7 shows "bread_5" and 0 shows "bread_1".
        // The lower limit is applied last because mostDefence is 0 for Unused kinds, where
        // std::clamp would get its limits the wrong way round. Those patterns have no braces, so
        // the resulting 1 is dropped.
        return BoardSprite(kind->sprite, std::to_string(std::max(1, std::min(defence, kind->mostDefence))));
    }
    const auto color = static_cast<ColorType>(defence);
    // Here the defence is a colour's number: 3 on a Cracker gives "cracker_green". With 7, which
    // is Rnd, a Cracker shows its "random" picture, while a Ring falls back to yellow through
    // ColorName.
    return BoardSprite(kind->sprite, type == PanelType::Cracker && !IsRealColor(color) ? "random" : ColorName(color));
}

} // namespace vessimor
