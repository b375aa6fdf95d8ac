/*
 * Keeps a table of how to build the kinds of pieces, and rules for when a refill may bring the
 * rarer ones. CreateItem() draws on the table; IsCreate() weighs the current stage's limits
 * against the pieces in play and the kind's counter. A yes raises that counter at once through
 * ItemCreateApply(), and IntervalApply() moves the counters on by one move. The two depend on each
 * other: the first marks a kind as made, the second starts its wait afresh.
 */
#include "engine/items/item_manager.h"

#include "core/object_pool.h"
#include "data/data_manager.h"
#include "engine/items/normal_item.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/creatures/chameleon_item.h"
#include "pieces/creatures/fish_item.h"
#include "pieces/creatures/food_item.h"
#include "pieces/creatures/ghost_item.h"
#include "pieces/creatures/jelly_bear_item.h"
#include "pieces/creatures/jelly_mon.h"
#include "pieces/creatures/lizard_item.h"
#include "pieces/obstacles/bottle_cage_panel.h"
#include "pieces/specials/bomb_items.h"
#include "pieces/specials/butterfly_item.h"
#include "pieces/specials/goal_items.h"
#include "pieces/specials/line_items.h"
#include "pieces/specials/mystery_item.h"
#include "pieces/specials/rainbow_item.h"
#include "pieces/specials/time_bomb_item.h"

