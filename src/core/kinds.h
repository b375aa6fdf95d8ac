// What each kind of piece and of cell layer may do, what it scores and how it looks. The rules and the editor both
// read it.
#pragma once

#include "core/enums.h"

#include <string>
#include <string_view>

namespace vessimor {

struct ItemKind {
    ItemType type = ItemType::None;
    std::string_view sprite; // "{}" stands for the colour's name
    int CreateScore = 0;
    int DestoryScore = 0;

    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool Brust = true;
    bool ArountBrust = false;  // a burst beside it bursts it too
    bool HaveNextItem = false; // it turns into something else, so a new special piece prefers another cell

    // Only a piece that can be matched has a colour.
    bool HasColor() const { return Match; }
};

struct PanelKind {
    // What a stage's `defence` means for the kind.
    enum class Defence { Unused, Layers, Color, Shape };

    PanelType type = PanelType::Default_Full;
    PanelSort sort = PanelSort::Default;
    std::string_view sprite; // "{}" stands for the defence
    Defence defence = Defence::Unused;
    int mostDefence = 0; // the highest that has a picture
    int DestoryScore = 0;

    // What the piece in the cell may do.
    bool ItemExist = false;
    bool ItemDrop = false;
    bool ItemMatch = false;
    bool ItemSwitch = false;
    bool ItemBrust = false;

    bool PanelBrust = false;      // it takes hits
    bool PanelDestroy = false;    // it can be got rid of
    bool ArountBrust = false;     // a burst beside it is a hit too
    bool TogetherMission = false; // its cell may hold a floor, and counts for a goal that covers the board
};

// Null for the members of the vocabulary that the game has no piece or layer for.
const ItemKind* FindItemKind(ItemType type);
const PanelKind* FindPanelKind(PanelType type);

constexpr bool IsRealColor(ColorType color) {
    return color >= ColorType::RED && color <= ColorType::ORANGE;
}

constexpr bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

constexpr bool IsFood(MissionKind kind) {
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

constexpr MissionKind FoodGoalOf(ItemType food) {
    return static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + static_cast<int>(food) -
                                    static_cast<int>(ItemType::Misson_Food1));
}

constexpr ItemType FoodOfGoal(MissionKind kind) {
    return static_cast<ItemType>(static_cast<int>(ItemType::Misson_Food1) + static_cast<int>(kind) -
                                 static_cast<int>(MissionKind::StrawberryCake));
}

// The pieces that matches make.
constexpr bool IsSpecial(ItemType type) {
    return type > ItemType::Normal && type < ItemType::CondItem_Last;
}

constexpr bool IsStraightLine(ItemType type) {
    return type == ItemType::Line_X || type == ItemType::Line_Y;
}

constexpr bool IsCake(PanelType type) {
    return type >= PanelType::Cake_A && type <= PanelType::Cake_D;
}

// The creators that make pieces of particular kinds, which Creator_Empty does not.
constexpr bool IsKindCreator(PanelType type) {
    return type >= PanelType::Creator_Key_TimeBomb && type <= PanelType::Creator_Food;
}

// Routes and edge markers lie on a cell without being among its layers.
bool IsSpecialPanel(PanelType type);

// "red" and so on, as sprites are named. What is not one of the six colours is shown in yellow.
std::string_view ColorName(ColorType color);

// Full sprite names; "" where there is nothing to show. A defence beyond the pictures takes the nearest one.
std::string ItemSpriteName(ItemType type, ColorType color);
std::string PanelSpriteName(PanelType type, int defence);

} // namespace vessimor
