// Makes the button on its node spring in from the right edge each time it is shown, and then pulse.
#pragma once

#include "scene/component.h"

namespace vessimor {

class BonusSkipButton : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void SkipButtonScale() const;
};

} // namespace vessimor
