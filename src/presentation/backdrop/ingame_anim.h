// Runs one backdrop of the match screen through day, sunset, night and dawn, without end.
#pragma once

#include "scene/drawing/sprite_renderer.h"

namespace vessimor {

class ParticleSystem;

enum class InGameTime { Day, Night };
enum class BackGroundType { House, Field, Farm };

class IngameAnim : public Component {
public:
    // Of LandObjs: what drives by and what floats by. Each has a position tween.
    static constexpr std::size_t kVehicle = 2;
    static constexpr std::size_t kDrifter = 3;

    // The cycle runs on `host`, so it goes on while the backdrop is hidden.
    IngameAnim(Component& host, BackGroundType type) : m_Host(host), m_BackgroundType(type) {}

    void TurnOnOffTractorGas(bool isTrue) const;

    InGameTime m_GameTime = InGameTime::Day;
    Ref<SpriteRenderer> Sky;
    Ref<SpriteRenderer> Sky_Stars; // its position tween is the drift of the stars
    Ref<SpriteRenderer> Moon;
    std::vector<Ref<SpriteRenderer>> Clouds;
    std::vector<Ref<SpriteRenderer>> LandObjs;
    std::vector<Ref<SpriteRenderer>> NightLights; // the alpha tween of each is its flicker
    Ref<ParticleSystem> Tractor_Gas;
    Ref<Node> StarFall;
    Ref<Node> StarFall2;

private:
    void OnEnable() override;
    void OnStart() override;

    Routine Co_Cycle();
    Routine Co_Evening();
    Routine Co_Dawn();
    void SetTraffic(bool moving) const;
    void Tint(Color sky, Color land, float seconds) const;
    void FadeNightSky(bool isDay, float seconds) const;
    void FadeNightLights(bool isDay, float delay) const;
    bool IsHouse() const { return m_BackgroundType == BackGroundType::House; }

    Ref<Component> m_Host;
    BackGroundType m_BackgroundType;
};

} // namespace vessimor
