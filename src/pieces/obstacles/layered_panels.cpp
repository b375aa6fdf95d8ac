/*
 * Takes one layer off an obstacle per hit and lets each kind play its own loss.
 * LayeredPanel::Brust lowers Defence, shows the new sprite, calls OnLayerLost and only then
 * reports the hit, so every override sees the layers left, with 0 for the last. Some overrides do
 * more than effects: the S_Tree leaves a piece behind and the ice cream raises a shared flag.
 */
#include "pieces/obstacles/layered_panels.h"

#include "engine/items/item_manager.h"
#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "presentation/effects/effect_manager.h"
#include "scene/animation/tween.h"

namespace vessimor {
namespace {

constexpr float kMuffled = 0.5F;

// By S_TreeItemType.
constexpr std::array kTreeDrops = {ItemType::Normal,    ItemType::Line_X,   ItemType::Line_Y,  ItemType::Line_C,
                                   ItemType::Bomb,      ItemType::Rainbow,  ItemType::Donut,   ItemType::Spiral,
                                   ItemType::JellyBear, ItemType::TimeBomb, ItemType::Mystery, ItemType::Chameleon,
                                   ItemType::JellyMon,  ItemType::Ghost,    ItemType::Key};
// Catches an added or removed type, but not a change of order: the entries must follow the enum,
// from Normal at 0 to Key at 14.
static_assert(kTreeDrops.size() == static_cast<std::size_t>(S_TreeItemType::Last));

} // namespace

void LayeredPanel::Brust(Board* /*arroundRoot*/, HitReport Complete) {
    SetSprite(--Defence);
    OnLayerLost(m_Board->GetBoardPos());
    Complete(true, *this);
}

void LayeredPanel::MissionApply() {
    // A kind built without a goal, such as the fish cage, reports nothing.
    if (m_Goal != MissionKind::None) {
        ReportGoal(m_Family, m_Goal);
    }
}

void IceCagePanel::OnLayerLost(Vec3 at) {
    Effects().IceCageEffect(at, Defence);
    PlaySound("ice_crush");
}

void LollyCagePanel::OnLayerLost(Vec3 at) {
    if (Defence > 0) {
        Effects().LollyCageEffect(at, 0);
    } else {
        Effects().LollyCageEffect2(at, 0);
    }
    PlaySound("cage_destroy");
}

void WaferPanel::OnLayerLost(Vec3 at) {
    Effects().WaferEffect(at, Defence);
    PlaySound(Defence > 0 ? "waferDefence" : "w_crush");
}

void BreadPanel::OnLayerLost(Vec3 at) {
    struct Crumbs {
        void (EffectManager::*effect)(Vec3);
        std::string_view sound;
        float volume;
    };
    constexpr std::array<Crumbs, 4> kByLayersLeft = {{
        {&EffectManager::BreadEffect4, "defense_destroy", 1},
        {&EffectManager::BreadEffect3, "bread2", 1},
        {&EffectManager::BreadEffect2, "defense_destroy1", kMuffled},
        {&EffectManager::BreadEffect, "defense_destroy1", kMuffled},
    }};
    // Three or more layers left share the last entry: 5 left gives index 3, and the final layer
    // gives index 0.
    const Crumbs& crumbs = kByLayersLeft[std::min<std::size_t>(Defence, kByLayersLeft.size() - 1)];
    (Effects().*crumbs.effect)(at);
    PlaySound(crumbs.sound, crumbs.volume);
}

void S_TreePanel::OnLayerLost(Vec3 at) {
    PlaySound("coinbox_destroy");
    if (Defence > 0) {
        Effects().S_TreeEffect(at);
    } else {
        Effects().S_TreeEffect1(at);
        S_TreeItemCreate();
    }
}

void S_TreePanel::S_TreeItemCreate() {
    const S_TreeSettingType row = MatchManager::Instance().m_CSD.S_Tree_SettingType;
    // The stage picks the row and RulesRandom the entry in it. The piece is made before the hit is
    // reported.
    const S_TreeItemType drop = ItemManager::Instance().m_S_TreeData.Draw(row, RulesRandom());
    m_Board->GenItem(kTreeDrops.at(static_cast<std::size_t>(drop)), ColorType::Rnd);
}

void IceCreamPanel::Create() {
    constexpr float kFirstScale = 0.25F;
    constexpr float kGrowSeconds = 0.5F;
    GetNode().SetScale(kFirstScale);
    TweenScale(GetNode(), 1, kGrowSeconds).SetEase(Ease::OutBack).Play();
    Effects().IceCreamCreaterEffect2(m_Board->GetBoardPos());
    PlaySound("icecream_grows");
}

void IceCreamPanel::OnLayerLost(Vec3 at) {
    // One layer left and none left both pass 0, while 2 or more pass their own number.
    Effects().IceCreamEffect(at, Defence > 1 ? Defence : 0);
    PlaySound("icecream_removed");
    // Raised for every layer lost, not just when the block goes.
    m_IceCreamBrust = true;
}

void FishCagePanel::OnLayerLost(Vec3 at) {
    switch (Defence) {
    case 0: Effects().FishEffect1(at, 0); break;
    case 1: Effects().FishEffect2(at, 1); break;
    default: Effects().FishEffect3(at, 0); break;
    }
    PlaySound(Defence > 0 ? "defense_destroy1" : "defense_destroy", kMuffled);
}

} // namespace vessimor
