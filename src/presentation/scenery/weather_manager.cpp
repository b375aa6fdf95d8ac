/*
 * Steps a backdrop through morning, dusk and night on one timer and moves its doors on another.
 * OnEnable dresses the layers for the current state; after that OnUpdate counts both timers down
 * and ChangeWeather hands over to the Begin method of the next state. Each of these sets the new
 * state and its time first, then starts fades and a delayed call or a Sequence for what comes
 * later. Those later steps must end before the state does, or they would alter the layers of the
 * next one.
 */
#include "presentation/scenery/weather_manager.h"

#include "platform/random.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr Color kDuskMountain{1, 0.5F, 1, 1};
constexpr Color kNightMountain{0.5F, 0.5F, 1, 1};
constexpr Color kDuskSun{1, 0.5F, 0, 1};

constexpr float kDaySeconds = 60;
constexpr float kNightSeconds = 90;
constexpr float kSkyFadeSeconds = 10;
constexpr float kCloudFadeSeconds = 5;
constexpr float kLightSeconds = 0.5F;

// A light's cone first grows down as a thin beam, then widens.
struct StreetLight {
    // onAt counts seconds from the start of night and offAt from the start of morning. The first
    // light grows down from 10 to 10.5 and widens until 11; in the morning it narrows from 2 to
    // 2.5 and shrinks up until 3.
    float onAt;
    float offAt;
    float thinWidth;
    float fullWidth;
};

constexpr std::array<StreetLight, WeatherManager::kLightCount> kLights{{
    {10, 2, 0.5F, 1},
    {12, 5, 0.25F, 0.5F},
    {14, 8, 0.35F, 0.7F},
}};

// Switches a layer on or off, wholly transparent.
void SetClear(SpriteRenderer& layer, bool active) {
    layer.SetAlpha(0);
    layer.GetNode().SetActive(active);
}

} // namespace

void WeatherManager::OnEnable() {
    switch (Weather) {
    case WeatherType::MORNING:
        MountainSprite->SetColor(kWhite);
        NightSky->GetNode().SetActive(false);
        NightCloudSprite->GetNode().SetActive(false);
        break;
    case WeatherType::DINNER:
        MorningSky->SetEnabled(false);
        DinnerSky->SetAlpha(1);
        MountainSprite->SetColor(kDuskMountain);
        break;
    case WeatherType::NIGHT:
        for (const Ref<SpriteRenderer>& light : LightSprite) {
            light->SetAlpha(1);
        }
        MountainSprite->SetColor(kNightMountain);
        NightSky->SetAlpha(1);
        NightCloudSprite->SetAlpha(1);
        break;
    // Sun, Rain and Wind are not in the cycle: the layers stay as they are, and ChangeWeather does
    // nothing for them either.
    default: break;
    }
}

void WeatherManager::OnUpdate() {
    DoorEvenTime -= kStepSeconds;
    WeatherEventTime -= kStepSeconds;
    if (DoorEvenTime < 0) {
        DoorEvent();
    }
    if (WeatherEventTime < 0) {
        ChangeWeather();
    }
}

void WeatherManager::DoorEvent() {
    constexpr float kOpeningPuffAt = 2;
    constexpr float kClosingPuffAt = 0.3F;
    // The time to the next event includes the movement itself, so it has to be longer than the
    // whole door sequence.
    DoorEvenTime = DecorRandom().Range(15.0F, 25.0F);
    DoorOpen = !DoorOpen;
    Sequence doors(*this);
    for (std::size_t i = 0; i < DoorObj.size(); ++i) {
        Node& door = *DoorObj[i];
        // Fills DoorVec during the first event. That event is an opening and its tweens have not
        // run yet, so these are the closed positions that later closings return to.
        if (DoorVec.size() == i) {
            DoorVec.push_back(door.Position());
        }
        // Doors open in order, one second apart, and close in reverse. With three, opening starts
        // at 0, 1 and 2 and takes 1.5, 2 and 2.5 seconds, ending at 4.5; closing starts with the
        // third door and ends at 3.5.
        const float seconds = static_cast<float>(i + 1) / 2 + 1;
        if (DoorOpen) {
            doors.Insert(static_cast<float>(i),
                         TweenMoveY(door, VisitPos->Position().y, seconds).SetEase(Ease::InQuad));
        } else {
            doors.Insert(static_cast<float>(DoorObj.size() - 1 - i), TweenMove(door, DoorVec[i], seconds));
        }
    }
    doors.CallAt(DoorOpen ? kOpeningPuffAt : kClosingPuffAt, [this] { DoorEffect->Play(); }).Play();
}

void WeatherManager::ChangeWeather() {
    switch (Weather) {
    case WeatherType::MORNING: BeginDusk(); break;
    case WeatherType::DINNER: BeginNight(); break;
    case WeatherType::NIGHT: BeginMorning(); break;
    default: break;
    }
}

