/*
 * Runs the day and night of the scenery behind the game. Co_Cycle() waits out a random length of
 * day or night, then runs Co_Evening() or Co_Dawn(), which start tweens for colours, stars and
 * lights and wait while they play. OnEnable() sets the look of the current time at once, without a
 * transition. The house differs from the fields: its traffic and gas belong to the day, while the
 * fields have gas and falling stars at night.
 */
#include "presentation/backdrop/ingame_anim.h"

#include "platform/random.h"
#include "presentation/scenery/ground.h"
#include "scene/animation/tween.h"
#include "scene/drawing/particle_system.h"
#include "ui/ui_tweener.h"

namespace vessimor {
namespace {

constexpr Spread kDaySeconds{90, 140};
constexpr Spread kNightSeconds{40, 60};
constexpr float kDayToNightSeconds = 12; // the sunset, and again the nightfall
constexpr float kNightToDaySeconds = 12;
// The stars drift from nightfall to the end of dawn, at most 12 + 60 + 12 = 84 seconds, so one
// drift lasts through the longest night.
constexpr float kStarDriftSeconds = 24 + kNightSeconds.to;

constexpr float kNightLightAlpha = 1;
constexpr float kNightStarsAlpha = 0.8F;
constexpr Color kSunsetSky = Rgb(0xFFB08C);
constexpr Color kSunsetLand = Rgb(0xFFC8A8);
constexpr Color kNightSky = Rgb(0x303078);
constexpr Color kNightLand = Rgb(0x6068A8);

constexpr float kCloudFadeSeconds = 5;
constexpr float kStarsInSeconds = 10;
constexpr float kStarsOutSeconds = 5;
constexpr float kLightFadeSeconds = 3;
constexpr float kLightsOutDelay = 2;
constexpr float kStarFallSeconds = 4;

void SetTweenOn(const Ref<SpriteRenderer>& picture, bool on) {
    // Pictures without a tweener are left as they are.
    if (auto* tweener = picture->GetNode().TryGet<UITweener>()) {
        tweener->SetEnabled(on);
    }
}

// Leaves the alpha to whatever is fading it meanwhile.
void ChangeColor(SpriteRenderer& target, Color colTo, float time) {
    // The starting colour is taken once, but the alpha is read again at each step. The target is
    // held by reference and must outlive the tween.
    const auto show = [&target, from = target.GetColor(), colTo](float share) {
        target.SetColor({Vec3(Lerp(from, colTo, share)), target.GetColor().a});
    };
    TweenValue(target, 0, 1, time, show).SetEase(Ease::Linear).Play();
}

// The star is hidden again and put back at its start after the fall, ready for the next night.
void StarFallAnim(float delay, Node& star, Vec2 from, Vec2 to) {
    Sequence(star)
        .Wait(delay)
        .Call([&star, from] {
            star.SetLocalXY(from);
            star.SetActive(true);
        })
        .Append(TweenLocalMove(star, {to, 0}, kStarFallSeconds))
        .OnComplete([&star, from] {
            star.SetActive(false);
            star.SetLocalXY(from);
        })
        .Play();
}

} // namespace

void IngameAnim::TurnOnOffTractorGas(bool isTrue) const {
    if (Tractor_Gas && isTrue) {
        Tractor_Gas->Play();
    } else if (Tractor_Gas) {
        Tractor_Gas->Stop();
    }
}

void IngameAnim::OnEnable() {
    const bool night = m_GameTime == InGameTime::Night;
    Sky->SetColor(night ? kNightSky : kWhite);
    for (const auto& pictures : {Clouds, LandObjs}) {
        for (const Ref<SpriteRenderer>& picture : pictures) {
            picture->SetColor(night ? kNightLand : kWhite);
        }
    }
    Sky_Stars->SetAlpha(night ? kNightStarsAlpha : 0);
    Moon->SetAlpha(night ? 1 : 0);
    SetTweenOn(Sky_Stars, night);
    for (const Ref<SpriteRenderer>& light : NightLights) {
        light->SetAlpha(night ? kNightLightAlpha : 0);
        SetTweenOn(light, night);
    }
    if (IsHouse()) {
        SetTraffic(!night);
    }
    // The house's truck drives by day; in the fields the tractor works at night.
    TurnOnOffTractorGas(night != IsHouse());
}

void IngameAnim::OnStart() {
    Sky_Stars->GetNode().Get<UITweener>().Settings().duration = kStarDriftSeconds;
    m_Host->StartRoutine(Co_Cycle());
}

Routine IngameAnim::Co_Cycle() {
    while (true) {
        const bool day = m_GameTime == InGameTime::Day;
        const Spread length = day ? kDaySeconds : kNightSeconds;
        co_await Seconds(DecorRandom().Range(length.from, length.to));
        co_await (day ? Co_Evening() : Co_Dawn());
        // Changed after the transition, so OnEnable() in the middle of an evening still sets the
        // look of day.
        m_GameTime = day ? InGameTime::Night : InGameTime::Day;
    }
}

Routine IngameAnim::Co_Evening() {
    Tint(kSunsetSky, kSunsetLand, kDayToNightSeconds);
    if (IsHouse()) {
        SetTweenOn(LandObjs.at(kDrifter), false);
        TurnOnOffTractorGas(false);
    }
    // The wait is as long as the tint. The next one starts from the colour it finds, and two at
    // once would fight over the same pictures.
    co_await Seconds(kDayToNightSeconds);

    if (!IsHouse()) {
        const float low = m_BackgroundType == BackGroundType::Field ? -180 : -100;
        // Counted from the end of sunset. Nightfall takes 12 of these seconds, so the stars fall 3
        // and 25 seconds into the night, and the second is down at 29, before the shortest night
        // of 40 ends.
        StarFallAnim(15, *StarFall, {-400, -50}, {380, low});
        StarFallAnim(37, *StarFall2, {-350, -50}, {400, low});
    }
    Tint(kNightSky, kNightLand, kDayToNightSeconds);
    FadeNightSky(false, kStarsInSeconds);
    SetTweenOn(Sky_Stars, true);
    co_await Seconds(kDayToNightSeconds);

    // The lights begin to fade in 6 seconds into the night, and their tweeners start at 9, when
    // the fade is over.
    FadeNightLights(false, kDayToNightSeconds / 2);
    if (IsHouse()) {
        // The drifter has stood still since sunset; now the vehicle stops as well.
        SetTraffic(false);
    } else {
        TurnOnOffTractorGas(true);
    }
}

Routine IngameAnim::Co_Dawn() {
    Tint(kWhite, kWhite, kNightToDaySeconds);
    FadeNightSky(true, kStarsOutSeconds);
    if (!IsHouse()) {
        TurnOnOffTractorGas(false);
    }
    co_await Seconds(kNightToDaySeconds);

    // The lights outlast the dawn: they wait 2 seconds, fade for 3 and are out 5 seconds into the
    // day.
    FadeNightLights(true, kLightsOutDelay);
    if (IsHouse()) {
        SetTraffic(true);
        TurnOnOffTractorGas(true);
    }
    // The stars faded out within the first 5 of the 12 seconds, so their jump back to the start is
    // not seen.
    Sky_Stars->GetNode().Get<UITweener>().ResetToBeginning();
    SetTweenOn(Sky_Stars, false);
}

void IngameAnim::SetTraffic(bool moving) const {
    SetTweenOn(LandObjs.at(kVehicle), moving);
    LandObjs.at(kVehicle)->GetNode().Get<CarShake>().SetEnabled(moving);
    SetTweenOn(LandObjs.at(kDrifter), moving);
}

void IngameAnim::Tint(Color sky, Color land, float seconds) const {
    ChangeColor(*Sky, sky, seconds);
    for (const auto& pictures : {Clouds, LandObjs}) {
        for (const Ref<SpriteRenderer>& picture : pictures) {
            ChangeColor(*picture, land, seconds);
        }
    }
}

void IngameAnim::FadeNightSky(bool isDay, float seconds) const {
    for (const Ref<SpriteRenderer>& cloud : Clouds) {
        // Clouds take their own fixed time, whatever `seconds` says. Tint() colours them
        // meanwhile, which works because ChangeColor() keeps the alpha it finds.
        TweenAlpha(*cloud, isDay ? 1 : kNightStarsAlpha, kCloudFadeSeconds).Play();
    }
    TweenAlpha(*Sky_Stars, isDay ? 0 : kNightStarsAlpha, seconds).Play();
    TweenAlpha(*Moon, isDay ? 0 : 1, seconds).Play();
}

void IngameAnim::FadeNightLights(bool isDay, float delay) const {
    for (const Ref<SpriteRenderer>& light : NightLights) {
        // The tweener is switched when the fade completes, so by dawn it keeps running until the
        // light is out.
        TweenAlpha(*light, isDay ? 0 : kNightLightAlpha, kLightFadeSeconds)
            .Delay(delay)
            .OnComplete([light, isDay] { SetTweenOn(light, !isDay); })
            .Play();
    }
}

} // namespace vessimor
