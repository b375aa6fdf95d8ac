/*
 * Plays a short scene for a paid item and runs the caller's ability at the moment the item hits.
 * Co_CashItemScene picks a coroutine by the item's number; the coroutine takes a node from the
 * object pool, places it relative to the target cell, waits for the hit, runs the ability and
 * gives the node back. The movement itself lies in the clip of each template, while the coroutines
 * only keep time beside it. Clip and coroutine therefore have to agree on when the hit comes,
 * which is why the hammer and the bomb take that moment from shared constants.
 */
#include "shell/hud/cash_item_scenes.h"

#include "core/object_pool.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/sound/sound_manager.h"
#include "scene/animation/animator.h"
#include "ui/ui_sprite.h"

#include <array>

namespace vessimor {
namespace {

// Used both as the key where the hammer's rotation ends its strike and as the wait before the
// ability, so the two move together.
constexpr float kHammerHitsAt = 0.55F;
// With the fuse this gives 1.1 + 0.1 = 1.2 s, the length of the bomb's clip. The last Scale key is
// a literal 1.2, so it has to be moved by hand when either constant changes.
constexpr float kBombLitAt = 1.1F;
constexpr float kBombFuseSeconds = 0.1F;

// Each scene's node stands this far from the cell; its "Item" child is drawn so that the hit lands on the cell.
constexpr Vec2 kHammerOffset{300, -150};
constexpr Vec2 kBombOffset{0, -65};
constexpr Vec2 kThunderOffset{0, 15};

// The image has to be called "Item", because the tracks of the clips find it by that name. The
// pivot is the point about which it turns and swells.
void BuildScene(Node& node, CashItem item, Vec2 position, Vec2 pivot, Clip clip) {
    AddImage(node, "Item", CashItemSprite(item), position).SetPivot(pivot);
    node.Add<Animator>(ClipSet{{std::move(clip)}});
}

// Swings in from the side, winds up about its grip, and strikes.
const Template PF_Cash_Hammer{
    "PF_Cash_Hammer", [](Node& node) {
        // The offset is subtracted here and added again by the coroutine, so the picture is placed
        // at (84, -4) from the cell whatever the offset is. The blow turns it from -55 to 55
        // degrees within 0.1 s.
        BuildScene(
            node, CashItem::Hammer, Vec2{84, -4} - kHammerOffset, {0.72F, 0.19F},
            {.name = "strike",
             .length = 0.95F,
             .tracks = {{"Item", Channel::X, {{0, 300}, {0.25F, 0, Ease::OutCubic}}},
                        {"Item", Channel::Y, {{0, -150}, {0.25F, 0, Ease::OutCubic}}},
                        {"Item",
                         Channel::Rotation,
                         {{0.15F, 0}, {0.45F, -55}, {kHammerHitsAt, 55, Ease::InQuad}, {0.75F, 25, Ease::OutQuad}}},
                        {"Item", Channel::Alpha, {{0, 0}, {0.15F, 1}, {0.75F, 1}, {0.95F, 0}}}}});
    }};

// Drops onto the cell, bounces, and swells as its fuse burns down.
const Template PF_Cash_Bomb{"PF_Cash_Bomb", [](Node& node) {
                                BuildScene(node, CashItem::Bomb, Vec2{0, 4} - kBombOffset, {0.5F, 0.5F},
                                           {.name = "drop",
                                            .length = kBombLitAt + kBombFuseSeconds,
                                            .tracks = {{"Item", Channel::Y, {{0, 420}, {0.6F, 0, Ease::OutBounce}}},
                                                       {"Item",
                                                        Channel::Scale,
                                                        {{0.6F, 0.8F},
                                                         {0.72F, 0.95F},
                                                         {0.84F, 0.8F},
                                                         {0.96F, 1.05F},
                                                         {1.05F, 0.85F},
                                                         {1.2F, 1.5F, Ease::InQuad}}},
                                                       {"Item", Channel::Alpha, {{0, 0}, {0.1F, 1}}}}});
                            }};

// Charges above the cell, shivering, and darts into it.
const Template PF_Cash_Thunder{
    "PF_Cash_Thunder", [](Node& node) {
        BuildScene(node, CashItem::Lightning, -kThunderOffset, {0.5F, 0.5F},
                   {.name = "charge",
                    .length = 0.8F,
                    .tracks = {{"Item", Channel::Y, {{0, 60}, {0.6F, 130}, {0.8F, 0, Ease::InCubic}}},
                               {"Item",
                                Channel::Scale,
                                {{0, 0}, {0.25F, 1.2F, Ease::OutBack}, {0.6F, 1.3F}, {0.8F, 0.5F, Ease::InCubic}}},
                               {"Item",
                                Channel::Rotation,
                                {{0.25F, 0}, {0.32F, 9}, {0.39F, -9}, {0.46F, 9}, {0.53F, -9}, {0.6F, 0}}}}});
    }};

// The position is set on each call, since a reused node may still stand where its last scene left
// it.
Node& Enter(const Template& source, Node& parent, Vec2 position) {
    Node& scene = ObjectPool::Instance().GetObject(source, parent);
    scene.SetPosition({position, 0});
    return scene;
}

// A scene that is switched off midway also ends the wait, and its animator is then not asked at
// all. The lambda holds its own copy of the ref, because it outlives this call.
RoutineWait UntilStill(const Ref<Node>& scene) {
    return Until([scene] { return !scene->IsActive() || !scene->Get<Animator>().IsInMotion(); });
}

// The ability runs 0.55 s into a clip of 0.95 s; the remaining 0.4 s of recoil and fading play out
// before the node goes back.
Routine Co_Hammer_Scene(Ref<Node> parent, CashItemTarget target, Action ability) {
    const Ref<Node> scene = Enter(PF_Cash_Hammer, *parent, target.onCanvas + kHammerOffset);
    co_await Seconds(kHammerHitsAt);
    EffectManager::Instance().HammerEffect(target.onBoard);
    ability();
    co_await UntilStill(scene);
    ObjectPool::Instance().Restore(*scene);
}

Routine Co_Bomb_Scene(Ref<Node> parent, CashItemTarget target, Action ability) {
    const Ref<Node> scene = Enter(PF_Cash_Bomb, *parent, target.onCanvas + kBombOffset);
    SoundManager::Instance().PlayEffect("bomb_in");
    co_await Seconds(kBombLitAt);
    SoundManager::Instance().PlayEffect("bomb_on");
    // The two waits add up to the whole clip, so the bomb vanishes at its largest and the animator
    // need not be asked.
    co_await Seconds(kBombFuseSeconds);
    EffectManager::Instance().HammerEffect(target.onBoard);
    ability();
    ObjectPool::Instance().Restore(*scene);
}

Routine Co_Thunder_Scene(Ref<Node> parent, CashItemTarget target, Action ability) {
    const Ref<Node> scene = Enter(PF_Cash_Thunder, *parent, target.onCanvas + kThunderOffset);
    SoundManager::Instance().PlayEffect("popup");
    // The hit is the end of the clip here, so the ability waits for the animator and not for a
    // fixed time.
    co_await UntilStill(scene);
    SoundManager::Instance().PlayEffect("tm");
    ability();
    ObjectPool::Instance().Restore(*scene);
}

} // namespace

// The names follow the order of CashItem. None is -1, which becomes a huge index, so at() throws.
const char* CashItemSprite(CashItem item) {
    constexpr std::array kSprites{"hud/hammer", "hud/cross_bomb", "hud/lightning"};
    return kSprites.at(static_cast<std::size_t>(item));
}

// Not a coroutine itself: the lookup happens during the call, and None throws here before a scene
// begins. The order has to match CashItem.
Routine Co_CashItemScene(CashItem item, Ref<Node> parent, CashItemTarget target, Action ability) {
    constexpr std::array kScenes{Co_Hammer_Scene, Co_Bomb_Scene, Co_Thunder_Scene};
    return kScenes.at(static_cast<std::size_t>(item))(parent, target, std::move(ability));
}

} // namespace vessimor
