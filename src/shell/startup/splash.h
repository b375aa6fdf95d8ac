// The two short scenes before the game: the opening video, if there is one, and the studio's logo.
#pragma once

#include "scene/node.h"

#include <string>

namespace vessimor {

inline constexpr const char* kVideoScene = "video";
inline constexpr const char* kLogoScene = "logo";
inline constexpr const char* kGameScene = "Threematch";

class GoogleLogo : public Component {
public:
    static bool HasVideo();
    static void BuildScene(Node& scene);

private:
    void OnStart() override;
    void OnUpdate() override;

    double Starttime = 0;
};

class Splash : public Component {
public:
    static void BuildScene(Node& scene);

    // Explains, in the device's language, why a phone is about to ask for the right to track.
    void PreviewATTInfoPopup();
    static void OnClickClose();
    // Stores the answer to that question.
    static Routine CO_GoToThreematch();

private:
    void OnStart() override { StartRoutine(Co_Show()); }
    Routine Co_Show();

    Ref<Node> companylogo;
};

} // namespace vessimor