namespace vessimor {
namespace {

// Pairs a kind with its pool template. The lambda holds the kind by value, since it can run after
// this call has ended. It dereferences the result of FindItemKind(), so a kind listed below needs
// an entry there.
template <class Class>
std::pair<const ItemType, Template> Row(ItemType type) {
    return {type, {"Item_" + std::string(EnumName(type)), [type](Node& node) {
                       node.Add<Class>().Build(*FindItemKind(type));
                   }}};
}

std::map<ItemType, Template> ItemTemplates() {
    return {
        Row<NormalItem>(ItemType::Normal),       Row<ButterFlyItem>(ItemType::Butterfly),
        Row<LineXItem>(ItemType::Line_X),        Row<LineYItem>(ItemType::Line_Y),
        Row<LineCItem>(ItemType::Line_C),        Row<BombItem>(ItemType::Bomb),
        Row<RainbowItem>(ItemType::Rainbow),     Row<BonusCrossItem>(ItemType::BonusCross),
        Row<BonusBombItem>(ItemType::BonusBomb), Row<DonutItem>(ItemType::Donut),
        Row<SpiralItem>(ItemType::Spiral),       Row<JellyBearItem>(ItemType::JellyBear),
        Row<TimeBombItem>(ItemType::TimeBomb),   Row<MysteryItem>(ItemType::Mystery),
        Row<ChameleonItem>(ItemType::Chameleon), Row<JellyMon>(ItemType::JellyMon),
        Row<GhostItem>(ItemType::Ghost),         Row<KeyItem>(ItemType::Key),
        Row<FoodItem>(ItemType::Misson_Food1),   Row<FoodItem>(ItemType::Misson_Food2),
        Row<FoodItem>(ItemType::Misson_Food3),   Row<FoodItem>(ItemType::Misson_Food4),
        Row<FoodItem>(ItemType::Misson_Food5),   Row<FoodItem>(ItemType::Misson_Food6),
        Row<LizardItem>(ItemType::Lizard),       Row<FootItem>(ItemType::Foot),
        Row<FishItem>(ItemType::Fish),
    };
}

// The spawn rule of one kind. Its members point into Stage instead of holding numbers, so one
// constant table serves whichever stage is current.
struct SpawnRule {
    ItemType type;
    SpawnLine Stage::*line;
    int Stage::*minExist;
    int Stage::*maxExist;
    int Stage::*interval;
    int Stage::*spawnCnt;
    bool lineBindsCreators;
    bool comesInBonusTime;
};

// Spiral and Donut alone may come in bonus time. The spawn line holds for creators too with Donut,
// Mystery and Chameleon.
constexpr SpawnRule kSpawnRules[] = {
    {ItemType::Spiral, &Stage::SpiralSpawnLine, &Stage::Spiral_MinExist, &Stage::Spiral_MaxExist,
     &Stage::Spiral_Interval, &Stage::Spiral_SpawnCnt, false, true},
    {ItemType::Donut, &Stage::DonutSpawnLine, &Stage::Donut_MinExist, &Stage::Donut_MaxExist, &Stage::Donut_Interval,
     &Stage::Donut_SpawnCnt, true, true},
    {ItemType::TimeBomb, &Stage::TimeBombSpawnLine, &Stage::TimeBomb_MinExist, &Stage::TimeBomb_MaxExist,
     &Stage::TimeBomb_Interval, &Stage::TimeBomb_SpawnCnt, false, false},
    {ItemType::Mystery, &Stage::MysterySpawnLine, &Stage::Mystery_MinExist, &Stage::Mystery_MaxExist,
     &Stage::Mystery_Interval, &Stage::Mystery_SpawnCnt, true, false},
    {ItemType::Chameleon, &Stage::ChameleonSpawnLine, &Stage::Chameleon_MinExist, &Stage::Chameleon_MaxExist,
     &Stage::Chameleon_Interval, &Stage::Chameleon_SpawnCnt, true, false},
    {ItemType::Key, &Stage::KeySpawnLine, &Stage::Key_MinExist, &Stage::Key_MaxExist, &Stage::Key_Interval,
     &Stage::Key_SpawnCnt, false, false},
    {ItemType::Foot, &Stage::FootSpawnLine, &Stage::Foot_MinExist, &Stage::Foot_MaxExist, &Stage::Foot_Interval,
     &Stage::Foot_SpawnCnt, false, false},
};

} // namespace

ItemManager::ItemManager()
    : m_MysteryData(DataManager::LoadMysteryData().value_or(MysteryData{})),
      m_S_TreeData(DataManager::LoadSTreeData().value_or(S_TreeData{})), List_Item(ItemTemplates()) {
    m_MysteryData.InitTotal();
    m_S_TreeData.InitTotal();
    // Each kind with a rule gets its counter now, because IntervalApply() counts moves only for
    // the entries it finds.
    for (const ItemType type : kSpawnedKinds) {
        m_Counters[type] = {};
    }
}

void ItemManager::Init() {
    JellyMon::ClearSelection();
    // The counters of the other four kinds run on from stage to stage.
    for (const ItemType type : {ItemType::Spiral, ItemType::Donut, ItemType::TimeBomb}) {
        m_Counters[type].interval = 0;
        m_Counters[type].spawnCnt = 0;
    }
}

Item* ItemManager::CreateItem(ItemType type) {
    const auto entry = List_Item.find(type);
    return entry == List_Item.end() ? nullptr
                                    : &Pool().GetObject<Item>(entry->second, *MatchManager::Instance().GameField);
}

void ItemManager::Init_ObjectPool_Item() const {
    if (const auto entry = List_Item.find(ItemType::Normal); entry != List_Item.end()) {
        Pool().Restore_Obj(entry->second);
    }
}

bool ItemManager::IsCreate(ItemType type, const Board& cell, bool istop) {
    const auto* rule = std::ranges::find(kSpawnRules, type, &SpawnRule::type);
    const MatchManager& match = MatchManager::Instance();
    const Stage& stage = match.m_CSD;
    // The test for a missing rule has to come first, as the rest of the condition reads through
    // the pointer.
    if (rule == std::end(kSpawnRules) || ((istop || rule->lineBindsCreators) && !(stage.*rule->line).at(cell.X))) {
        return false;
    }

    const SpawnCounter& counter = m_Counters[type];
    const int inPlay = Item::CountOf(type);
    // Take a minimum of 1, a maximum of 3, an interval of 5 and a count of 2. After five moves, a
    // board with none in play gets one in any case, a board with 1 or 2 gets one while fewer than
    // two have been made, and a board with 3 gets none. Being below the minimum lifts the count,
    // but not the interval.
    const bool isDue = inPlay < stage.*rule->maxExist && counter.interval >= stage.*rule->interval &&
                       (inPlay < stage.*rule->minExist || counter.spawnCnt < stage.*rule->spawnCnt);
    // Keys are held back while the list of bottle panels is empty.
    const bool isOfUse = (rule->comesInBonusTime || match.m_MatchState != MatchState::BonusTime) &&
                         (type != ItemType::Key || !Board::m_ListBottlePanel->empty());
    // A yes changes the counter, so asking twice for one piece could count two.
    if (isDue && isOfUse) {
        ItemCreateApply(type);
    }
    return isDue && isOfUse;
}

void ItemManager::ItemCreateApply(ItemType type) {
    m_Counters[type].created = true;
    ++m_Counters[type].spawnCnt;
}

void ItemManager::IntervalApply() {
    for (auto& [type, counter] : m_Counters) {
        // The wait starts afresh with the next move and not at once, so one refill can bring
        // several pieces, up to the count. The reset comes before the increment and leaves the
        // interval at 1: with a rule of 3, the kind has waited long enough after two more moves.
        if (counter.created) {
            counter = {};
        }
        ++counter.interval;
    }
}

} // namespace vessimor
