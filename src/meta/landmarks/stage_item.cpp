/*
 * Builds the map's stage buttons and the tile that breaks to uncover a stage. A StageItem starts
 * with a background, an empty number and hidden stars; its setting methods then dress it and add a
 * gate or a gold box on request. BreakableStage can be used again and again: Init readies it, Run
 * takes one action, and Complete fires that action at the break or when the node is disabled.
 */
#include "meta/landmarks/stage_item.h"

#include "meta/landmarks/gold_box.h"
#include "platform/log.h"
#include "presentation/effects/effect_recipe.h"
#include "ui/theme.h"

namespace vessimor {
namespace {

constexpr std::array<Vec2, 3> kStarPlaces{{{-31, -34}, {0, -42}, {31, -34}}};
constexpr Vec2 kGoldBoxPlace{0, -115};
constexpr int kGateLooks = 1;
constexpr float kPreDelay = 0.4F;
constexpr float kBrokenDelay = 1.2F;

} // namespace

StageItem& StageItem::Build(Node& parent, int stageIndex, int needStar) {
    Node& node = parent.AddChild("StageItem");
    auto& item = node.Add<StageItem>();
    item.m_stageNumber = stageIndex;
    item.m_NeedStar = needStar;
    item.BG = AddImage(node, "BG", "icons/stage_open");
    item.stageNumberLabel = AddLabel(node, "Number", "", OutlinedText(36), {0, 6}, 80);
    for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
        item.starbg[i] = AddImage(node, "StarBack", "icons/star_blank", kStarPlaces[i]).GetNode();
        item.star[i] = AddImage(node, "Star", "icons/star", kStarPlaces[i]).GetNode();
        item.starbg[i]->SetActive(false);
        item.star[i]->SetActive(false);
    }
    return item;
}

void StageItem::GateWaySetting(int index) const {
    // Wraps the index round kGateLooks: with one look, index 5 gives 5 % 1 + 1 = 1. A negative
    // index counts as 0, since its remainder could be negative too.
    Node& gate =
        AddImage(GetNode(), "GateWay", fmt::format("meta/{}_GateWay", std::max(index, 0) % kGateLooks + 1)).GetNode();
    AddLabel(gate, "NeedStar", std::to_string(m_NeedStar), OutlinedText(30), {0, 18}, 90);
}

void StageItem::GoldBoxSetting() {
    cgoldbox = GoldBox::Build(GetNode(), kGoldBoxPlace);
}

void StageItem::ChangeGoldBox() const {
    // Empty unless GoldBoxSetting was called.
    if (cgoldbox) {
        cgoldbox->ShowOpened();
    }
}

void StageItem::BGSetting(std::string_view iconName, bool graychk) const {
    BG->SetSprite(iconName);
    BG->SetColor(graychk ? Rgb(0x909090) : kWhite);
}

void StageItem::StageNumberSetting() const {
    stageNumberLabel->SetText(std::to_string(m_stageNumber + 1));
}

void StageItem::stagestarsetting(int cnt) {
    // Remembered for acquiredStar. DirachiveStarSetting called alone redraws the stars and leaves
    // this number as it was.
    m_MaxStar = cnt;
    for (const Ref<Node>& back : starbg) {
        back->SetActive(true);
    }
    DirachiveStarSetting(cnt);
}

void StageItem::DirachiveStarSetting(int cnt) const {
    for (std::size_t i = 0; i < star.size(); ++i) {
        // A count of 2 lights the first two stars; above 3 lights them all, and 0 or less none.
        star[i]->SetActive(static_cast<int>(i) < cnt);
    }
}

BreakableStage& BreakableStage::Build(Node& parent) {
    Node& node = parent.AddInactiveChild("BreakableStage");
    auto& tile = node.Add<BreakableStage>();
    tile.BreakBoard = AddImage(node, "BreakBoard", "meta/stage_bg_02").GetNode();
    Node& particles = node.AddChild("Particles");
    particles.SetScale(1 / kWorldArtUnit);
    AddLayer(particles, fx::Puffs(Rgb(0xD6D2DC), 8, 0.7F));
    AddLayer(particles, fx::Sparkles(Rgb(0xFFE070), 12, 0.9F));
    return tile;
}

void BreakableStage::Init(Node& root) {
    // Switched off first, so an action still pending from an earlier run goes out through
    // OnDisable before it is cleared below.
    GetNode().SetActive(false);
    GetNode().SetParent(root);
    BreakBoard->SetActive(true);
    OnComplete = nullptr;
    isDirty = false;
}

void BreakableStage::Run(Action onComplete) {
    // A second Run without Init in between is refused, and its action is dropped uncalled.
    if (std::exchange(isDirty, true)) {
        LogError("BreakableStage is not clean.");
        return;
    }
    OnComplete = std::move(onComplete);
    GetNode().SetActive(true);
    StartRoutine(Co_Break());
}

Routine BreakableStage::Co_Break() {
    co_await Seconds(kPreDelay);
    BreakBoard->SetActive(false);
    for (ParticleSystem* particles : GetNode().FindAllInChildren<ParticleSystem>()) {
        particles->Play();
    }
    // The action runs at the break, 0.4 seconds in; the node stays 1.2 seconds longer so that the
    // particles can be seen.
    Complete();
    co_await Seconds(kBrokenDelay);
    GetNode().SetActive(false);
}

void BreakableStage::Complete() {
    // Emptied before the call, so a later OnDisable finds nothing and the action runs only once.
    if (const Action action = std::exchange(OnComplete, nullptr)) {
        action();
    }
}

} // namespace vessimor
