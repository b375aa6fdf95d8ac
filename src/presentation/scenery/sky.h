// Decorations of the sky: lightning, a pulsing light, clouds, and a switch between day and night.
#pragma once

#include "platform/per_run.h"
#include "scene/drawing/sprite_renderer.h"

#include <array>

namespace vessimor {

// Flashes the sprite on its node every 10 to 14 seconds.
class ThunderAnim : public Component {
public:
    Ref<SpriteRenderer> BaseSprite;                // darkened by a flash
    std::array<Ref<SpriteRenderer>, 2> GhostImage; // seen only in its light
    std::string Thunder;                           // a clip; empty for a silent strike

private:
    void OnCreate() override { DrawDelay(); }
    void OnEnable() override { ShowFlash(0); }
    void OnUpdate() override;

    void DrawDelay();
    Routine LightOnOff();
    void ShowFlash(float strength) const;

    float CurrentDelay = 0;
};

// Dims the sprite on its node to half now and then, and brings it straight back.
class LightAnim : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    Routine LightOnOff(bool on);

    float CurrentDelay = 0;
    bool OnOff = true;
};

// A chance choice of two or three clouds that drifts across once.
class Cloud : public Component {
public:
    explicit Cloud(const std::array<Ref<Node>, 3>& clouds) : cloudlist(clouds) {}

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::array<Ref<Node>, 3> cloudlist;
    float nowpos = 0;
    float movegab = 0;
};

enum class CloudState { Right, Left };

// Scrolls its node without end between a pivot's x and the opposite of it.
class CloudAnim : public Component {
public:
    CloudState state = CloudState::Right;
    Vec3 Velo{1, 0, 0};
    Ref<Node> LimitPivot;
    float Speed = 0;

private:
    void OnUpdate() override;
};

// Swaps two skies every 20 seconds, beginning at once.
class ChangeDayNight : public Component {
public:
    enum class eState { DAY, NIGHT };

    static inline PerRun<Ref<ChangeDayNight>> _instance;

    ChangeDayNight(SpriteRenderer& day, SpriteRenderer& night, eState state)
        : SkyDay(day), SkyNight(night), _state(state) {}

    void ChangeState();
    Routine BlendSky(bool toNight);

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override { ShowSky(); }
    void OnUpdate() override;
    void ShowSky() const;

    Ref<SpriteRenderer> SkyDay;
    Ref<SpriteRenderer> SkyNight;
    eState _state;
    float _eventTime = 0;
};

} // namespace vessimor
