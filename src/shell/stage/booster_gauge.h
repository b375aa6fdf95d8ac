// The gauge of the start dialog. It fills with first clears, and when it is full its box gives one of each booster.
#pragma once

#include "scene/event.h"
#include "scene/node.h"
#include "shell/stage/boosters.h"

#include <array>
#include <optional>

namespace vessimor {

class UILabel;
class UISprite;

class BoosterGauge : public Component {
public:
    // The gifts fly to `targets`.
    static BoosterGauge& Build(Node& parent, Vec2 position, const std::array<Ref<Node>, kBoosterCount>& targets);

    // Catches up with the saved value. It rewards even when it is not to be seen.
    void Show(bool visible);
    bool IsRunning() const { return BoosterAdd.IsRunning(); }

    // The gifts have landed.
    Event<> OnRewarded;

private:
    Routine Co_Fill();
    Routine Co_Reward();
    void ShowFull(bool full) const;
    void FlyGifts() const;

    Ref<Node> m_Gauge;
    Ref<UILabel> BoosterBonusLabel;
    Ref<UISprite> BoosterGaugeSprite;
    Ref<Node> BoosterBoxSprite;
    Ref<Node> BoxOpenEffect;
    Ref<Node> BoosterP;
    std::array<Ref<Node>, kBoosterCount> BoosterBonusSprite;
    std::array<Ref<Node>, kBoosterCount> m_Targets;
    // The value last shown; none before the first showing of the run.
    std::optional<int> CurrentBoosterGauge;
    RoutineHandle BoosterAdd;
};

} // namespace vessimor
