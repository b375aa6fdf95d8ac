// Shows the player's gold, and can count a gain up to it.
#pragma once

#include "scene/node.h"

namespace vessimor {

class UILabel;

class GoldBar : public Component {
public:
    static GoldBar& Build(Node& parent, Vec2 position);

    // How much a count-up of that gain adds in a frame.
    static int StepFor(int gain);

    // The gain has been credited already. Gold held back for it is counted in now.
    void AddMyGold(int gain, int step);
    // Credited gold that is still on its way, such as a flying coin: the label leaves it out until it is counted in.
    void Hold(int gain) { held += gain; }

private:
    void OnDisable() override;
    Routine moneyadd(int step);
    void Finish();

    Ref<UILabel> m_Label;
    int addmoney = 0; // still to count
    int held = 0;     // not yet arrived
};

} // namespace vessimor
