// The panel over the start dialog that sells three of a booster.
#pragma once

#include "scene/animation/tween.h"
#include "scene/event.h"
#include "scene/node.h"

namespace vessimor {

class UILabel;
class UISprite;

class BoosterBuyPanel : public Component {
public:
    // It begins hidden.
    static BoosterBuyPanel& Build(Node& parent);

    void Open(int booster);
    void BuyBoosterItem();
    void BackBuyPop();
    bool IsMoving() const { return m_Motion.IsPlaying(); }

    Event<> OnBought;

private:
    Ref<Node> m_Sheet;
    Ref<UILabel> ItemNameLabel;
    Ref<UISprite> ItemSprite;
    Ref<UILabel> BoosterDecLabel;
    Ref<UILabel> ItemCostLabel;
    TweenHandle m_Motion;
    int SelectNum = 0;
    bool Close = false;
};

} // namespace vessimor
