/*
 * Drives small sky decorations, each by a timer or a distance that its own OnUpdate counts in
 * fixed steps. Lightning and the pulsing light start a routine when their timer runs out, and
 * Co_Ramp feeds those routines a rising share to turn into colour or alpha. Since a routine can be
 * cut off halfway, their OnEnable puts the resting look back. The clouds and the day and night
 * switch change their nodes directly.
 */
#include "presentation/scenery/sky.h"

#include "platform/random.h"
#include "presentation/sound/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace vessimor {
namespace {

constexpr float kFlickerSeconds = 0.05F;
constexpr float kFlashHoldSeconds = 1;
constexpr float kFlashFadeSeconds = 1.25F;

constexpr float kDimAlpha = 0.5F;
constexpr float kDimSeconds = 1;
constexpr float kDimPauseSeconds = 0.2F;

constexpr float kCloudStep = 0.2F;
constexpr float kCloudWay = 700;
constexpr float kCloudRightStart = 300;

constexpr float kSkySeconds = 20;
constexpr float kSkyBlendSeconds = 5;

// Shows a value going from 0 to 1, a step at a time. Unlike a tween, it stops when its owner is switched off.
Routine Co_Ramp(float seconds, std::function<void(float)> show) {
    // The wait comes first, so 0 is not shown but 1 is: four steps show 0.25, 0.5, 0.75 and 1.
    for (int step = 1, steps = StepsIn(seconds); step <= steps; ++step) {
        co_await NextStep();
        show(static_cast<float>(step) / static_cast<float>(steps));
    }
}

} // namespace

void ThunderAnim::OnUpdate() {
    CurrentDelay -= kStepSeconds;
    if (CurrentDelay < 0) {
        // The new wait begins with the strike, not after it. A strike takes 0.05 + 0.05 + 1 + 1.25
        // = 2.35 seconds, well under the shortest wait of 10, so two do not overlap.
        DrawDelay();
        StartRoutine(LightOnOff());
    }
}

void ThunderAnim::DrawDelay() {
    CurrentDelay = static_cast<float>(DecorRandom().Range(10, 15));
}

Routine ThunderAnim::LightOnOff() {
    if (!Thunder.empty()) {
        SoundManager::Instance().PlayEffect(Thunder, false, 1);
    }
    ShowFlash(1);
    co_await Seconds(kFlickerSeconds);
    ShowFlash(0);
    co_await Seconds(kFlickerSeconds);
    ShowFlash(1);
    co_await Seconds(kFlashHoldSeconds);
    co_await Co_Ramp(kFlashFadeSeconds, [this](float share) { ShowFlash(1 - share); });
}

void ThunderAnim::ShowFlash(float strength) const {
    auto& flash = GetNode().Get<SpriteRenderer>();
    flash.SetColor({1, 1, 1, strength});
    flash.SetEnabled(strength > 0);
    // At full strength the base falls to half brightness and the ghosts reach half alpha; at 0 the
    // base is white and the ghosts are invisible.
    BaseSprite->SetColor({Vec3{1 - strength / 2}, 1});
    for (const Ref<SpriteRenderer>& ghost : GhostImage) {
        ghost->SetColor({1, 1, 1, strength / 2});
    }
}

void LightAnim::OnCreate() {
    CurrentDelay = DecorRandom().Range(3.0F, 6.0F);
}

void LightAnim::OnEnable() {
    GetNode().Get<SpriteRenderer>().SetColor(kWhite);
    OnOff = true;
}

void LightAnim::OnUpdate() {
    CurrentDelay -= kStepSeconds;
    if (CurrentDelay < 0) {
        // The wait must outlast the one-second ramp, or two ramps would set the alpha at once.
        CurrentDelay = DecorRandom().Range(3.0F, 4.0F);
        OnOff = !OnOff;
        StartRoutine(LightOnOff(OnOff));
    }
}

Routine LightAnim::LightOnOff(bool on) {
    GetNode().Get<SpriteRenderer>().SetEnabled(true);
    co_await Co_Ramp(kDimSeconds, [this, on](float share) {
        GetNode().Get<SpriteRenderer>().SetAlpha(Lerp(kDimAlpha, 1.0F, on ? share : 1 - share));
    });
    if (!on) {
        // Cuts short the wait drawn when the dimming began, so the light turns bright again after
        // 0.2 seconds.
        CurrentDelay = kDimPauseSeconds;
    }
}

void Cloud::OnCreate() {
    constexpr std::array<std::array<bool, 3>, 4> kCombinations{
        {{true, true, true}, {true, false, true}, {false, true, true}, {true, true, false}}};
    const auto& shown = kCombinations.at(DecorRandom().Range(0, static_cast<int>(kCombinations.size())));
    for (std::size_t i = 0; i < cloudlist.size(); ++i) {
        cloudlist[i]->SetActive(shown[i]);
    }
    const bool leftward = DecorRandom().Range(0, 2) == 0;
    movegab = leftward ? -kCloudStep : kCloudStep;
    // A cloud going left starts 300 further right; either way it then covers 700 units, about 3500
    // steps of 0.2.
    const Vec3 shift(leftward ? kCloudRightStart : 0, DecorRandom().Range(200, 300), 0);
    GetNode().SetLocalPosition(GetNode().LocalPosition() + shift);
}

void Cloud::OnUpdate() {
    if (nowpos < kCloudWay) {
        nowpos += kCloudStep;
        GetNode().SetLocalPosition(GetNode().LocalPosition() + Vec3{movegab, 0, 0});
    }
}

void CloudAnim::OnUpdate() {
    Node& node = GetNode();
    // Velo gives the direction and also caps the distance of one step, however high Speed is.
    node.SetPosition(node.Position() + Normalized(Velo) * std::min(Length(Velo), Speed * kStepSeconds));
    if (const float limit = LimitPivot->LocalPosition().x; std::abs(node.LocalPosition().x) > limit) {
        // Comes back one unit inside the far edge, so the limit is not met again at once: with a
        // limit of 500, Right reappears at -499. The side follows state, which must therefore
        // agree with the direction of Velo.
        node.SetLocalXY({state == CloudState::Left ? limit - 1 : 1 - limit, node.LocalPosition().y});
    }
}

void ChangeDayNight::ChangeState() {
    // Restarting the time here gives a change called from outside its full 20 seconds too.
    _eventTime = kSkySeconds;
    _state = _state == eState::DAY ? eState::NIGHT : eState::DAY;
    ShowSky();
}

Routine ChangeDayNight::BlendSky(bool toNight) {
    if (toNight) {
        co_await Co_Ramp(kSkyBlendSeconds, [this](float share) { SkyDay->SetAlpha(share); });
    }
}

void ChangeDayNight::OnUpdate() {
    _eventTime -= kStepSeconds;
    if (_eventTime < 0) {
        ChangeState();
    }
}

void ChangeDayNight::ShowSky() const {
    SkyDay->GetNode().SetActive(_state == eState::DAY);
    SkyNight->GetNode().SetActive(_state == eState::NIGHT);
}

} // namespace vessimor
