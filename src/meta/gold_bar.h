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

    // The gain has been credited already.
    void AddMyGold(int gain, int step);

private:
    void OnDisable() override { Finish(); }
    Routine moneyadd(int step);
    void Finish();

    Ref<UILabel> m_Label;
    int addmoney = 0; // still to count
};

} // namespace vessimor
