// The buttons around the world map that lead to the shop, the rewards, the garage and the options.
#pragma once

#include "scene/node.h"

#include <string_view>

namespace vessimor {

class UIButton;
class UILabel;

class MapMenu : public Component {
public:
    // The anchors are the middles of the map's top and bottom edges.
    static MapMenu& Build(Node& hud, Node& top, Node& bottom);

    static void openCarPort();
    static void MoreGameClick();
    static void MissionIconClick();
    void saletimedisplay(const std::string& left) const;

private:
    // A button that comes and goes.
    struct Sometimes {
        Ref<Node> button;
        bool (*isShown)();
    };

    void OnUpdate() override;
    void ComeToTheGarage();
    static void EnterTheGarage();
    void BuildRewards(Node& column);
    void BuildOffers(Node& column);
    void BuildMissionIcon(Node& column);

    std::vector<Sometimes> m_Sometimes;
    Ref<UILabel> supersaletime;
    // The garage's pictures were uploaded in the last update; it opens in this one.
    bool m_GarageUploaded = false;
    int m_LastFrame = 0;
    int m_StepsUndrawn = 0;
};

} // namespace vessimor
