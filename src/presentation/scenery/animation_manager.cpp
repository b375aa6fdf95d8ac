/*
 * Keeps one shared instance of each early effect in a static map and lends it, or a fresh copy, to
 * actors by name. Init fills the map and picks looping actors when the manager is created, so
 * borrowers have to start after that. Once OnPlay is called, a routine keeps picking an actor near
 * the camera that does not loop, and plays it.
 */
#include "presentation/scenery/animation_manager.h"

#include "platform/log.h"
#include "platform/random.h"

#include <cmath>

namespace vessimor {
namespace {

constexpr int kNinths = 9;

template <class List>
auto PickOne(const List& list) {
    return list[DecorRandom().Range(0, static_cast<int>(list.size()))];
}

// Of the actors that share a node, only one may loop.
void LoopOneActor(WorldObjectAnimation& entry) {
    std::vector<WorldObjectAnimation*> actors;
    for (const auto& component : entry.GetNode().Components()) {
        if (auto* actor = dynamic_cast<WorldObjectAnimation*>(component.get())) {
            actors.push_back(actor);
        }
    }
    if (entry.IsCantLoop) {
        return;
    }
    // The list holds at least the entry itself, so there is something to pick. The others get
    // IsCantLoop, after which SetLoop leaves them unchanged and a later visit through one of them
    // returns above.
    WorldObjectAnimation* chosen = PickOne(actors);
    chosen->SetLoop(true);
    for (WorldObjectAnimation* actor : actors) {
        actor->IsCantLoop = actor->IsCantLoop || actor != chosen;
    }
}

bool IsObjectPool(const Ref<WorldObjectAnimation>& actor) {
    const auto* effect = actor.As<MyTweenerActor>();
    return effect != nullptr && effect->IsPublicObj;
}

MyTweenerActor& MakeEffect(const Template& source, Node& parent) {
    auto& effect = parent.Instantiate(source).Get<MyTweenerActor>();
    effect.Init();
    return effect;
}

} // namespace

Ref<MyTweenerActor> AnimationManager::BorrowEffect(const std::string& name, Node* copyParent) {
    const auto found = EffectActors->find(name);
    if (found == EffectActors->end() || !found->second.actor) {
        return nullptr;
    }
    return copyParent != nullptr ? MakeEffect(found->second.source, *copyParent) : found->second.actor;
}

void AnimationManager::Init() {
    Instance = this;
    // The map does not belong to one manager, so it may still hold entries whose actors are gone.
    std::erase_if(*EffectActors, [](const auto& entry) { return !entry.second.actor; });
    for (const Template& source : EarlyEffectActors) {
        (*EffectActors)[source.name] = {MakeEffect(source, GetNode()), source};
    }
    for (const Ref<WorldObjectAnimation>& actor : AnimationObjs) {
        // The draw is one of 0 to 8, so a LoopPercent of 3 gives 3 chances in 9, or one in three.
        if (RandomLoop && DecorRandom().Range(0, kNinths) < LoopPercent && actor && actor->Active()) {
            LoopOneActor(*actor);
        }
    }
}

void AnimationManager::OnPlay() {
    StartRoutine(RandomActor());
}

Routine AnimationManager::RandomActor() {
    while (true) {
        co_await Seconds(NestActorDelayTime);
        if (const auto near = FIndNearObject(); !near.empty()) {
            if (WorldObjectAnimation* actor = PickOne(near); actor->GetNode().IsActiveInHierarchy()) {
                actor->Actor();
            }
        }
    }
}

std::vector<WorldObjectAnimation*> AnimationManager::FIndNearObject() const {
    std::vector<WorldObjectAnimation*> near;
    for (const Ref<WorldObjectAnimation>& actor : AnimationObjs) {
        if (!actor) {
            LogInfo("Click to \"Init Animation Objects\" Butten");
        } else if (std::abs(actor->GetNode().Position().y - WorldCamera->Position().y) < NearDistance &&
                   !actor->IsLoop && !IsObjectPool(actor)) {
            near.push_back(actor.Get());
        }
    }
    return near;
}

} // namespace vessimor
