// The score, and the gauge that lights a star at each of the stage's three star scores.
#pragma once

#include "scene/node.h"

#include <array>

namespace vessimor {

class UILabel;
class UISprite;
struct Stage;

class ScoreGauge : public Component {
public:
    static ScoreGauge& Build(Node& parent, Vec2 position, UILabel& scoreLabel);

    void ScoreUIInit(const Stage& stage);
    void ScoreUpdate(int score);

    // Off while a new stage resets the score, so that no star sparkles for it.
    bool StarGaugeSetting = false;

private:
    struct Star {
        Ref<Node> mark;
        Ref<Node> lit;
        std::int64_t score = 0;
    };

    Ref<UILabel> ScoreLabel;
    Ref<UISprite> m_Fill;
    std::array<Star, 3> m_Stars;
};

} // namespace vessimor
