// Decorations that change with the weather: a swing, a bat, a candle, a flag and any frame animation.
#pragma once

#include "presentation/scenery/weather_type.h"
#include "ui/ui_tweener.h"

namespace vessimor {

// Widens the swing of the rotation tween on its node in the rain. A change waits for the running swing to end.
class RotAnim : public Component {
public:
    struct Swing {
        float from = 0; // degrees
        float to = 0;
        float seconds = 1;
    };

    explicit RotAnim(Swing inRain) : m_Max(inRain) {}

    void ChageWeather(WeatherType type);

private:
    void OnCreate() override;
    void OnEnable() override { Apply(); }
    Routine Co_ApplyAfterSwing();
    void Apply() const;

    Swing m_Basic;
    Swing m_Max;
    UITweener::Style m_Style = UITweener::Style::Loop;
    std::optional<WeatherType> m_Requested;
};

// One leg of a bat's flight.
struct MovePosition {
    Vec2 Vec{0};
    float Duration = 1;
    float Size = 1;
};

// Leaves its perch in the rain and comes back with the sun. Both bats have a sprite and a frame animation.
class BatAnim : public Component {
public:
    // `restSprite` is the perched bat's picture once it has landed.
    BatAnim(Node& perched, std::string restSprite) : m_Perched(perched), m_RestSprite(std::move(restSprite)) {}

    void WeatherChange(WeatherType type);
    void FlyBat(const std::vector<MovePosition>& move, const Action& action);

    std::vector<MovePosition> OutPosition;
    std::vector<MovePosition> InPosition;

private:
    void TakeOff();
    void Land();

    Ref<Node> m_Perched;
    std::string m_RestSprite;
    std::size_t CurrentPath = 0;
};

// Blows the flame of the particle system on its node aside and out, and lights it again.
class CandleAnim : public Component {
public:
    // `draught` is the sideways pull on the flame for a multiplier of 1.
    explicit CandleAnim(float draught) : m_Draught(draught) {}

    void ChageWeather(WeatherType type);
    void ChangeVel(float multiplier) const;

private:
    float m_Draught;
};

// Runs the frame animation on its node, or rests on one picture.
class ObjectAnim : public Component {
public:
    explicit ObjectAnim(std::string idle) : Idle(std::move(idle)) {}

    void ChagneWeather(bool onOff) const;

private:
    std::string Idle;
};

// Turns the flag on its node with the wind; it waves in the rain and hangs in the sun.
class FlagAnim : public Component {
public:
    explicit FlagAnim(std::string idle) : Idle(std::move(idle)) {}

    void ChagneWeather(WeatherType type, bool facesRight);

private:
    std::string Idle;
};

} // namespace vessimor
