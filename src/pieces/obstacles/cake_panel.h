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
    // The A quarter of the cake that this quarter belongs to, or none if the stage laid no A where it should be.
    CakePanel* FindQuarterA();
    // Of the A quarter: those of its cake that are still on the board, from A to D.
    Quarters StandingQuarters() const;
    void CakeBrustCount();
    Routine CakeBurstEgg();
    void ShowHit(int candles) const;

    Ref<SpriteRenderer> m_Crack;
    Ref<CakePanel> CakePanel_A;
    // Kept by the A quarter, which keeps counting after it has gone from the board.
    int CakeBrustCnt = 0;
    int m_QuartersLaid = 0; // that took it as their A at set-up
};

} // namespace vessimor
