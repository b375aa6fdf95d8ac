/*
 * Carries a hit through a cell: the piece bursts first, its report may strike the layers, and a
 * further routine strikes the neighbours and removes or replaces the piece. Flags hold the state
 * across the waits: m_ItemBrusting claims the piece until that routine is done, and
 * m_PanelBrusting briefly blocks more layer hits. One score routine waits for piece and layers, so
 * that their points appear together.
 */
#include "engine/board/board.h"

#include "engine/match/match_manager.h"
#include "pieces/specials/mystery_item.h"

#include <ranges>

namespace vessimor {
namespace {

// After this a damaged layer's cell takes the next hit.
constexpr float kPanelRecoverySeconds = 0.15F;

// Tells, after a wait, whether a cell still holds the piece it held before. The pool may have handed it out anew.
class PieceWatch {
public:
    // The cell must hold a piece, as its serial is read at once. m_Piece has to stay declared
    // before m_Serial, which is set from it.
    explicit PieceWatch(Board& cell) : m_Cell(cell), m_Piece(cell.m_Item), m_Serial(m_Piece->Serial()) {}

    bool IsStillThere() const { return m_Piece && m_Cell->m_Item == m_Piece && m_Piece->Serial() == m_Serial; }

private:
    Ref<Board> m_Cell;
    Ref<Item> m_Piece;
    int m_Serial;
};

} // namespace

Routine Board::Co_Wait(float seconds) {
    if (seconds > 0) {
        ++m_PendingWaits;
        co_await Seconds(seconds);
        --m_PendingWaits;
    }
}

void Board::Brust(Hit hit) {
    StartRoutine(Co_Brust(hit));
}

// A range hit waits first and judges the cell as it is by then; the exchange leaves zero, so it
// does not wait again below. Any other hit judges at once and claims the piece before its delay,
// so that Take and CombineBrust leave it alone meanwhile.
Routine Board::Co_Brust(Hit hit) {
    if (hit.rangebrust) {
        co_await Co_Wait(std::exchange(hit.delay, 0));
    }
    if (!IsNowItemBrust()) {
        co_await Co_Wait(hit.delay);
        PanelBrust(nullptr);
        co_return;
    }

    BeginItemBrust();
    co_await Co_Wait(hit.delay);
    const Action report = ItemBrustReport(hit.comboscore, true);
    // The piece may have gone during the delay. The report is then called directly, because it
    // ends the score delay and starts the routine that frees the cell.
    if (m_Item) {
        m_Item->m_BrustSound = hit.sound;
        m_Item->Brust(report, hit.type);
    } else {
        report();
    }
}

void Board::CombineBrust(ItemType combinetype) {
    if (m_Item && !m_ItemBrusting) {
        BeginItemBrust();
        m_Item->CombineBrust(combinetype, ItemBrustReport(false, true));
    }
}

// The delay flag has to be up before ShowSore_Init, as the score routine ends once it finds both
// delay flags down.
void Board::BeginItemBrust() {
    m_ItemBrusting = true;
    m_ItemScoreDelay = true;
    ShowSore_Init();
}

// What a piece calls when it has played its burst.
Action Board::ItemBrustReport(bool combo, bool hitsLayers) {
    return [cell = Ref(this), combo, hitsLayers] {
        const bool isGone = cell->m_Item && cell->m_Item->m_isBurst;
        if (isGone) {
            cell->m_BrustScore += cell->m_Item->GetDestoryScore(combo);
        }
        // The points are added before this flag drops. A layer hit below raises its own flag in
        // the same call, so a piece of 100 and a damaged layer of 50 show as a single 150.
        cell->m_ItemScoreDelay = false;
        if ((isGone && hitsLayers) || cell->IsFishCageBoard()) {
            cell->PanelBrust(nullptr);
        }
        cell->StartRoutine(cell->Co_ItemBrustComplete());
    };
}

Routine Board::Co_ItemBrustComplete() {
    if (m_Item && m_Item->m_isBurst) {
        const PieceWatch piece(*this);
        if (m_Item->m_BrustArround && !IsItemArountBrust()) {
            AroundBrust();
        }
        // A mystery piece with no successor set stays visible while it opens; any other burst
        // piece is hidden for its ItemDestoryTime.
        const bool opens = Holds(ItemType::Mystery) && m_NextItemType == ItemType::None;
        m_Item->SetVisible(opens);
        co_await Seconds(opens ? MysteryItem::kOpenSeconds : m_Item->ItemDestoryTime);
        if (piece.IsStillThere() && opens) {
            MysteryItem::MysteryChange(*this);
        } else if (piece.IsStillThere()) {
            m_Item->MissionApply();
            ReplaceBurstItem();
        }
    }
    m_NextItemType = ItemType::None;
    m_ItemBrusting = false;
    MatchMgr->ResumeMatching();
}

void Board::ReplaceBurstItem() {
    if (m_NextItemType == ItemType::None) {
        ItemDestroy();
        return;
    }
    // This counts the old piece for its goal a second time, and the stages are balanced with that.
    GenItem(m_NextItemType, m_Item->m_Color, {.score = true});
    m_MatchingCheck = true;
}

void Board::Take() {
    if (m_Item && !m_ItemBrusting) {
        m_ItemBrusting = true;
        m_Item->Take([cell = Ref(this)] { cell->StartRoutine(cell->Co_TakeComplete()); });
    }
}

Routine Board::Co_TakeComplete() {
    if (m_Item) {
        const PieceWatch piece(*this);
        co_await Seconds(m_Item->ItemDestoryTime);
        if (piece.IsStillThere()) {
            m_Item->MissionApply();
            MatchMgr->ScoreTextShow(m_Item->GetDestoryScore(false));
            ItemDestroy();
        }
    }
    m_ItemBrusting = false;
    m_MatchingCheck = true;
}

void Board::AroundBrust() {
    for (const SQR_DIR dir : kSides) {
        Board* cell = Neighbour(dir);
        if (cell == nullptr) {
            continue;
        }
        // A piece that reacts to neighbours takes the hit in place of the layers, and its report
        // leaves them alone unless a fish cage is there.
        if (cell->IsItemArountBrust() && cell->IsNowItemBrust()) {
            cell->BeginItemBrust();
            cell->m_Item->Brust(cell->ItemBrustReport(false, false), ItemType::None);
        } else if (cell->IsPanelArountBrust()) {
            cell->PanelBrust(this);
        }
    }
}

// The top layer takes the hit, or stops it; jam does not count as a layer here. Only when the cell bursts all its
// layers does the hit go on down.
Panels Board::LayersToHit(bool fromBeside) const {
    Panels layers;
    for (const auto& layer : std::ranges::reverse_view(m_ListPanel)) {
        const PanelKind& kind = layer->Kind();
        if (kind.type == PanelType::Jam) {
            continue;
        }
        if (!kind.PanelBrust) {
            if (kind.PanelDestroy || !m_isAllBrust) {
                break;
            }
            continue;
        }
        // A piece that bursts from beside covers the layers of positive type, which lie behind it,
        // but not a fish cage.
        const bool isShielded =
            IsItemArountBrust() && static_cast<int>(kind.type) > 0 && kind.type != PanelType::FishCage;
        if (layer->Defence <= 0 || (fromBeside && !kind.ArountBrust) || isShielded) {
            break;
        }
        layers.push_back(layer);
        if (!m_isAllBrust) {
            break;
        }
    }
    return layers;
}

void Board::PanelBrust(Board* arroundRoot) {
    if (m_PanelBrusting) {
        return;
    }
    // The list is complete before the first strike and m_PanelBrusting was tested once above, so
    // each chosen layer is struck although the first one raises the flag.
    for (const Ref<Panel>& layer : LayersToHit(arroundRoot != nullptr)) {
        BeginPanelHit();
        layer->Brust(arroundRoot, [cell = Ref(this)](bool damaged, Panel& panel) {
            cell->EndPanelHit(panel, damaged, panel.Defence == 0);
        });
    }
}

void Board::BeginPanelHit() {
    m_PanelBrusting = true;
    ++m_PanelBrusting_Ctn;
    m_PanelScoreDelay = true;
    ShowSore_Init();
}

void Board::EndPanelHit(Panel& panel, bool damaged, bool destroy) {
    m_PanelScoreDelay = false;
    if (damaged) {
        m_BrustScore += panel.Kind().DestoryScore;
        StartRoutine(Co_PanelBrustComplete(panel, destroy));
    } else {
        m_PanelBrusting = false;
        --m_PanelBrusting_Ctn;
    }
}

Routine Board::Co_PanelBrustComplete(Ref<Panel> panel, bool destroy) {
    if (destroy) {
        panel->SetVisible(false);
        ShowDefaultPanel(panel.Get());
    }
    // With a PanelDestoryTime of 0.5 the cell takes hits again after 0.15 seconds, and the layer
    // goes 0.35 later. The count falls at the very end, so it can cover overlapping hits.
    const float restOfIt = panel->PanelDestoryTime - kPanelRecoverySeconds;
    co_await Seconds(kPanelRecoverySeconds);
    m_PanelBrusting = false;
    co_await Seconds(restOfIt);

    // Something else may have removed the layer during the waits, and then it no longer counts for
    // a goal here.
    if (std::ranges::find(m_ListPanel, panel) != m_ListPanel.end()) {
        panel->MissionApply();
        if (destroy) {
            PanelDestroy(*panel);
        }
    }
    m_MatchingCheck = true;
    --m_PanelBrusting_Ctn;
    MatchMgr->ResumeMatching();
}

// Holds the cell as if piece and layers were bursting, so Take, CombineBrust and PanelBrust do
// nothing. The flags are not counted: one Release undoes any number of calls.
void Board::Reserve() {
    m_ItemBrusting = m_PanelBrusting = true;
}

void Board::Release() {
    m_ItemBrusting = m_PanelBrusting = false;
    // A match that formed here meanwhile was passed over.
    m_MatchingCheck = true;
}

void Board::ShowSore_Init() {
    if (!ScoreShowing) {
        StartRoutine(Co_ShowScore());
    }
}

Routine Board::Co_ShowScore() {
    ScoreShowing = true;
    while (m_ItemScoreDelay || m_PanelScoreDelay) {
        co_await NextStep();
    }
    ScoreShowing = false;
    MatchMgr->ScoreTextShow(std::exchange(m_BrustScore, 0));
}

} // namespace vessimor
