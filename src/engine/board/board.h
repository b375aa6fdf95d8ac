// One cell of the field: its tile, its layers, at most one piece, and the flags that the turn polls. All that happens
// to a cell goes through here. The sources are split by topic: layers, refill and bursts.
#pragma once

#include "engine/items/item.h"
#include "engine/panels/panel.h"

#include <algorithm>
#include <deque>

namespace vessimor {

class Board;
class GravityDisplayer;
class MatchManager;

using Cells = std::vector<Ref<Board>>;
using Panels = std::vector<Ref<Panel>>;

inline constexpr std::array kSides = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};
inline constexpr std::array kDiagonals = {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT,
                                          SQR_DIR::BOTTOMRIGHT};

SQR_DIR Opposite(SQR_DIR dir);

// How a cell is hit.
struct Hit {
    // A hit that is part of an area leaves the cell alone during its delay; any other reserves the piece at once.
    bool rangebrust = false;
    float delay = 0;
    bool sound = true;
    bool comboscore = false;
    ItemType type = ItemType::None; // the piece whose blast it is
};

// How a new piece comes into a cell.
struct NewItem {
    int value = 0;
    bool falling = false; // from the feed side
    bool score = false;
    bool copy = false; // it continues another piece
};

class Board : public Component {
public:
    explicit Board(MatchManager& match);

    // Gives the node its feed arrow and its touch area.
    void Build();
    // Leaves nothing of the last stage.
    void Init(int x, int y, const Stage& stage);
    static void ClearRegistries();

    int Index() const { return CellIndex(X, Y); }
    Vec3 GetBoardPos() const { return GetNode().Position(); }

    // Neighbours are null beyond the edge.
    Board* Neighbour(SQR_DIR dir) const;
    Board* Neighbour(DROP_DIR side) const;
    Board* Top() const { return Neighbour(SQR_DIR::TOP); }
    Board* Bottom() const { return Neighbour(SQR_DIR::BOTTOM); }
    Board* Left() const { return Neighbour(SQR_DIR::LEFT); }
    Board* Right() const { return Neighbour(SQR_DIR::RIGHT); }

    // From this cell to the edge, or until there are `rimit` of them.
    Cells GetBoardDir(SQR_DIR dir, int rimit = 0);
    // Row by row. The second is around the 2 by 2 block whose top left cell this is.
    Cells GetBoardAround(int range, bool onlyboundary) const;
    Cells GetBoardAround2X2(int range, bool onlyboundary) const;

    // Replaces the piece, which counts for its goal. Null, changing nothing, for a kind that cannot be made.
    Item* GenItem(ItemType type, ColorType color, NewItem how = {});
    // A piece for show: it stands on the cell without being its piece, and the caller destroys it.
    Item& CreateItem(ItemType type, ColorType color);
    void ItemDestroy();
    void ItemShake(Vec2 blast) const;
    bool Holds(ItemType type) const { return m_Item && m_Item->m_ItemType == type; }

    // Adds one entry of a stage, be it the tile, a layer or a special panel.
    void AddPanel(const PanelData& data);
    // Null for a kind that cannot be made.
    Panel* GenPanel(const PanelData& data);
    void PanelDestroy(PanelType type);
    void PanelDestroy(Panel& panel);

    Panel* GetPanel(PanelType type) const;
    bool isExitPanel(PanelType type) const { return GetPanel(type) != nullptr; }
    // The route or marker of that kind that lies on this cell.
    Panel* GetSpecialPanel(PanelType type) const;
    bool isHitCrow() const;
    int GetAllPanelDefence() const;

    bool IsItemExist() const { return static_cast<bool>(m_Item); }
    bool IsItemMatch() const { return ItemHas(&ItemKind::Match); }
    bool IsItemSwitch() const { return ItemHas(&ItemKind::Switch); }
    bool IsItemDrop() const { return ItemHas(&ItemKind::Drop); }
    bool IsItemBrust() const { return ItemHas(&ItemKind::Brust); }
    bool IsItemArountBrust() const { return ItemHas(&ItemKind::ArountBrust); }
    bool IsItemHaveNextItem() const { return ItemHas(&ItemKind::HaveNextItem); }

