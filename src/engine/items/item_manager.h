// Makes pieces, and decides when a refill brings something other than a plain jewel.
#pragma once

#include "data/stage/piece_tables.h"
#include "engine/items/item.h"
#include "engine/published.h"

#include <array>
#include <map>

namespace vessimor {

class ItemManager : public Published<ItemManager> {
public:
    // The kinds that have a spawn rule, in the order a refill asks them.
    static constexpr std::array kSpawnedKinds = {ItemType::Spiral,  ItemType::Donut,     ItemType::TimeBomb,
                                                 ItemType::Mystery, ItemType::Chameleon, ItemType::Key,
                                                 ItemType::Foot};

    ItemManager();

    // At the start of a stage.
    void Init();

    // From the pool, and not yet initialised. Null for a kind that has no class.
    Item* CreateItem(ItemType type);
    // Takes every plain jewel off the board and back into the pool at once.
    void Init_ObjectPool_Item() const;

    // Whether the cell may spawn a piece of that kind now; a yes is counted as a piece made. `istop` is false for a
    // creator, which the spawn lines of most kinds do not bind.
    bool IsCreate(ItemType type, const Board& cell, bool istop);
    void ItemCreateApply(ItemType type);
    // Once for each accepted move.
    void IntervalApply();

    // Without its file a table weighs nothing, and gives plain pieces.
    MysteryData m_MysteryData;
    S_TreeData m_S_TreeData;

private:
    struct SpawnCounter {
        int interval = 0; // moves since the last one that brought a piece
        int spawnCnt = 0; // pieces made since then
        bool created = false;
    };

    std::map<ItemType, Template> List_Item;
    std::map<ItemType, SpawnCounter> m_Counters;
};

} // namespace vessimor
