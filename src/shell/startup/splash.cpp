/*
 * Carries the launch through two short scenes by loading the next one by name: the video scene
 * leads to the logo scene, and that one to the game. Each BuildScene hangs its component on a
 * plain canvas, and the component's own start or update then drives the scene by the clock. The
 * logo fades and grows in for 0.9 seconds and rests for 0.1 before the game scene is loaded.
 * Splash can also put up a notice about tracking and store the platform's answer to the question
 * in the preferences.
 */
#include "shell/startup/splash.h"

#include "data/time/timechk.h"
#include "platform/clock.h"
#include "platform/current.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdk/sdks.h"
#include "platform/storage/preference_store.h"
#include "platform/strings.h"
#include "scene/animation/tween.h"
#include "scene/drawing/camera.h"
#include "scene/world.h"
#include "services/native_brige.h"
#include "shell/popup/ornaments.h"
#include "shell/startup/temp_app_info.h"
#include "ui/theme.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace vessimor {
namespace {

// Counted from OnStart by the clock; nothing here asks whether the clip itself has finished.
constexpr double kVideoSeconds = 2;
constexpr float kLogoRiseSeconds = 0.9F;
// Used twice: as the rest after the logo's rise, and as the pause before the tracking answer is
// fetched.
constexpr float kLogoHoldSeconds = 0.1F;

struct TrackingNotice {
    // Compared with the start of the locale, so "fr" also serves a locale such as "fr-CA".
    std::string_view language;
    // Holds a "{0}" that PreviewATTInfoPopup replaces with the game's name.
    const char* subTitle;
    const char* description;
    const char* button;
};

constexpr const char* kEnglishSubTitle = "Privacy tracking rights are used to provide personalized advertising for "
                                         "\"{0}\" in accordance with Apple's policies.";
constexpr const char* kEnglishDescription = "These rights are only used to provide personalized advertising.";

// The last row fits every language.
constexpr auto kTrackingNotices = std::to_array<TrackingNotice>({
    {"zh", "隐私跟踪权用于根据Apple的政策为 \"{0}\"提供个性化广告。", "这些权利仅用于提供个性化广告。", "关闭"},
    {"en", kEnglishSubTitle, kEnglishDescription, "close"},
    {"fr",
     "Les droits de suivi de la confidentialité sont utilisés pour fournir une publicité personnalisée pour \"{0}\" "
     "conformément aux politiques d'Apple.",
     "Ces droits ne sont utilisés que pour fournir une publicité personnalisée.", "Fermer"},
    {"de",
     "Datenschutz-Tracking-Rechte werden verwendet, um personalisierte Werbung für \"{0}\" gemäß den Richtlinien von "
     "Apple bereitzustellen.",
     "Diese Rechte werden nur zur Bereitstellung personalisierter Werbung verwendet.", "schließen"},
    {"ja",
     "プライバシー追跡権は、Appleのポリシーに従って\"{0}\"のパーソナライズされた広告を提供するために使用されます。",
     "これらの権利は、パーソナライズされた広告を提供するためにのみ使用されます。", "閉じる"},
    {"ko", "개인정보 추적 권한은 \"{0}\"을(를) Apple의 정책에 따라 개인 맞춤 광고를 제공하는데 사용됩니다.",
     "해당 권한은 개인 맞춤 광고를 제공하는데만 사용됩니다.", "닫기"},
    {"es",
     "Los derechos de seguimiento de la privacidad se utilizan para proporcionar publicidad personalizada para \"{0}\" "
     "de acuerdo con las políticas de Apple.",
     "Estos derechos solo se utilizan para proporcionar publicidad personalizada.", "cerca"},
    {"", kEnglishSubTitle, kEnglishDescription, "OK"},
});

std::string VideoPath() {
    return CurrentFiles().ResourcePath("play.mp4");
}

Node& AddPlainCanvas(Node& scene, Color color) {
    Node& canvas = AddCanvas(scene).GetNode();
    AddDimmer(canvas, "Paper").SetColor(color);
    return canvas;
}

} // namespace

