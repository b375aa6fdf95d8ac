// Decodes the pictures of the screens to come while the logo and the title are up, so that no stage or dialog waits.
// The title is never seen again, so its own pictures are then freed.
#pragma once

#include "scene/component.h"

namespace vessimor {

class AtlasPreloader : public Component {
    void OnUpdate() override;

    std::size_t m_Next = 0;
    bool m_HoldsTitle = true;
};

} // namespace vessimor
