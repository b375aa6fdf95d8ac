/*
 * Runs the garage screen: it readies the trucks on entry, opens the garage's dialogs, plays the
 * combining effect, finds and drops trucks, and picks where the player goes on leaving. UI_CarPort
 * reaches the manager through its static Instance, which must be set before StartUI runs. Two
 * one-shot flags on UI_CarPort carry the way in over to the way out.
 */
#include "meta/garage/car_port_manager.h"

#include "meta/map/stage_item_manager.h"
#include "shell/game_manager.h"
#include "shell/popup/popup_manager.h"
#include "shell/stage/game_result_pop.h"
#include "ui/ui_label.h"

#include <algorithm>

namespace vessimor {
namespace {

constexpr int kTruckShopFromStage = 100;
constexpr float kCombineFrameSeconds = 0.07F;
constexpr float kTutorialDelay = 0.5F;
constexpr float kTutorialTruckX = 100;

void Push(Popup dialog) {
    // While touch is switched off the request is dropped, not queued.
    if (GameManager::Instance().m_isTouch) {
        Popup_Manager::Instance().Popup_Push(dialog);
    }
}

} // namespace

void CarPortManager::Open() const {
    m_truckshop->SetActive(StageItemManager::Instance().TotalnowStage >= kTruckShopFromStage);
    SuperSaleIcon->SetActive(false);
    for (const Ref<CarPortTruck>& truck : m_MyFoodTruckList) {
        truck->StopTruck();
    }
    m_myBestFoodTruck->StopTruck();
}

void CarPortManager::mybesttruckclick() {
    Push(Popup::BestTruck);
}

void CarPortManager::MoveToAlbum() {
    Push(Popup::GarageAlbum);
}

void CarPortManager::supersalepop() {
    Push(Popup::GarageSale);
}

void CarPortManager::truckshopClick() {
    Push(Popup::SpecialItem2);
}

void CarPortManager::trucksaletimedisplay(const std::string& text) const {
    saletime->SetText(text);
}

void CarPortManager::truckcombineeffect(Vec3 position) {
    for (const Ref<Node>& frame : combinespr) {
        // Every frame is hidden and moved before the routine starts, so the effect plays in one
        // place from its first picture.
        frame->SetActive(false);
        frame->SetLocalPosition(position);
    }
    StartRoutine(Co_Combine());
}

// Works as a flip-book: each frame shows for 0.07 seconds and is hidden before the next, so ten
// frames would take about 0.7 seconds.
Routine CarPortManager::Co_Combine() {
    for (const Ref<Node>& frame : combinespr) {
        frame->SetActive(true);
        co_await Seconds(kCombineFrameSeconds);
        frame->SetActive(false);
    }
}

void CarPortManager::tutorialturcksetting() {
    // The tutorial needs at least two trucks in the list; at() throws if there are fewer.
    m_MyFoodTruckList.at(0)->GetNode().SetLocalXY({-kTutorialTruckX, 0});
    m_MyFoodTruckList.at(1)->GetNode().SetLocalXY({kTutorialTruckX, 0});
    CallAfter(kTutorialDelay, [] { Push(Popup::TruckTutorial); });
}

const CarPortTruck* CarPortManager::TruckAt(Vec2 pointOnCanvas) const {
    const auto found = std::ranges::find_if(m_MyFoodTruckList, [pointOnCanvas](const Ref<CarPortTruck>& truck) {
        return truck->IsActiveAndEnabled() && truck->Bounds().Contains(pointOnCanvas);
    });
    // Where trucks overlap, the one earliest in the list is returned.
    return found != m_MyFoodTruckList.end() ? found->Get() : nullptr;
}

void CarPortManager::CursorTruckDrop() const {
    for (const Ref<CarPortTruck>& truck : m_MyFoodTruckList) {
        // Testing the mark also clears it, so a truck is dropped once. The search ends at the
        // first marked truck.
        if (std::exchange(truck->m_isFoodTruckMove, false)) {
            truck->GetNode().SetActive(true);
            truck->GetNode().SetLocalPosition((*CursorManager::instance)->GetNode().LocalPosition());
            return;
        }
    }
}

void UI_CarPort::StartUI() {
    (*CarPortManager::Instance)->Open();
}

void UI_CarPort::MoveToWorldMap() {
    const bool fromResult = std::exchange(*gameresultchk, false);
    // The exchange stands on the left of the || so that it always runs. With the operands swapped,
    // a return from a result would leave playstatechk set for a later visit.
    const bool fromStage = std::exchange(*playstatechk, false) || fromResult;
    GameManager::Instance().SetGameState(fromStage ? GAMESTATE::ThreeMatch : GAMESTATE::WorldMap);
    Popup_Manager& popups = Popup_Manager::Instance();
    // The result goes first: with both flags set, its play button is refreshed and no GameOver
    // dialog is pushed.
    if (fromResult) {
        popups.Get<GameResultPop>(Popup::SpareResult).playbuttondisplay();
    } else if (fromStage) {
        popups.Popup_Push(Popup::GameOver);
    }
}

} // namespace vessimor
