/*
 * Builds a stage from nothing but a seed. The ground comes first, because the later steps ask each
 * cell's first layer whether there is room; larger features follow, then each cell gets scattered
 * layers and a piece, and spawns and goals come last. HasRoom guards what may share a cell, while
 * Lay adds a layer unasked. All choices draw from one generator, so adding, removing or moving a
 * draw changes the boards that existing seeds give.
 */
#include "bot/random_boards.h"

#include "bot/stage_drawing.h"
#include "core/cell_names.h"

namespace vessimor {
namespace {

using enum PanelType;

constexpr std::array kFloors = {Wafer_floor, Jam, Stele_Hide};
// FishCage is listed twice, which gives it 2 chances in 11.
constexpr std::array kUnderLayers = {Fixed_Block, Bread_Block, IceCream_Block, IceCream_Creator, Cracker, S_Tree,
                                     MagicColor,  Ring,        Crow,           FishCage,         FishCage};
constexpr std::array kCages = {Ice_Cage, Lolly_Cage, Bottle_Cage};
constexpr std::array kMarkers = {FoodArrive, JellyBearStart};
constexpr std::array<IVec2, 4> kSteps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
// LayStele stores the position in this list plus one in the layer, so the order matters.
constexpr std::array<IVec2, 5> kSteleSizes = {{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};

class StageMaker {
public:
    explicit StageMaker(std::uint64_t seed) : m_Random(seed * 0x9E3779B9U + 1) {}

    Stage Make() {
        LayGround();
        // Up to six attempts; a feature that finds no room is left out.
        for (int feature = m_Random.Range(0, 7); feature > 0; --feature) {
            LayFeature();
        }
        // From 2 to 21, used by Scatter as a percentage that it doubles or halves.
        const int clutter = m_Random.Range(2, 22);
        for (int cell = 0; cell < kCellCount; ++cell) {
            Scatter(cell, clutter);
            // Waits until the cell has its last layer, because HasRoom and Scatter take the first
            // and last entries to be the first and last laid. Layers with equal sort keep their
            // order.
            std::ranges::stable_sort(m_Stage.panels[cell].listinfo, {},
                                     [](const PanelData& layer) { return FindPanelKind(layer.paneltype)->sort; });
        }
        SetSpawns();
        SetGoals();
        return m_Stage;
    }

private:
    // Draws run from 0 to 99, so 0 or less fails and 100 succeeds.
    bool Chance(int percent) { return m_Random.Range(0, 100) < percent; }

    template <class List>
    auto Any(const List& list) {
        // The upper bound is left out of the draw, which keeps the index inside the list. The list
        // must not be empty.
        return list[m_Random.Range(0, static_cast<int>(list.size()))];
    }

    // Kinds that are unknown, that don't drop or that are one of the two bonus pieces turn into
    // Normal, so Normal comes up more often than the rest.
    ItemType AnyPiece() {
        const ItemType type = Any(EnumValues<ItemType>());
        const bool isLoose = FindItemKind(type) != nullptr && FindItemKind(type)->Drop;
        return isLoose && type != ItemType::BonusCross && type != ItemType::BonusBomb ? type : ItemType::Normal;
    }

    // A cell has at most one layer to a slot, and a creator or an exit has its cell to itself.
    bool HasRoom(int cell, PanelType type) const {
        const auto& layers = m_Stage.panels[cell].listinfo;
        // The ground must already be laid, since front() needs an entry. A hole in the ground
        // refuses all layers, and so does a slot that is already taken, which is a layer with the
        // same sort.
        return layers.front().paneltype == Default_Full && std::ranges::none_of(layers, [type](const PanelData& layer) {
                   return FindPanelKind(layer.paneltype)->sort == FindPanelKind(type)->sort ||
                          layer.paneltype == LizardArrive || IsKindCreator(layer.paneltype);
               });
    }

    bool HoldsPiece(int cell) const {
        // One layer that allows no piece is enough to rule a piece out.
        return std::ranges::all_of(m_Stage.panels[cell].listinfo,
                                   [](const PanelData& layer) { return FindPanelKind(layer.paneltype)->ItemExist; });
    }

    void Lay(int cell, PanelData layer) { m_Stage.panels[cell].listinfo.push_back(std::move(layer)); }

    void TryLay(int cell, PanelType type) {
        if (HasRoom(cell, type)) {
            // A kind with a mostDefence of 3 gets 1 to 3; one without gets -1.
            const int most = FindPanelKind(type)->mostDefence;
            Lay(cell, {type, most > 0 ? m_Random.Range(1, most + 1) : -1});
        }
    }

    // The board falls one way, or its two halves fall two ways that never lead back into each other.
    void LayGround() {
        // Half of the boards have no holes; in the others up to 19 percent of the cells are holes.
        const int holes = Chance(50) ? m_Random.Range(0, 20) : 0;
        const auto feed = Chance(50) ? DROP_DIR::U : static_cast<DROP_DIR>(m_Random.Range(0, 4));
        // A bend at column 3 to 6 splits the board. Otherwise it is put at MaxX, which no column
        // reaches, and the whole board has one feed.
        const int bend = feed == DROP_DIR::U && Chance(25) ? m_Random.Range(3, 7) : MatchDefine::MaxX;
        m_Stage.isUseGravity = true;
        for (int cell = 0; cell < kCellCount; ++cell) {
            Lay(cell, {!Chance(holes) ? Default_Full : Chance(15) ? Creator_Empty : Default_Empty, -1});
            m_Stage.DropDirs.push_back({CellX(cell) < bend ? feed : DROP_DIR::L});
            // Cells in the bend's own column may take a second direction, U, in addition to L.
            if (CellX(cell) == bend && Chance(30)) {
                m_Stage.DropDirs.back().push_back(DROP_DIR::U);
            }
        }
        m_Stage.items.fill(ItemType::Normal);
        m_Stage.colors.fill(ColorType::Rnd);
    }

    // Empty unless all its cells have room for the layer.
    std::vector<int> AnyRectangle(IVec2 size, PanelType type) {
        // The + 1 lets the rectangle touch the far edge: a width of 3 on a board of 9 can start at
        // columns 0 to 6.
        const int anchor = CellIndex(m_Random.Range(0, MatchDefine::MaxX - size.x + 1),
                                     m_Random.Range(0, MatchDefine::MaxY - size.y + 1));
        std::vector<int> cells;
        cells.reserve(size.x * size.y);
        for (int i = 0; i < size.x * size.y; ++i) {
            cells.push_back(anchor + CellIndex(i % size.x, i / size.x));
        }
        return std::ranges::all_of(cells, [&](int cell) { return HasRoom(cell, type); }) ? cells : std::vector<int>{};
    }

    void LayWanderingRoute(PanelType type) {
        std::vector<int> path;
        IVec2 at{m_Random.Range(0, MatchDefine::MaxX), m_Random.Range(0, MatchDefine::MaxY)};
        IVec2 step = Any(kSteps);
        // The route is 3 to 13 cells long at most. It ends early at the edge, at a cell with more
        // than bare ground, or where it would cross itself, and what it has covered by then is
        // kept.
        for (int left = m_Random.Range(3, 14); left > 0 && IsOnBoard(at.x, at.y); --left, at += step) {
            const int cell = CellIndex(at.x, at.y);
            if (m_Stage.panels[cell].listinfo.size() > 1 || !HasRoom(cell, type) ||
                std::ranges::count(path, cell) > 0) {
                break;
            }
            path.push_back(cell);
            // A new direction takes effect on the next cell. It may point straight back, which
            // ends the route at its own last cell.
            step = Chance(30) ? Any(kSteps) : step;
        }
        // A route needs two cells, so a single one is dropped.
        if (path.size() > 1) {
            LayRoute(m_Stage, type, path);
        }
    }

    void LaySquare(PanelType first, int defence) {
        // Relies on the four quarters being consecutive in PanelType, going along the first row
        // and then the second. If the square has no room, the list is empty and nothing is laid.
        for (int quarter = 0; const int cell : AnyRectangle({2, 2}, first)) {
            Lay(cell, {static_cast<PanelType>(static_cast<int>(first) + quarter++), defence});
        }
    }

    void LayStele() {
        const int shape = m_Random.Range(0, static_cast<int>(kSteleSizes.size()));
        const std::vector<int> cells = AnyRectangle(kSteleSizes[shape], Stele);
        for (const int cell : cells) {
            // All cells of a stele carry the same shape number and the index of its first cell,
            // which ties them together.
            Lay(cell, {Stele, shape + 1, cells.front()});
            TryLay(cell, Stele_Hide);
        }
    }

    void LayWarp() {
        const int entry = m_Random.Range(0, kCellCount);
        const int exit = m_Random.Range(0, kCellCount);
        // Both ends are checked before either is laid, so that an entry can't be left without its
        // exit. Both carry the entry's index as their link.
        if (entry != exit && HasRoom(entry, Warp_In) && HasRoom(exit, Warp_Out)) {
            Lay(entry, {Warp_In, -1, entry});
            Lay(exit, {Warp_Out, -1, entry});
        }
    }

    void LayCreator() {
        const int cell = m_Random.Range(0, kCellCount);
        // A creator goes on bare ground alone; from then on HasRoom keeps other layers out of its
        // cell.
        if (m_Stage.panels[cell].listinfo.size() == 1) {
            TryLay(cell, static_cast<PanelType>(m_Random.Range(static_cast<int>(Creator_Key_TimeBomb),
                                                               static_cast<int>(Creator_Food) + 1)));
        }
    }

    void LayFeature() {
        switch (m_Random.Range(0, 7)) {
        case 0: LayWanderingRoute(ConveyerBelt); break;
        case 1: LayWanderingRoute(LizardLoad); break;
        case 2: LaySquare(Cake_A, 3); break;
        case 3: LaySquare(JewelTree_A, 1); break;
        case 4: LayStele(); break;
        case 5: LayWarp(); break;
        default: LayCreator(); break;
        }
    }

    void Scatter(int cell, int clutter) {
        // With a clutter of 10, a floor is tried in 20 percent of the cells, a marker in 10 and a
        // cage in 5.
        if (Chance(2 * clutter)) {
            TryLay(cell, Any(kFloors));
        }
        if (Chance(clutter)) {
            TryLay(cell, Any(kMarkers));
        }
        // A cell that already has another piece assigned gets no further layers, and its piece is
        // kept.
        if (m_Stage.items[cell] != ItemType::Normal) {
            return;
        }
        if (Chance(clutter)) {
            TryLay(cell, Any(kUnderLayers));
        }
        if (!HoldsPiece(cell)) {
            // Looks at the layer laid last, so it must run before the sort. A cell that can hold
            // no piece is set to None, except that a fish cage gets a fish 60 percent of the time.
            const bool isNet = m_Stage.panels[cell].listinfo.back().paneltype == FishCage;
            m_Stage.items[cell] = isNet && Chance(60) ? ItemType::Fish : ItemType::None;
            return;
        }
        if (Chance(clutter / 2)) {
            TryLay(cell, Any(kCages));
        }
        if (Chance(2 * clutter)) {
            m_Stage.items[cell] = AnyPiece();
        }
    }

    void SetSpawn(SpawnLine& line, int& most, int& interval, int& count) {
        // In the other 65 percent the stage keeps its own defaults for this kind.
        if (Chance(35)) {
            line = kOpenSpawnLine;
            most = m_Random.Range(1, 6);
            interval = m_Random.Range(0, 3);
            count = m_Random.Range(1, 4);
        }
    }

    void SetSpawns() {
        Stage& s = m_Stage;
        for (bool& spawns : s.defaultSpawnLine) {
            spawns = Chance(95);
        }
        // Turns on the first 4 to MaxColor colours, counted from the start of the list.
        std::fill_n(s.appearColor.begin(), m_Random.Range(4, MatchDefine::MaxColor + 1), true);
        SetSpawn(s.foodSpawnLine, s.food_MaxExist, s.food_Interval, s.food_SpawnCnt);
        SetSpawn(s.SpiralSpawnLine, s.Spiral_MaxExist, s.Spiral_Interval, s.Spiral_SpawnCnt);
        SetSpawn(s.DonutSpawnLine, s.Donut_MaxExist, s.Donut_Interval, s.Donut_SpawnCnt);
        SetSpawn(s.TimeBombSpawnLine, s.TimeBomb_MaxExist, s.TimeBomb_Interval, s.TimeBomb_SpawnCnt);
        SetSpawn(s.MysterySpawnLine, s.Mystery_MaxExist, s.Mystery_Interval, s.Mystery_SpawnCnt);
        SetSpawn(s.ChameleonSpawnLine, s.Chameleon_MaxExist, s.Chameleon_Interval, s.Chameleon_SpawnCnt);
        SetSpawn(s.KeySpawnLine, s.Key_MaxExist, s.Key_Interval, s.Key_SpawnCnt);
        SetSpawn(s.FootSpawnLine, s.Foot_MaxExist, s.Foot_Interval, s.Foot_SpawnCnt);
        s.Bear_MaxExist = m_Random.Range(0, 5);
        s.Bear_Interval = m_Random.Range(1, 3);
        s.TimeBomb_FirstCount = m_Random.Range(4, 20);
        s.Mystery_SettingType = Any(EnumValues<MysterySettingType>());
        s.S_Tree_SettingType = Any(EnumValues<S_TreeSettingType>());
        std::ranges::generate(s.JewelTreeItem, [this] { return AnyPiece(); });
    }

    // Within reach about half the time, so that both endings are played.
    void SetGoals() {
        Stage& s = m_Stage;
        // Between 6 and 15 moves, against 10 to 59 red pieces below.
        s.limit_Move = m_Random.Range(6, 16);
        s.isOrderNMission = true;
        s.missionInfo = {{MissionType::OrderN, MissionKind::Red, m_Random.Range(10, 60)}};
        const auto perhaps = [&](bool& flag, MissionType type, MissionKind kind) {
            // The flag and the entry in missionInfo are set together, so that they agree.
            flag = Chance(15);
            if (flag) {
                s.missionInfo.push_back({type, kind, 2});
            }
        };
        perhaps(s.isFoodMission, MissionType::Food, MissionKind::MintCake);
        perhaps(s.isBearMission, MissionType::Bear, MissionKind::Bear);
    }

    Random m_Random;
    Stage m_Stage;
};

} // namespace

// A new maker for each call, so nothing carries over from one stage to the next.
Stage RandomStage(std::uint64_t seed) {
    return StageMaker(seed).Make();
}

} // namespace vessimor