void WeatherManager::BeginDusk() {
    Weather = WeatherType::DINNER;
    WeatherEventTime = kDaySeconds;
    // Made transparent before it is faded in, so the layer does not show at its old alpha first.
    SetClear(*DinnerSky, true);
    StartRoutine(Co_Fade(DinnerSky, kSkyFadeSeconds, true, kDuskMountain));
    CallAfter(kSkyFadeSeconds, [this] {
        // The morning sky goes only once the dusk sky is opaque; sooner, there would be a gap
        // behind the half-faded layer.
        MorningSky->SetEnabled(false);
        SetSunLight(kDuskSun);
    });
}

void WeatherManager::BeginNight() {
    Weather = WeatherType::NIGHT;
    WeatherEventTime = kNightSeconds;
    SetClear(*NightSky, true);
    SetClear(*NightCloudSprite, true);
    StartRoutine(Co_Fade(NightSky, kSkyFadeSeconds, true, kNightMountain));
    // No mountain colour here: the sky's fade already drives it, and two routines would overwrite
    // each other's blend.
    StartRoutine(Co_Fade(NightCloudSprite, kCloudFadeSeconds, true, std::nullopt));
    for (const Ref<ParticleSystem>& sun : SunEffect) {
        // Only the looping ends, so particles already in the air can live out their time.
        sun->Settings().loop = false;
    }
    Sequence night(*this);
    night.CallAt(kSkyFadeSeconds, [this] { SetClear(*DinnerSky, false); });
    for (std::size_t i = 0; i < kLightCount; ++i) {
        SetLightLooping(i, true);
        Node& cone = LightSprite[i]->GetNode();
        // Captures i by value, since the call runs long after the loop has ended.
        night.CallAt(kLights[i].onAt, [this, i] {
            SetClear(*LightSprite[i], true);
            // Height 0 at the thin width is the start of the beam; the two tweens below stretch it
            // down and then out.
            LightSprite[i]->GetNode().SetScale({kLights[i].thinWidth, 0});
            StartRoutine(Co_Fade(LightSprite[i], kLightSeconds, true, std::nullopt));
        });
        night.Insert(kLights[i].onAt, TweenScaleY(cone, 1, kLightSeconds));
        night.Insert(kLights[i].onAt + kLightSeconds, TweenScaleX(cone, kLights[i].fullWidth, kLightSeconds));
    }
    night.Play();
}

void WeatherManager::BeginMorning() {
    Weather = WeatherType::MORNING;
    WeatherEventTime = kDaySeconds;
    // Must be on before the night sky thins, as it is what shows through.
    MorningSky->SetEnabled(true);
    StartRoutine(Co_Fade(NightCloudSprite, kCloudFadeSeconds, false, std::nullopt));
    StartRoutine(Co_Fade(NightSky, kSkyFadeSeconds, false, kWhite));
    Sequence dawn(*this);
    dawn.CallAt(kSkyFadeSeconds, [this] {
        SetSunLight(kWhite);
        for (const Ref<ParticleSystem>& sun : SunEffect) {
            sun->Settings().loop = true;
            sun->Play();
        }
    });
    for (std::size_t i = 0; i < kLightCount; ++i) {
        Node& cone = LightSprite[i]->GetNode();
        dawn.CallAt(kLights[i].offAt, [this, i] { SetLightLooping(i, false); });
        dawn.Insert(kLights[i].offAt, TweenScaleX(cone, kLights[i].thinWidth, kLightSeconds));
        dawn.Insert(kLights[i].offAt + kLightSeconds, TweenScaleY(cone, 0, kLightSeconds));
        // The cone is flat one second after offAt, but its node stays on until ten seconds after
        // it: 12, 15 and 18 seconds into the morning.
        dawn.CallAt(kLights[i].offAt + kSkyFadeSeconds, [this, i] { SetClear(*LightSprite[i], false); });
    }
    dawn.Play();
}

void WeatherManager::SetSunLight(Color color) const {
    for (const Ref<ParticleSystem>& sun : SunEffect) {
        sun->Settings().color = color;
    }
}

// A system that has stopped looping has run out, so looping again needs a fresh start.
void WeatherManager::SetLightLooping(std::size_t light, bool looping) const {
    LightEffect[light]->Settings().loop = looping;
    if (looping) {
        LightEffect[light]->Play();
    }
}

// A layer that has faded out is switched off.
Routine WeatherManager::Co_Fade(Ref<SpriteRenderer> layer, float seconds, bool in, std::optional<Color> mountainTo) {
    // Read once, so each step blends from the same colour and the last, with a share of 1, lands
    // exactly on mountainTo.
    const Color mountainFrom = MountainSprite->GetColor();
    for (int step = 1, steps = StepsIn(seconds); step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        layer->SetAlpha(in ? share : 1 - share);
        if (mountainTo) {
            MountainSprite->SetColor(Lerp(mountainFrom, *mountainTo, share));
        }
        co_await NextStep();
    }
    layer->GetNode().SetActive(in);
}

} // namespace vessimor