    bool IsPanelItemExist() const { return !m_LizardArrive && AllLayers(&PanelKind::ItemExist); }
    bool IsPanelItemDrop() const { return !m_LizardArrive && AllLayers(&PanelKind::ItemDrop); }
    bool IsPanelItemMatch() const { return !m_LizardArrive && AllLayers(&PanelKind::ItemMatch); }
    bool IsPanelItemSwitch() const { return AllLayers(&PanelKind::ItemSwitch); }
    bool IsPanelItemBrust() const { return AllLayers(&PanelKind::ItemBrust); }
    bool IsPanelDestory() const { return AllLayers(&PanelKind::PanelDestroy); }
    bool IsPanelArountBrust() const;
    bool IsPanelCage() const;
    // Nothing will ever stand here.
    bool IsPanelFixed() const;
    // Nothing stands here until a layer is broken.
    bool IsDestoryPanelFixed() const;
    bool IsPanelNeverMission() const;
    bool IsPanelBrustDestroy() const;

    // A hole in the board's shape, which pieces pass over.
    bool IsGap() const { return isExitPanel(PanelType::Default_Empty); }
    bool IsCreatorEmpty() const { return isExitPanel(PanelType::Creator_Empty); }
    bool isCreator() const;
    bool IsJamBoard() const { return isExitPanel(PanelType::Jam); }
    bool IsRingBoard() const { return isExitPanel(PanelType::Ring); }
    bool IsFishCageBoard() const;
    bool IsCakeBoard() const { return CakeQuarter() != nullptr; }
    Panel* CakeQuarter() const;

    bool IsNowItemEmpty() const { return !m_Item && IsPanelItemExist(); }
    bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
    bool IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
    bool IsNowItemBrust() const { return !m_ItemBrusting && IsItemBrust() && IsPanelItemBrust(); }
    bool IsNowPanelBrustDestroy() const { return !m_PanelBrusting && IsPanelBrustDestroy(); }
    bool IsNowBoardBrust() const { return IsNowItemBrust() || IsNowPanelBrustDestroy(); }
    // Its piece may leave it now.
    bool IsNowItemDrop() const;
    // It takes part in the flow of pieces.
    bool IsCondItemDrop() const;
    bool IsEmptyBoard() const { return !m_Item && m_ListPanel.empty(); }

    bool IsItemSettled() const { return !m_ItemBrusting && !m_DropAnim; }
    // Something is under way here, so the turn must wait.
    bool IsBusy() const;

    // The selected feed side, and the neighbour there.
    DROP_DIR Drop_Dir() const { return PossibleDrop_Dirs.at(SeleteDropIndex); }
    Board* Drop() const { return Neighbour(Drop_Dir()); }
    // The same, but for the exit of a warp its entry.
    Board* RealDrop() const { return m_IsWarpOutBoard ? m_WarpInBoard.Get() : Drop(); }
    // Selects one of several feed sides, if possible one with a piece to give.
    void ChangeDropDir();
    bool HasManyFeeds() const { return PossibleDrop_Dirs.size() > 1; }
    // The neighbours on all its feed sides, with empty entries beyond the edge.
    Cells Drops() const;
    // The cell that really feeds it, across gaps and through a warp.
    Board* GetDropBoard() const;
    // The cells it feeds. The first leaves out fixed ones, the second empty creators.
    Cells DropReference() const;
    Cells GravityReference() const;
    // Towards the feed side.
    Vec3 GetDropVector() const;
    // In degrees, for a picture that was drawn for falling down.
    float DropRotation() const;

    // Moves the whole line that ends here one cell on, and says whether this cell has or can expect a piece.
    // `pb` is the cell that this one feeds, or null at the end of the line.
    bool GravityDropItemRow(const Board* pb);
    // Takes the piece of another cell and starts its fall.
    void ItemDrop(Board& from, bool side);
    // Whether a piece that arrives here stays.
    bool CheckLastDrop() const;

    void Brust(Hit hit);
    // Bursts the piece as half of a pair; `combinetype` is the other half.
    void CombineBrust(ItemType combinetype);
    // Removes the piece as collected.
    void Take();
    void PanelBrust(Board* arroundRoot);
    // A layer hit in two halves, for a rule that breaks a layer in its own time.
    void BeginPanelHit();
    void EndPanelHit(Panel& panel, bool damaged, bool destroy);