// The error code keeps a failed lookup from throwing: a missing or unreadable path simply counts
// as no video.
bool GoogleLogo::HasVideo() {
    std::error_code ignored;
    return std::filesystem::is_regular_file(VideoPath(), ignored);
}

void GoogleLogo::BuildScene(Node& scene) {
    AddPlainCanvas(scene, kWhite).Add<GoogleLogo>();
}

void GoogleLogo::OnStart() {
    // Taken before the video is asked for, so the time that call takes counts towards the two
    // seconds as well.
    Starttime = CurrentClock().SecondsSinceStart();
    CurrentSdks().launcher.PlayVideo(VideoPath());
}

void GoogleLogo::OnUpdate() {
    if (CurrentClock().SecondsSinceStart() - Starttime > kVideoSeconds) {
        World::Current().LoadScene(kLogoScene);
    }
}

void Splash::BuildScene(Node& scene) {
    Node& canvas = AddPlainCanvas(scene, Rgb(0xFFF6E2));
    Node& logo = canvas.AddChild("Logo", {0, 40});
    AddImage(logo, "Glow", "theme/glow", {0, 40}, Vec2{620}).SetColor(Rgb(0xFFD980));
    AddImage(logo, "Studio", "title/studio");
    // Co_Show raises the alpha from here to 1; without this the logo would stand at full strength
    // before its fade.
    logo.SetAlpha(0);
    // Co_Show dereferences this node, so it has to be set before the component starts.
    canvas.Add<Splash>().companylogo = logo;
}

void Splash::PreviewATTInfoPopup() {
    // The first fitting row wins, so the row for every language has to stay last. It is also why
    // the result can be dereferenced without a check for the end.
    const TrackingNotice& notice = *std::ranges::find_if(
        kTrackingNotices, [](const TrackingNotice& row) { return CurrentLocale().starts_with(row.language); });
    Node& panel = GetNode().AddChild("Tracking");
    AddDimmer(panel);
    AddFrame(panel, {570, 560});
    AddRibbon(panel, "App Tracking Transparency", {0, 272});
    AddParagraph(panel, "SubTitle", ReplaceAll(notice.subTitle, "{0}", "Vessimor"), BodyText(), {0, 90}, {490, 220});
    AddParagraph(panel, "Description", notice.description, BodyText(24), {0, -110}, {490, 140});
    AddTextButton(panel, "close", notice.button, Paint::Green, {0, -262}, OnClickClose);
}

void Splash::OnClickClose() {
    World::Current().LoadScene(kGameScene);
}

Routine Splash::CO_GoToThreematch() {
    co_await Seconds(kLogoHoldSeconds);
    co_await EndOfFrame();
    const int answer = static_cast<int>(Native_Brige::Get_IDFA());
    LogInfo("eIDFA: {}", answer);
    // Stored as the decimal text of the answer's number, so a reader has to parse it back, and a
    // change in the numbering would change what saved values mean.
    CurrentPreferences().SetString("eIDFA", std::to_string(answer));
    CurrentPreferences().Save();
}

Routine Splash::Co_Show() {
    tempUtility::setLoadingTimeStart();
    World::Current().SceneRoot().AddChild("Timechk").Add<Timechk>();
    companylogo->SetScale(0.85F);
    // The fade takes a third of the rise, 0.3 seconds, so the logo is fully opaque while it still
    // grows from 0.85 to 1. Neither tween is awaited; the wait below covers both.
    TweenAlpha(*companylogo, 1, kLogoRiseSeconds / 3).Play();
    TweenScale(*companylogo, 1, kLogoRiseSeconds).SetEase(Ease::OutCubic).Play();
    co_await Seconds(kLogoRiseSeconds + kLogoHoldSeconds);
    World::Current().LoadScene(kGameScene);
}

} // namespace vessimor
