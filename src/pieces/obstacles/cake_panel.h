// A quarter of a cake. Each takes two hits; the eighth hit on the cake sets off a blast across the whole board.
#pragma once

#include "engine/panels/panel.h"
#include "platform/per_run.h"

namespace vessimor {

class CakePanel : public Panel {
public:
    void Init(Board& board, const PanelData& data) override;
    void Brust(Board* arroundRoot, HitReport Complete) override;

    // A cake's rings are spreading, during which the other cakes ignore what bursts beside them.
    static inline PerRun<bool> IsCakeAbility;

private:
    using Quarters = std::vector<Ref<CakePanel>>;

    void BuildLook() override;
    // From A to D; none unless all four are there.
    Quarters WholeCake() const;
    void CakeBrustCount() const;
    Routine CakeBurstEgg();
    void ShowHit(int candles) const;

    Ref<SpriteRenderer> m_Crack;
    int CakeBrustCnt = 0; // kept by the A quarter
};

} // namespace vessimor
