// The garage, where the food trucks stand on show, and its screen root.
#pragma once

#include "meta/garage/car_port_truck.h"
#include "shell/popup/message_pops.h"
#include "shell/ui_base.h"

namespace vessimor {

class UILabel;

class CarPortManager : public Component {
public:
    static inline PerRun<Ref<CarPortManager>> Instance;

    // Lays the garage out on its screen's node.
    static CarPortManager& Build(Node& screen);

    void Open() const;

    static void mybesttruckclick();
    static void MoveToAlbum();
    static void supersalepop();
    static void truckshopClick();

    void trucksaletimedisplay(const std::string& text) const;
    void truckcombineeffect(Vec3 position);
    void tutorialturcksetting();

    // Of the trucks that stand in the garage; null over none.
    const CarPortTruck* TruckAt(Vec2 pointOnCanvas) const;
    void CursorTruckDrop() const;

private:
    Routine Co_Combine();

    std::vector<Ref<CarPortTruck>> m_MyFoodTruckList;
    Ref<CarPortTruck> m_myBestFoodTruck;
    Ref<Node> SuperSaleIcon;
    Ref<UILabel> saletime;
    std::vector<Ref<Node>> combinespr;
    Ref<Node> m_truckshop;
};

class UI_CarPort : public UI_Base {
public:
    static UI_CarPort& Build(Node& canvas);

    UI_CarPort() : UI_Base(GAMESTATE::CarPort) {}

    void StartUI() override;
    // Back to the stage instead, if one of the flags says that the player came from there.
    static void MoveToWorldMap();

    static inline PerRun<bool> playstatechk;  // opened from a lost stage
    static inline PerRun<bool> gameresultchk; // opened from a stage's result
};

class TruckAlbumPop : public NormalPop {
public:
    void Build();
};

// Also what the garage's sale, its reward and its tutorial show.
class BestTruckPop : public NormalPop {
public:
    void Build();
};

} // namespace vessimor
