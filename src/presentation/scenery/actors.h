// Small motions for scenery: a hop, a bob, a squash, a flip, a swing, a blink. Each either loops by itself or plays
// one cycle when asked. Lengths are in the parent's units and times in seconds.
#pragma once

#include "scene/node.h"

namespace vessimor {

class SpriteRenderer;
class UITweener;

class WorldObjectAnimation : public Component {
public:
    virtual bool IsPlay() const { return m_IsPlay; }
    // Does nothing while it is already playing.
    virtual void Actor() = 0;

    void SetLoop(bool isLoop) { IsLoop = IsCantLoop ? IsLoop : isLoop; }
    bool Active() const { return IsEnabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    bool IsCantLoop = false;
    bool IsLoop = false;

protected:
    void OnStart() override { PlayIfLooping(); }
    void OnEnable() override { PlayIfLooping(); }
    void OnDisable() override { m_IsPlay = false; }

    bool CanPlay() const;
    // Marks the actor as playing until the routine has ended.
    void Perform(Routine cycles);

    bool m_IsPlay = false;

private:
    void PlayIfLooping();
    Routine Co_Perform(Routine cycles);
};

// An actor that is put back where it stood when it is switched off.
class PlacedActor : public WorldObjectAnimation {
protected:
    void OnCreate() override;
    void OnDisable() override;
    void MoveBy(float height, float seconds, bool snapping) const;

private:
    Vec3 m_StartPos{0};
};

// A vertical squash.
class Spring : public WorldObjectAnimation {
public:
    void Actor() override;

    float MaxScale = 1;
    float MinScale = 0.9F;
    float DelayTime = 0;
    float RepeatTime = 0.2F;

private:
    void OnCreate() override;
    void OnDisable() override;
    Routine Co_Squash();

    Vec2 m_StartScale{0};
};

// A hop, with a squash before and after from the Spring on the same node.
class Jump : public PlacedActor {
public:
    void Actor() override;

    int UpMove = 10;
    int DownMove = 10;
    float DelayTime = 0.2F;
    float RepeatTime = 0.6F;
    bool Snapping = false;

private:
    Routine JumpActor(Ref<Spring> spring);
};

// Turns round to face the other way.
class Reverse : public WorldObjectAnimation {
public:
    void Actor() override;

    float DelayTime = 1;
    float RepeatTime = 0.1F;

private:
    Routine ReverseActor();
};

// A swing about z.
class Rocking : public PlacedActor {
public:
    void Actor() override;

    Ref<Node> Terget; // its own node when empty
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1F;
    float RepeatTime = 1;

private:
    Routine Co_Swing();
};

// Shows its pictures for one run of its widget tweens. Other actors borrow these as their effects.
class MyTweenerActor : public WorldObjectAnimation {
public:
    void Actor() override;

    // Takes the tweens and pictures beneath its node, unless it was given some. Runs by itself at the start.
    void Init();
    // Becomes a child of the node, in its middle and unscaled.
    void MoveOnto(Node& parent) const;

    bool IsPublicObj = false; // shared by many borrowers
    std::vector<Ref<UITweener>> Tweeners;
    std::vector<Ref<SpriteRenderer>> Sprites;
    float RepeatTime = -1; // -1 takes it from the first tween
    float Size = 1;

private:
    void OnStart() override;
    Routine ActorRepeat();
    void SetShown(bool shown) const;
};

// A bob, with an effect each time it rises.
class Dounce : public PlacedActor {
public:
    void Actor() override;

    Ref<MyTweenerActor> Effect;
    std::string EffectName;
    float EffectSize = 1;
    int UpMove = 5;
    int DownMove = 5;
    float m_DelayTime = 0.1F;
    float RepeatTime = 1;
    bool RandomStartDelay = false;
    bool Snapping = false;

private:
    void OnStart() override;
    float DelayTime() const;
    Routine DelayActor();
    Routine Co_Bob();
    void EffectActor() const;
};

// Plays a borrowed effect on its node.
class EffectActpr : public WorldObjectAnimation {
public:
    bool IsPlay() const override;
    void Actor() override;
    void Init();

    std::string EffectName;
    Ref<Node> Pivot; // its own node when empty

private:
    void OnStart() override;

    Ref<MyTweenerActor> AnimationActor;
};

} // namespace vessimor
