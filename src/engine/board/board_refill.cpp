/*
 * Refills empty cells by pulling pieces along the feeds, from the cell that asks back towards the
 * source. GravityDropItemRow guards a cell and Refill does the work: the cell takes its feeder's
 * piece or a new one, then asks the feeder to refill in turn, so one call can move a whole line.
 * Sideways moves come last, when the line brings nothing. A piece belongs to its new cell from the
 * start of its fall, and m_DropAnim stays set until it arrives.
 */
#include "engine/board/board.h"

#include "engine/goals/mission_manager.h"
#include "engine/items/item_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"

namespace vessimor {
namespace {

// No honest way across the board is this long, so a piece that has fallen so often is going round in a circle.
constexpr int kMostFalls = 2 * kCellCount;
constexpr float kWarpSetBack = 0.02F;
constexpr NewItem kFallingIn{.falling = true};
constexpr std::array kFedOrder = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::LEFT};

// Stands for whichever food the goals call for.
constexpr ItemType kFood = ItemType::Misson_Food1;

struct Creator {
    PanelType type;
    std::array<ItemType, 2> wishes; // in order; it makes a plain piece when neither is allowed
};

constexpr Creator kCreators[] = {
    {PanelType::Creator_Food, {kFood, ItemType::None}},
    {PanelType::Creator_Sprial, {ItemType::Spiral, ItemType::None}},
    {PanelType::Creator_TimeBomb, {ItemType::TimeBomb, ItemType::None}},
    {PanelType::Creator_Food_Sprial, {kFood, ItemType::Spiral}},
    {PanelType::Creator_Food_TimeBomb, {kFood, ItemType::TimeBomb}},
    {PanelType::Creator_Sprial_TimeBomb, {ItemType::Spiral, ItemType::TimeBomb}},
    {PanelType::Creator_Key, {ItemType::Key, ItemType::None}},
    {PanelType::Creator_Key_Food, {ItemType::Key, kFood}},
    {PanelType::Creator_Key_TimeBomb, {ItemType::Key, ItemType::TimeBomb}},
};

void ShakeMarker(const Board& cell, PanelType type) {
    if (Panel* marker = cell.GetSpecialPanel(type)) {
        marker->AddAction();
    }
}

} // namespace

Cells Board::Drops() const {
    Cells feeders;
    for (const DROP_DIR side : PossibleDrop_Dirs) {
        feeders.emplace_back(Neighbour(side));
    }
    return feeders;
}

bool Board::isCreator() const {
    return IsCreatorEmpty() ||
           std::ranges::any_of(kCreators, [this](const Creator& creator) { return isExitPanel(creator.type); });
}

// Feeds are stored in the cell that receives, so the other cell's list is searched. Any possible
// feed counts, not just the one chosen now.
bool Board::Feeds(const Board& cell) const {
    return std::ranges::any_of(cell.PossibleDrop_Dirs, [&](DROP_DIR side) { return cell.Neighbour(side) == this; });
}

Cells Board::DropReference() const {
    Cells fed = IsPanelFixed() ? Cells{} : GravityReference();
    std::erase_if(fed, [](const Ref<Board>& cell) { return cell->IsPanelFixed(); });
    return fed;
}

Cells Board::GravityReference() const {
    Cells fed;
    for (const SQR_DIR dir : kFedOrder) {
        if (Board* cell = Neighbour(dir); cell != nullptr && Feeds(*cell) && !cell->IsCreatorEmpty()) {
            fed.emplace_back(cell);
        }
    }
    return fed;
}

Vec3 Board::GetDropVector() const {
    // Indexed by Drop_Dir, as are the tables in DropRotation and SideFeeders, so the three must
    // keep the same order. The vector points to the feeder: index 2 is a feed from the left, (-1,
    // 0, 0).
    constexpr std::array<Vec3, 4> kByFeed = {{{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}}};
    return kByFeed.at(static_cast<int>(Drop_Dir()));
}

float Board::DropRotation() const {
    constexpr std::array<float, 4> kByFeed = {0, 180, 90, -90};
    return kByFeed.at(static_cast<int>(Drop_Dir()));
}

Board* Board::GetDropBoard() const {
    if (m_IsWarpOutBoard) {
        return m_WarpInBoard.Get();
    }
    Board* cell = Drop();
    // Gaps are passed over to find the cell that really feeds. A run of gaps up to the edge ends
    // in null, and Refill then tries to spawn a piece; the step limit ends a ring of gaps.
    for (int steps = 0; cell != nullptr && cell->IsGap() && steps < kCellCount; ++steps) {
        Board* next = cell->Drop();
        if (next != nullptr && next->HasManyFeeds()) {
            break;
        }
        cell = next;
    }
    return cell;
}

bool Board::HasSpentItsFalls() const {
    // Needs a piece in the cell. On a board with two warps, a piece that has passed two stays in
    // the next entry it reaches.
    return (m_IsWarpInBoard && m_Item->m_WarpPassCount >= *m_WarpCount) || m_Item->m_FallCount >= kMostFalls;
}

