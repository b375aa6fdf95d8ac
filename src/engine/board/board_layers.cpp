/*
 * Builds and removes the layers of a cell and answers what they allow. AddPanel sorts a stage
 * record three ways: the default panel, special panels in m_SpecialPanels, and ordinary layers in
 * m_ListPanel, whose last entry is the top. Some types also enter registries shared by the whole
 * board; PanelDestroy takes out one entry and ClearRegistries empties them. Adding or removing a
 * layer calls ShowDefaultPanel, which decides anew whether the default panel shows.
 */
#include "engine/board/board.h"

#include "core/object_pool.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "engine/panels/panel_manager.h"

namespace vessimor {
namespace {

constexpr float kHalfCell = MatchDefine::BoardWidth / 2;
constexpr float kBearStartInset = 0.08F;

constexpr float kPopSeconds = 0.3F;
constexpr float kPopSwell = 0.2F;
constexpr float kPopLift = 2;

// A positive type lies behind the piece and any other in front of it.
float DepthOf(PanelType type) {
    // A type of value 30 gives 0.3, one of 0 gives -0.5 and one of -30 gives -0.8.
    const float depth = static_cast<float>(type) / 100;
    return depth > 0 ? depth : depth - 0.5F;
}

Panels* RegistryOf(PanelType type) {
    switch (type) {
    case PanelType::Bottle_Cage: return &*Board::m_ListBottlePanel;
    case PanelType::Ring: return &*Board::m_ListRingPanel;
    case PanelType::FishCage: return &*Board::m_List_FishCagePanel;
    case PanelType::FoodArrive: return &*Board::m_ListFoodArvPanel;
    case PanelType::LizardArrive: return &*Board::m_ListLizardArvPanel;
    case PanelType::JellyBearStart: return &*Board::m_ListBearStartPanel;
    case PanelType::ConveyerBelt: return &*Board::m_ListConveyerBeltPanel;
    case PanelType::LizardLoad: return &*Board::m_ListLizardLoadPanel;
    default: return nullptr;
    }
}

template <class Test>
Panel* FirstOf(const Panels& panels, Test test) {
    const auto found = std::ranges::find_if(panels, [&](const Ref<Panel>& panel) { return test(panel->Kind()); });
    return found == panels.end() ? nullptr : found->Get();
}

} // namespace

// Asking RegistryOf about each enum value means that a registry added there is cleared too. The
// warp count restarts as well, because GenSpecialPanel adds to it and the refill uses it as a
// limit.
void Board::ClearRegistries() {
    for (const PanelType type : EnumValues<PanelType>()) {
        if (Panels* registry = RegistryOf(type)) {
            registry->clear();
        }
    }
    m_ListMagicColorBoard->clear();
    m_WarpCount = 0;
}

void Board::AddPanel(const PanelData& data) {
    if (data.paneltype == PanelType::Default_Full) {
        m_DefaultPanel = MakePanel(data, {0, 0, DepthOf(data.paneltype)});
        ShowDefaultPanel();
    } else if (IsSpecialPanel(data.paneltype)) {
        GenSpecialPanel(data);
    } else {
        GenPanel(data);
    }
}

// Gives null when the manager makes no panel, so the result has to be tested. The panel is placed
// before Init, and putting it in one of the cell's own lists is left to the caller.
Panel* Board::MakePanel(const PanelData& data, Vec3 position, float degrees) {
    Panel* panel = PanelManager::Instance().CreatePanel(data.paneltype, GetNode());
    if (panel == nullptr) {
        return nullptr;
    }
    panel->GetNode().SetLocalPosition(position);
    panel->GetNode().SetAngles({0, 0, degrees});
    panel->Init(*this, data);
    if (Panels* registry = RegistryOf(data.paneltype)) {
        registry->emplace_back(panel);
    }
    return panel;
}

// A jewel tree or a stele is one layer on all its cells, made by the first of them.
Panel* Board::SharedPanel(const PanelData& data) const {
    // The neighbour must have its JewelTree_A already; otherwise this gives null and GenPanel
    // makes a separate layer.
    const auto treeAt = [this](SQR_DIR dir) { return Ref(Neighbour(dir))->GetPanel(PanelType::JewelTree_A); };
    switch (data.paneltype) {
    case PanelType::JewelTree_B: return treeAt(SQR_DIR::LEFT);
    case PanelType::JewelTree_C: return treeAt(SQR_DIR::TOP);
    case PanelType::JewelTree_D: return treeAt(SQR_DIR::TOPLEFT);
    case PanelType::Stele:
        // The value is the index of the cell that owns the stele. With a value of 12, cell 12 gets
        // null and so makes the layer, and the others fetch it from there.
        return data.value == Index() ? nullptr : MatchMgr->m_ListBoard.at(data.value)->GetPanel(PanelType::Stele);
    default: return nullptr;
    }
}

Panel* Board::GenPanel(const PanelData& data) {
    Panel* panel = SharedPanel(data);
    if (panel == nullptr) {
        panel = MakePanel(data, {0, 0, DepthOf(data.paneltype)});
    }
    if (panel != nullptr) {
        // Added at the back, the new layer becomes the top one, which LayersToHit looks at first.
        m_ListPanel.emplace_back(panel);
        if (data.paneltype == PanelType::MagicColor) {
            m_ListMagicColorBoard->emplace_back(this);
        }
        ShowDefaultPanel();
    }
    return panel;
}

void Board::ShowDefaultPanel(const Panel* leaving) {
    if (!m_DefaultPanel) {
        return;
    }
    // A leaving layer stays in the list while its end plays, so it is left out here and the
    // default panel can show already.
    const bool isHidden = m_LizardArrive || GetSpecialPanel(PanelType::LizardLoad) != nullptr ||
                          std::ranges::any_of(m_ListPanel, [&](const Ref<Panel>& layer) {
                              return layer != leaving &&
                                     std::ranges::find(HideDefaultPanel, layer->m_PanelType) != HideDefaultPanel.end();
                          });
    m_DefaultPanel->SetVisible(!isHidden);
}

void Board::GenSpecialPanel(const PanelData& data) {
    const PanelType type = data.paneltype;
    const Vec3 centre{0, 0, DepthOf(type)};
    // Towards the edge by which pieces leave the cell.
    const Vec3 outward = -GetDropVector();
    Panel* panel = nullptr;
    // GetDropVector points to the feeder, so its negative points to the exit. In a cell fed from
    // the top, a Warp_In marker sits on the lower edge and a Warp_Out marker on the upper one.
    switch (type) {
    case PanelType::JellyBearStart:
        panel = MakePanel(data, centre + outward * (kHalfCell - kBearStartInset), DropRotation());
        break;
    case PanelType::FoodArrive:
    case PanelType::Warp_In: panel = MakePanel(data, centre + outward * kHalfCell, DropRotation()); break;
    case PanelType::Warp_Out: panel = MakePanel(data, centre - outward * kHalfCell, DropRotation()); break;
    case PanelType::LizardArrive: m_LizardArrive = panel = MakePanel(data, {0, 0, 0}); break;
    default: panel = MakePanel(data, centre); break;
    }
    if (panel != nullptr) {
        m_SpecialPanels.emplace_back(panel);
        ShowDefaultPanel();
    }

    // Each end looks up the other by the number they share, so it does not matter which is built
    // first. Only entries are counted, which makes one for each warp.
    if (type == PanelType::Warp_In) {
        m_IsWarpInBoard = true;
        m_WarpOutBoard = FindWarpPartner(PanelType::Warp_Out, data.value);
        ++*m_WarpCount;
    } else if (type == PanelType::Warp_Out) {
        m_IsWarpOutBoard = true;
        m_WarpInBoard = FindWarpPartner(PanelType::Warp_In, data.value);
    }
}

// Looks in the stage's record, because the partner's cell may not have been built yet.
Board* Board::FindWarpPartner(PanelType type, int number) const {
    for (const Ref<Board>& cell : MatchMgr->m_ListBoard) {
        for (const PanelData& data : MatchMgr->m_CSD.panels[cell->Index()].listinfo) {
            if (data.paneltype == type && data.value == number) {
                return cell.Get();
            }
        }
    }
    return nullptr;
}

void Board::PanelDestroy(PanelType type) {
    if (Panel* panel = GetPanel(type)) {
        PanelDestroy(*panel);
    }
}

void Board::PanelDestroy(Panel& panel) {
    // Nothing happens for a layer that is not in this cell's list. The list and the registry let
    // go of it before its node returns to the pool, which may hand it out anew.
    if (std::erase(m_ListPanel, &panel) == 0) {
        return;
    }
    if (Panels* registry = RegistryOf(panel.m_PanelType)) {
        std::erase(*registry, &panel);
    }
    Pool().Restore(panel.GetNode());
    ShowDefaultPanel();
}

Panel* Board::GetPanel(PanelType type) const {
    return FirstOf(m_ListPanel, [type](const PanelKind& kind) { return kind.type == type; });
}

Panel* Board::GetSpecialPanel(PanelType type) const {
    return FirstOf(m_SpecialPanels, [type](const PanelKind& kind) { return kind.type == type; });
}

Panel* Board::CakeQuarter() const {
    return FirstOf(m_ListPanel, [](const PanelKind& kind) { return IsCake(kind.type); });
}

bool Board::isHitCrow() const {
    const Panel* crow = GetPanel(PanelType::Crow);
    return crow != nullptr && crow->IsHit();
}

// A cage worn down to zero no longer counts, even while it is still in the list.
bool Board::IsFishCageBoard() const {
    const Panel* cage = GetPanel(PanelType::FishCage);
    return cage != nullptr && cage->Defence > 0;
}

int Board::GetAllPanelDefence() const {
    int sum = 0;
    for (const Ref<Panel>& layer : m_ListPanel) {
        sum += layer->Defence;
    }
    return sum;
}

bool Board::IsPanelArountBrust() const {
    return FirstOf(m_ListPanel, [](const PanelKind& kind) { return kind.ArountBrust; }) != nullptr;
}

bool Board::IsPanelCage() const {
    return FirstOf(m_ListPanel, [](const PanelKind& kind) { return kind.ItemExist && !kind.ItemDrop; }) != nullptr;
}

// The cell has no room for a piece, and destroying the layer is no way to change that;
// IsDestoryPanelFixed is the case where it is.
bool Board::IsPanelFixed() const {
    return FirstOf(m_ListPanel, [](const PanelKind& kind) { return !kind.ItemExist && !kind.PanelDestroy; }) != nullptr;
}

bool Board::IsDestoryPanelFixed() const {
    return FirstOf(m_ListPanel, [](const PanelKind& kind) { return !kind.ItemExist && kind.PanelDestroy; }) != nullptr;
}

bool Board::IsPanelNeverMission() const {
    return FirstOf(m_ListPanel, [](const PanelKind& kind) { return !kind.TogetherMission && !kind.PanelDestroy; }) !=
           nullptr;
}

// Judges by the top layer alone; a cell without layers gives false.
bool Board::IsPanelBrustDestroy() const {
    return !m_ListPanel.empty() && m_ListPanel.back()->Kind().PanelBrust && m_ListPanel.back()->Kind().PanelDestroy;
}

bool Board::IsJamPanelPossible() const {
    return IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

void Board::JamPanelCreate(float delay) {
    if (!IsJamBoard()) {
        StartRoutine(Co_JamPanelCreate(delay));
    }
}

Routine Board::Co_JamPanelCreate(float delay) {
    co_await Co_Wait(delay);
    // Tested again because another jam or a blocking layer may have come during the wait.
    if (IsJamPanelPossible() && !IsJamBoard()) {
        if (Panel* jam = GenPanel({PanelType::Jam, -1})) {
            jam->Create();
        }
    }
}

void Board::PointJamPanel(float delay) {
    // A stopped pop leaves the cell at whatever size it had, so it is reset before the new one
    // begins.
    PointJamPanelRoutine.Stop();
    SetPop(0);
    PointJamPanelRoutine = StartRoutine(PointJamPanelInternal(delay));
}

Routine Board::PointJamPanelInternal(float delay) {
    co_await Seconds(delay);
    // The share falls from 1 to 0 in 0.3 seconds: at 1 the cell has scale 1.2 and depth -2, at 0.5
    // scale 1.1 and depth -1. The loop ends without setting 0, so that is done after it.
    for (float share = 1; share > 0; share -= kStepSeconds / kPopSeconds) {
        SetPop(share);
        co_await NextStep();
    }
    SetPop(0);
}

void Board::SetPop(float share) {
    GetNode().SetScale(1 + kPopSwell * share);
    GetNode().SetLocalPosition({Vec2(GetNode().LocalPosition()), -kPopLift * share});
}

// When jam is set, this is true if the cell can take it and also if a layer rules it out for good;
// a cell blocked in another way gives false.
bool Board::JamPanelCreateCountinue(bool jam) {
    if (jam && IsJamPanelPossible()) {
        JamPanelCreate();
        return true;
    }
    return jam && IsPanelNeverMission();
}

} // namespace vessimor
