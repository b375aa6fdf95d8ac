// A pooled bolt of lightning from one node to another, with a glowing mark on the one it strikes.
#pragma once

#include "presentation/effects/base_restore.h"

namespace vessimor {

class LightningBolt;

class RainbowEffect : public BaseRestore {
public:
    static RainbowEffect& Build(Node& node, Color color);

    // Strikes from where `start` is now to where `end` is now. The bolt is gone at 1.5 s and returns at 2.5 s.
    void SetInfo2(Node& start, Node& end);

    // Switching the bolt on also throws sparks at its end.
    void TurnOnOffEff(bool isTrue);

    // Aims the bolt, switched off, and returns it just after `time`.
    void SetInfo(Node& start, Node& end, float time);

    // Swells the struck node, and puts it back.
    void OnVibration();
    void RePosition();

    void ReStore() { Restore(); }
    void EndHandOut() override;

private:
    void Aim(Node& start, Node& end, float nearer);

    Ref<LightningBolt> m_Bolt;
    Ref<Node> m_Point;
    Ref<Node> m_End;
    Vec3 m_TargetPosition{0};
};

} // namespace vessimor