bool Board::IsNowItemDrop() const {
    return IsItemSettled() && IsItemDrop() && IsPanelItemDrop() && !HasSpentItsFalls();
}

// Asks whether pieces can pass through, so an empty cell may qualify and, unlike in IsNowItemDrop,
// a piece need not have settled.
bool Board::IsCondItemDrop() const {
    return IsPanelItemExist() && IsPanelItemDrop() && (!m_Item || (IsItemDrop() && !HasSpentItsFalls()));
}

void Board::ChangeDropDir() {
    if (!HasManyFeeds()) {
        return;
    }
    const int sides = static_cast<int>(PossibleDrop_Dirs.size());
    SeleteDropIndex = RulesRandom().Range(0, sides);
    // The drawn feed is kept if it has no cell or has a piece ready. Otherwise the last ready one
    // is taken: with 0 and 2 ready, 2 is chosen. If none is ready the draw stands.
    if (Drop() == nullptr || Drop()->IsNowItemDrop()) {
        return;
    }
    for (int i = 0; i < sides; ++i) {
        if (const Board* feeder = Neighbour(PossibleDrop_Dirs[i]); feeder != nullptr && feeder->IsNowItemDrop()) {
            SeleteDropIndex = i;
        }
    }
}

bool Board::GravityDropItemRow(const Board* pb) {
    // The entry of a warp is refilled only from the line of its exit.
    if (m_Refilling || IsPanelFixed() || (m_IsWarpInBoard && m_WarpOutBoard != pb) ||
        (HasManyFeeds() && !IsNowItemEmpty())) {
        return false;
    }
    ChangeDropDir();
    // Stops the call from coming round again where feeds form a ring.
    m_Refilling = true;
    const bool delivers = Refill();
    m_Refilling = false;
    return delivers && IsCondItemDrop();
}

bool Board::Refill() {
    Board* feeder = GetDropBoard();
    // A cell with several feeds is the end of a line of its own.
    const bool lineGoesOn = feeder != nullptr && !feeder->HasManyFeeds();
    if (!IsNowItemEmpty()) {
        if (lineGoesOn) {
            feeder->GravityDropItemRow(this);
        }
        return true;
    }
    if (feeder == nullptr) {
        return TopSpawnItem();
    }
    // A creator comes before the feeder's own piece. The feeder gives its piece away before it is
    // asked to refill, which lets the whole line move in one call.
    if (!CreatorSpawnItem(*feeder) && feeder->IsNowItemDrop()) {
        ItemDrop(*feeder, false);
    }
    if (!lineGoesOn) {
        return IsItemExist();
    }
    // The order matters: the feeder's line is refilled first, and the side is tried only if that
    // line can deliver nothing and this cell is still empty.
    return feeder->GravityDropItemRow(this) || IsItemExist() || RefillFromTheSide();
}

bool Board::RefillFromTheSide() {
    if (Board* source = SideDrop()) {
        // The piece beside is taken only when it can go no further on its own way; until then this
        // cell stays empty.
        if (source->CheckLastDrop()) {
            ItemDrop(*source, true);
        }
        return IsItemExist();
    }
    const auto isCreator = [](const Board* cell) { return cell != nullptr && cell->IsCreatorEmpty(); };
    return Drop() != nullptr && Drop()->IsGap() && !m_IsWarpInBoard && std::ranges::any_of(SideFeeders(), isCreator) &&
           TopSpawnItem();
}

// The cells left and right of the feeder.
std::array<Board*, 2> Board::SideFeeders() const {
    // Left is meant as seen when facing the feed, so for a feed from the bottom it is the cell on
    // the right.
    constexpr std::array kLeftByFeed = {SQR_DIR::LEFT, SQR_DIR::RIGHT, SQR_DIR::BOTTOM, SQR_DIR::TOP};
    const Board* feeder = Drop();
    if (feeder == nullptr) {
        return {};
    }
    const SQR_DIR left = kLeftByFeed.at(static_cast<int>(Drop_Dir()));
    return {feeder->Neighbour(left), feeder->Neighbour(Opposite(left))};
}

bool Board::MayTakeSideways(const Board* source) const {
    if (source == nullptr || !source->IsNowItemDrop()) {
        return false;
    }
    const bool flowsAlike = !HasManyFeeds() && !source->HasManyFeeds() && source->Drop_Dir() == Drop_Dir();
    return flowsAlike || std::ranges::any_of(
                             Drops(), [source](const Ref<Board>& feeder) { return feeder && source->Feeds(*feeder); });
}

Board* Board::SideDrop() {
    const std::array sides = SideFeeders();
    for (const bool right : {m_PrefersRight, !m_PrefersRight}) {
        if (Board* source = sides[right ? 1 : 0]; MayTakeSideways(source)) {
            m_PrefersRight = right;
            return source;
        }
    }
    return nullptr;
}

bool Board::CheckLastDrop() const {
    // Each warp passed uses up one of the allowance, so a chain of warps that leads back to itself
    // comes to an end. With one warp on the board the search starts with 2.
    return CheckLastDrop(*m_WarpCount + 1);
}