    // Keeps the cell for something on its way to it: nothing here bursts, matches or falls until the release.
    void Reserve();
    void Release();

    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay = 0);
    // One step of a ray that carries jam. Says whether it still does.
    bool JamPanelCreateCountinue(bool jam);
    // The whole cell pops towards the viewer and sinks back.
    void PointJamPanel(float delay);

    // The stage's layers of certain kinds, in order of cell.
    static inline PerRun<Cells> m_ListMagicColorBoard;
    static inline PerRun<Panels> m_ListBottlePanel;
    static inline PerRun<Panels> m_ListRingPanel;
    static inline PerRun<Panels> m_List_FishCagePanel;
    static inline PerRun<Panels> m_ListFoodArvPanel;
    static inline PerRun<Panels> m_ListLizardArvPanel;
    static inline PerRun<Panels> m_ListBearStartPanel;
    static inline PerRun<Panels> m_ListConveyerBeltPanel;
    static inline PerRun<Panels> m_ListLizardLoadPanel;

    // While it holds any, the next pieces spawned are plain ones of these colours. The tutorial fills it.
    static inline PerRun<std::deque<ColorType>> List_Seed;

    // The layers that hide the tile beneath them, as lizard roads and exits do. The template names none: every layer
    // leaves the rim of the tile showing, and the scenery would show there instead.
    std::vector<PanelType> HideDefaultPanel;

    int X = 0;
    int Y = 0;
    Ref<Item> m_Item;
    Ref<Panel> m_DefaultPanel;
    Panels m_ListPanel; // the last is on top
    Ref<Panel> m_LizardArrive;
    Ref<GravityDisplayer> m_GravityDisplayer;

    std::vector<DROP_DIR> PossibleDrop_Dirs{DROP_DIR::U};
    int SeleteDropIndex = 0;
    bool isListDrop = false; // the stage marks it as the end of a refill line

    bool m_IsWarpInBoard = false;
    bool m_IsWarpOutBoard = false;
    Ref<Board> m_WarpOutBoard; // of an entry
    Ref<Board> m_WarpInBoard;  // of an exit

    bool m_ItemBrusting = false;
    bool m_PanelBrusting = false;
    int m_PanelBrusting_Ctn = 0; // layer hits still running
    bool m_DropAnim = false;
    bool m_MatchingCheck = false; // to be looked at for matches again
    bool m_isMatchBrust = false;
    // A hit goes on through every layer of the cell instead of stopping at the top one. No stage asks for it.
    bool m_isAllBrust = false;
    ItemType m_NextItemType = ItemType::None; // takes the place of the piece when that has burst

private:
    bool ItemHas(bool ItemKind::*flag) const { return m_Item && m_Item->Kind().*flag; }
    bool AllLayers(bool PanelKind::*flag) const {
        return std::ranges::all_of(m_ListPanel, [flag](const Ref<Panel>& layer) { return layer->Kind().*flag; });
    }
    Cells CellsWithin(IVec2 min, IVec2 max, bool onlyboundary) const;

    void OnPressed();
    void OnEntered() const;
    void OnReleased() const;

    Panel* MakePanel(const PanelData& data, Vec3 position, float degrees = 0);
    // Shows the tile unless something on the cell hides it; `leaving` is a layer on its way out.
    void ShowDefaultPanel(const Panel* leaving = nullptr);
    Panel* SharedPanel(const PanelData& data) const;
    void GenSpecialPanel(const PanelData& data);
    Board* FindWarpPartner(PanelType type, int number) const;

    bool Feeds(const Board& cell) const;
    bool HasSpentItsFalls() const;
    bool StopsAPiece(int warpsLeft) const;
    bool CheckLastDrop(int warpsLeft) const;
    bool Refill();
    bool RefillFromTheSide();
    std::array<Board*, 2> SideFeeders() const;
    bool MayTakeSideways(const Board* source) const;
    Board* SideDrop();
    void ItemDropAnim(bool create, bool side);
    bool TopSpawnItem();
    bool CreatorSpawnItem(Board& top);
    bool SpawnIfAllowed(ItemType type, bool istop);
    void PassThroughWarp(Board& entry);

    Routine Co_Brust(Hit hit);
    Routine Co_Wait(float seconds);
    void BeginItemBrust();
    Action ItemBrustReport(bool combo, bool hitsLayers);
    Routine Co_ItemBrustComplete();
    Routine Co_TakeComplete();
    void ReplaceBurstItem();
    void AroundBrust();
    Panels LayersToHit(bool fromBeside) const;
    Routine Co_PanelBrustComplete(Ref<Panel> panel, bool destroy);
    Routine Co_JamPanelCreate(float delay);
    Routine PointJamPanelInternal(float delay);
    void SetPop(float share);
    void ShowSore_Init();
    Routine Co_ShowScore();

    static inline PerRun<int> m_WarpCount;

    Ref<MatchManager> MatchMgr;
    Panels m_SpecialPanels;
    RoutineHandle PointJamPanelRoutine;
    bool m_PrefersRight = false; // the diagonal it tries first for a piece
    bool m_Refilling = false;    // ends a walk that has come round in a circle
    int m_PendingWaits = 0;      // hits and jam that are on their way

    // All that the cell earns while its bursts run is scored as one sum.
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;
    bool ScoreShowing = false;
};

} // namespace vessimor
