// For cheat mode: how long loading took, and how fast the frames come, in the bottom left corner and above the banner
// ad while one shows.
#pragma once

#include "platform/per_run.h"
#include "scene/node.h"

namespace vessimor {

class UIAnchor;
class UILabel;

class tempUtility {
public:
    static void setLoadingTimeStart();
    static void setEndLoadingTime();
    // In seconds.
    static double getLoadingTime() { return *endLoadingTime - *startLoadingTime; }

private:
    static inline PerRun<double> startLoadingTime;
    static inline PerRun<double> endLoadingTime;
};

class tempAppInfo : public Component {
public:
    static tempAppInfo& Build(Node& canvas);
    void setLoadingTime(double seconds) const;

private:
    void OnUpdate() override;
    void KeepAboveBanner();

    Ref<UIAnchor> m_Corner;
    bool m_AboveBanner = false;
    Ref<UILabel> loading_time;
    Ref<UILabel> _fps;
    double deltaTime = kStepSeconds;
    double m_LastFrame = 0;
};

} // namespace vessimor
