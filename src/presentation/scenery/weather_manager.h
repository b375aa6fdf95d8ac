// Runs a backdrop by itself: morning, dusk and night with three street lights, and doors that open and close.
#pragma once

#include "core/singleton.h"
#include "presentation/scenery/weather_type.h"
#include "scene/drawing/particle_system.h"
#include "scene/drawing/sprite_renderer.h"

#include <array>

namespace vessimor {

class WeatherManager : public Singleton<WeatherManager> {
public:
    static constexpr std::size_t kLightCount = 3;

    WeatherType Weather = WeatherType::Sun;

    Ref<Node> VisitPos; // the doors open to its height
    std::vector<Ref<Node>> DoorObj;
    Ref<ParticleSystem> DoorEffect;

    std::vector<Ref<ParticleSystem>> SunEffect;
    Ref<SpriteRenderer> MorningSky;
    Ref<SpriteRenderer> DinnerSky;
    Ref<SpriteRenderer> NightSky;
    Ref<SpriteRenderer> MountainSprite;
    Ref<SpriteRenderer> NightCloudSprite;
    std::array<Ref<SpriteRenderer>, kLightCount> LightSprite;
    std::array<Ref<ParticleSystem>, kLightCount> LightEffect;

private:
    void OnEnable() override;
    void OnUpdate() override;

    void DoorEvent();
    void ChangeWeather();
    void BeginDusk();
    void BeginNight();
    void BeginMorning();
    void SetSunLight(Color color) const;
    void SetLightLooping(std::size_t light, bool looping) const;
    Routine Co_Fade(Ref<SpriteRenderer> layer, float seconds, bool in, std::optional<Color> mountainTo);

    std::vector<Vec3> DoorVec;
    float DoorEvenTime = 30;
    float WeatherEventTime = 60;
    bool DoorOpen = false;
};

} // namespace vessimor
