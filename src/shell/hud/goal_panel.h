// The goals at the top of the match screen, and the collected pieces that fly up to them.
#pragma once

#include "engine/match_host.h"
#include "scene/node.h"

#include <string>

namespace vessimor {

class Camera;
class GoalItem;
class UILabel;

class GoalPanel : public Component {
public:
    static constexpr int kSlotCount = 4;

    // Flights are drawn under `flightRoot`.
    static GoalPanel& Build(Node& parent, Vec2 position, Node& flightRoot, Camera& matchCamera);
    // A score goal's line, the same here and in the goal dialog, in every language.
    static std::string ScoreLine(int score);

    // Forgets the flights of the last stage.
    void MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission);
    void MissionUpdate(int index, const MissionInfo& info);

    // In a flood of flights to one slot every second one is dropped: then this lowers `shown` itself, and the
    // flight's arrival is never called.
    void GetMissionItemAnim(const GoalFlight& flight, MissionInfo& shown, Action arrived);
    void GetMissionItemAnim_Stele(const GoalFlight& flight, Action arrived);

    bool HasFlights() const;

private:
    struct Slot {
        Ref<GoalItem> item;
        int MissionCount = 0;      // flights on their way
        bool MissionOnOff = false; // alternates in a flood
    };

    struct Flight : GoalFlight {
        Action onArrival;
    };

    void OnStart() override;

    Node& Launch(const Flight& flight);
    void Land(Node& flyer, const Flight& flight);
    Vec3 SlotPosition(int slot) const;
    Routine Co_FlyFish(Flight flight);
    Routine Co_FlyPiece(Flight flight);
    Routine Co_FlyStele(Flight flight);
    Routine Co_Travel(Ref<Node> flyer, Flight flight, bool alongCurve);

    std::array<Slot, kSlotCount> m_ListGoalItem;
    Ref<UILabel> m_ScoreMission;
    Ref<Node> m_ScoreClearCheck;
    Ref<Node> m_FlightRoot;
    Ref<Camera> m_MatchCamera;
};

} // namespace vessimor
