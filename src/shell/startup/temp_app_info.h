// For cheat mode: how long loading took, and how fast the frames come.
#pragma once

#include "platform/per_run.h"
#include "scene/node.h"

namespace vessimor {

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

    Ref<UILabel> loading_time;
    Ref<UILabel> _fps;
    double deltaTime = kStepSeconds;
    double m_LastFrame = 0;
};

} // namespace vessimor
