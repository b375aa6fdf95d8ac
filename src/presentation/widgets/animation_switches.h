// Two one-line helpers for the tween or animator on the same node.
#pragma once

#include "scene/component.h"

namespace vessimor {

// Sets the node's alpha tween to a quick fade-in that begins after a short pause.
class spriteAlpha : public Component {
    void OnStart() override;
};

// Switches the node's animator between its enlarged and its idle clip.
class ScaleAni : public Component {
public:
    void ScaleAnichk() const;
    void Scaleidlechk() const;
};

} // namespace vessimor