bool Board::CheckLastDrop(int warpsLeft) const {
    if (m_IsWarpInBoard) {
        return warpsLeft <= 0 || !m_WarpOutBoard || m_WarpOutBoard->StopsAPiece(warpsLeft - 1);
    }
    return std::ranges::all_of(kFedOrder, [&](SQR_DIR dir) {
        const Board* cell = Neighbour(dir);
        return cell == nullptr || !Feeds(*cell) || cell->StopsAPiece(warpsLeft);
    });
}

bool Board::StopsAPiece(int warpsLeft) const {
    if (m_ItemBrusting || !IsCondItemDrop()) {
        return true;
    }
    // A full cell stops a piece, except that a warp entry may send its own on, so there the search
    // continues beyond the exit.
    return IsItemExist() && (!m_IsWarpInBoard || CheckLastDrop(warpsLeft));
}

void Board::ItemDrop(Board& from, bool side) {
    // This cell must be empty, since its piece is overwritten; the exchange empties the source at
    // once.
    m_Item = std::exchange(from.m_Item, nullptr);
    m_Item->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    m_DropAnim = true;
    const auto arrive = [cell = Ref(this)] {
        cell->ChangeDropDir();
        cell->m_MatchingCheck = true;
        cell->m_DropAnim = false;
    };
    m_Item->DropAnim({.to = GetNode().LocalPosition(),
                      .cell = this,
                      .feed = Drop_Dir(),
                      .created = create,
                      .sideways = side,
                      .onComplete = arrive});
}

bool Board::SpawnIfAllowed(ItemType type, bool istop) {
    if (type == kFood) {
        return MissionManager::Instance().CreatFoodItem(*this, istop);
    }
    return ItemManager::Instance().IsCreate(type, *this, istop) && GenItem(type, ColorType::Rnd, kFallingIn) != nullptr;
}

bool Board::TopSpawnItem() {
    const Stage& stage = MatchMgr->m_CSD;
    if (!stage.defaultSpawnLine.at(X) || (stage.isUseGravity && !stage.defaultSpawnLineY.at(Y))) {
        return false;
    }
    const auto spawns = [this](ItemType type) { return SpawnIfAllowed(type, true); };
    // Seeded colours are used up first, in their order. After that food and the other kinds are
    // tried in turn, and none_of stops at the first that succeeds, so one piece is made.
    if (!List_Seed->empty()) {
        GenItem(ItemType::Normal, List_Seed->front(), kFallingIn);
        List_Seed->pop_front();
    } else if (!spawns(kFood) && std::ranges::none_of(ItemManager::kSpawnedKinds, spawns)) {
        GenItem(ItemType::Normal, ColorType::Rnd, kFallingIn);
    }
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem(Board& top) {
    if (m_IsWarpOutBoard) {
        if (top.IsNowItemDrop()) {
            PassThroughWarp(top);
        }
        return IsItemExist();
    }
    if (top.IsCreatorEmpty()) {
        return TopSpawnItem();
    }
    for (const Creator& creator : kCreators) {
        if (Panel* layer = top.GetPanel(creator.type)) {
            // SpawnIfAllowed makes the piece as it tests, so the second wish is tried only after
            // the first fails, and a plain piece comes only after both.
            if (std::ranges::none_of(creator.wishes, [this](ItemType type) { return SpawnIfAllowed(type, false); })) {
                GenItem(ItemType::Normal, ColorType::Rnd, kFallingIn);
            }
            layer->AddAction();
            ItemDropAnim(true, false);
            return true;
        }
    }
    return false;
}

// The piece itself comes out of the exit, so that it keeps all it carries; a likeness of it sinks into the entry.
void Board::PassThroughWarp(Board& entry) {
    ShakeMarker(entry, PanelType::Warp_In);
    ShakeMarker(*this, PanelType::Warp_Out);
    Item& item = *entry.m_Item;
    const Vec3 setBack{0, 0, kWarpSetBack};

    Item& likeness = entry.CreateItem(item.m_ItemType, item.m_Color);
    likeness.Init(entry, item.m_Color, item.m_Value, true);
    likeness.m_ItemDrop = item.m_ItemDrop;
    // One cell width past the entry, on the side away from its feed. The likeness destroys itself
    // on arrival, and the callback's Ref refers to it until then.
    const Vec3 beyond = entry.GetNode().LocalPosition() - entry.GetDropVector() * MatchDefine::BoardWidth + setBack;
    likeness.DropAnim({.to = beyond, .onComplete = [gone = Ref(&likeness)] { gone->Destroy(); }});

    ++item.m_WarpPassCount;
    // The piece is put one cell width before the exit on the feed side, above it for a feed from
    // the top, so that the fall begun by ItemDrop brings it in. The raised pass count is what
    // HasSpentItsFalls compares with the number of warps.
    item.GetNode().SetLocalPosition(GetNode().LocalPosition() + GetDropVector() * MatchDefine::BoardWidth + setBack);
    ItemDrop(entry, false);
}

} // namespace vessimor
