/*
 * Builds the nodes of the dialog that comes before a stage, leaving title, stars and captions
 * empty for SetUI to fill. The booster slots are made before the gauge, which is handed their
 * buttons. Both the gauge and the buying panel report back through events, and each event redraws
 * the slots.
 */
#include "shell/stage/game_start_pop.h"

#include "presentation/sound/sound_manager.h"
#include "shell/popup/dialog_view.h"
#include "shell/popup/ornaments.h"
#include "shell/stage/booster_buy_panel.h"
#include "shell/stage/booster_gauge.h"
#include "shell/stage/goal_row.h"

#include <fmt/core.h>

namespace vessimor {

void GameStartPop::Build() {
    const DialogView view = BuildDialog<Parent_Pop>(*this, "", {570, 790});
    StageLabel = view.title;
    for (int star = 0; star < std::ssize(StarSprite); ++star) {
        // Star 0 gives side -1 and drop 1: x -118, y 256, width 100, turned by 12 degrees. The
        // middle star gets y 272, width 124 and no turn.
        const auto side = static_cast<float>(star - 1);
        const float drop = std::abs(side);
        StarSprite.at(star) = AddImage(view.body, "Star", "", {side * 118, 272 - drop * 16}, Vec2{124 - drop * 24});
        StarSprite.at(star)->GetNode().SetRotation(side * -12);
    }

    Node& goals = AddSlot(view.body, "GoalSlot", {0, 110}, {490, 176}).GetNode();
    AddLabel(goals, "Caption", Localized(kGoalsText), BodyText(), {0, 60}, 440);
    goalItem = MissionMenu::Build(goals, {0, -18}, 1.25F);

    BoosterObj = view.body.AddChild("Boosters");
    MainDecLabel = AddLabel(*BoosterObj, "Caption", "", BodyText(), {0, 88}, 490);
    std::array<Ref<Node>, kBoosterCount> buttons;
    for (int booster = 0; booster < kBoosterCount; ++booster) {
        BuildBoosterSlot(*BoosterObj, booster);
        buttons.at(booster) = m_Slots.at(booster).button->GetNode();
    }
    BoosterGaugeObj = BoosterGauge::Build(view.body, {0, -244}, buttons);
    // A reward can change the stock, so the numbers are read again.
    BoosterGaugeObj->OnRewarded.Subscribe(*this, [this] { ShowBoosters(); });

    UIButton& play = AddTextButton(view.body, "play", Localized(kPlayText), Paint::Green, view.foot,
                                   [this] { StartButton(); }, {310, 108});
    // StartButton plays its own sound, and only once the stage has loaded, so the button must not
    // add one.
    play.SetSilent();
    Breathe(play.GetNode());

    BuyPop = BoosterBuyPanel::Build(GetNode());
    BuyPop->OnBought.Subscribe(*this, [this] { ShowBoosters(); });
}

// Builds one slot around x = (booster - 1) * 156, so slot 0 lies at -156 and slot 1 in the middle.
// Stock, plus, tick and lock share one corner, and ShowBoosters decides which of them are seen.
void GameStartPop::BuildBoosterSlot(Node& parent, int booster) {
    constexpr Vec2 kSize{124, 124};
    constexpr Vec2 kCorner{48, -44};
    BoosterSlot& slot = m_Slots.at(booster);
    slot.button = AddButton(parent, fmt::format("Item{}", booster + 1), {static_cast<float>(booster - 1) * 156, -4},
                            kSize, [this, booster] { BoosterSelectButton(booster); });
    Node& face = slot.button->Face();
    // ShowBoosters finds this image by the name "Plate" to change its colour, so the two names
    // must stay the same.
    AddImage(face, "Plate", "", {0, 0}, kSize);
    AddImage(face, "Icon", kBoosterKinds.at(booster).sprite, {0, 6}, Vec2{90});
    slot.ItemLabel = AddBadge(face, "Stock", kCorner);
    slot.PlusSprite = AddImage(face, "Plus", "theme/round_green", kCorner, Vec2{50}).GetNode();
    AddImage(*slot.PlusSprite, "Icon", "theme/icon_plus", {0, 2}, Vec2{32});
    slot.SelectSprite = AddImage(face, "Chosen", "theme/tick", kCorner).GetNode();
    slot.LockSprite = AddImage(face, "Lock", "theme/lock", kCorner, Vec2{58}).GetNode();
}

} // namespace vessimor
