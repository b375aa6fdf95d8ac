// Looks after a scene's ambient actors: lends out the effects they share, chooses which of them loop, and now and
// then sets off an idle one near the camera.
#pragma once

#include "platform/per_run.h"
#include "presentation/scenery/actors.h"

#include <map>

namespace vessimor {

class AnimationManager : public Component {
public:
    static inline PerRun<Ref<AnimationManager>> Instance;

    // The shared effect of that name, or a copy of its own under `copyParent`; empty for an unknown name.
    static Ref<MyTweenerActor> BorrowEffect(const std::string& name, Node* copyParent);

    // Starts setting off idle actors.
    void OnPlay();

    std::vector<Ref<WorldObjectAnimation>> AnimationObjs;
    // Each builds a node that carries a MyTweenerActor.
    std::vector<Template> EarlyEffectActors;
    Ref<Node> WorldCamera;
    float NearDistance = 1.3F; // in y, from the camera
    float NestActorDelayTime = 0.5F;
    bool RandomLoop = false;
    int LoopPercent = 3; // the chance to loop, in ninths

private:
    struct SharedEffect {
        Ref<MyTweenerActor> actor;
        Template source;
    };

    void OnCreate() override { Init(); }
    void Init();
    Routine RandomActor();
    std::vector<WorldObjectAnimation*> FIndNearObject() const;

    static inline PerRun<std::map<std::string, SharedEffect>> EffectActors;
};

} // namespace vessimor
