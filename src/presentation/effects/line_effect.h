// The beams and shots of line and cross blasts. They are only to be seen: the abilities burst the cells.
#pragma once

#include "core/enums.h"
#include "presentation/effects/base_restore.h"

#include <array>

namespace vessimor {

class SpriteRenderer;

enum class LineType { LineX, LineY, CrossLT, CrossRT };

class LineEffect : public BaseRestore {
public:
    static void Build(Node& node);

    // Each returns the copy after 3 s. With no colour the beam takes one at random.
    void LineXEffect(Vec3 pos, ColorType color);
    void LineYEffect(Vec3 pos, ColorType color);
    void LineCEffect(Vec3 pos, ColorType color, bool bonus);

    // A bomb paired with a line or a cross: the charge, followed on the same copy by the two halves of the big shot,
    // which launch at 0.95 s and return it after 2.5 s.
    void CombineBrust_Sprite1(Vec3 pos, ColorType color, bool cross);
    void LineShotBigEffect(Vec3 pos, ColorType color, LineType line);

    void LineShotEffect(ColorType color, LineType line, bool bonus);
    void Reset(Vec3 pos);

    void EndHandOut() override;

private:
    struct BeamTiming {
        float length;
        float growSeconds;
        float fadeStart;
        float fadeSeconds;
    };

    void FireStraight(Vec3 pos, ColorType color, LineType line);
    void ShowBeam(LineType line, ColorType color, const BeamTiming& timing);
    void FireShot(Node& shot, float degrees, Color tint);
    void FireBigShot(Node& shot, Vec2 direction);

    std::array<Ref<SpriteRenderer>, 4> m_Beams; // by LineType
    std::array<Ref<Node>, 4> m_Shots;
    std::array<Ref<Node>, 4> m_BigShots;
    Ref<Node> m_BigShotAxes;
    Ref<SpriteRenderer> m_ChargeRing;
    Ref<SpriteRenderer> m_ChargeFlash;
};

} // namespace vessimor
