// Components that size or place one thing by another while a screen settles.
#pragma once

#include "scene/node.h"

namespace vessimor {

class SpriteRenderer;
class UITweener;

// Lets the node's anchor and stretch lay it out for a moment, then frees it and starts its tweens.
class WidgetAutoSize : public Component {
public:
    std::vector<Ref<UITweener>> tween;
    // Is set to run from wherever the node came to rest, sideways by MoveX.
    Ref<UITweener> LoopTween;
    float MoveX = 0;
    float DelayTime = 0.5F;

private:
    void OnUpdate() override;
    void ChangeMode();
};

// Makes the camera on its node fit the canvas's width, or its height on screens of exactly the listed shapes.
class FitController : public Component {
public:
    explicit FitController(std::vector<Vec2> shapes) : m_ListPPI_Ratio(std::move(shapes)) {}

private:
    void OnCreate() override;

    std::vector<Vec2> m_ListPPI_Ratio;
};

// During its first second, scales a sprite of unit size so that its top edge reaches a pivot.
class AutoSpritePivot : public Component {
public:
    AutoSpritePivot(Node& pivot, Node& sprite) : UpPivot(pivot), Sprite(sprite) {}

private:
    void OnUpdate() override;

    Ref<Node> UpPivot;
    Ref<Node> Sprite;
    float EventTime = 0;
};

// During its first second, scales its node to the width and twice the height of a sprite.
class WaterPivot : public Component {
public:
    explicit WaterPivot(SpriteRenderer& target);

private:
    void OnUpdate() override;

    Ref<SpriteRenderer> TargetSprite;
    float EventTime = 1;
};

// Keeps its node on top of another.
class Follow : public Component {
public:
    Ref<Node> FollowObj;

private:
    void OnUpdate() override;
};

} // namespace vessimor
