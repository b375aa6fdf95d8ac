/*
 * Plays what happens when two special pieces are swapped into each other. Each entry method takes
 * the pair from Pair::Swapped at once, and the longer effects pass it or the values read from it
 * to a coroutine, since the swap may no longer be current after a wait. Blasts that spread from a
 * point are centred on the pair's second cell. Colours and types are read while the pieces are
 * still there, before Consume or a conversion replaces them. In the big blast and the double bomb
 * the order is wind-up, Consume, `complete`, then the hits.
 */
#include "pieces/abilities/ability_manager.h"

#include "engine/match/match_manager.h"
#include "engine/match_services.h"
#include "pieces/specials/rainbow_item.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/effects/line_effect.h"
#include "ui/ui_tweener.h"

namespace vessimor {

// A bomb with a line or a cross: three rays side by side, in each of four directions.
struct AbilityManager::BigBlast {
    // Three rays that run the same way from three neighbouring starts.
    struct Volley {
        SQR_DIR dir;
        std::array<SQR_DIR, 3> starts; // neighbours of the centre
    };

    // Used for the picture alone. What gets hit is set by the volleys.
    std::array<LineType, 2> shots;
    float windUpSeconds;
    float holdSeconds; // before the refill resumes
    std::array<Volley, 4> volleys;
};

namespace {

using enum SQR_DIR;

constexpr float kRaisedScale = 2.5F;

constexpr float kBombBeat = 0.3F;
constexpr float kBombFlashSeconds = 0.5F;
constexpr int kBigBombRange = 2;
constexpr float kBigBombRingSeconds = 0.1F;

constexpr float kChangeGap = 0.07F;
constexpr float kChangePulseScale = 1.3F;
constexpr float kChangePulseSeconds = 0.4F;
constexpr float kChangePause = 0.6F;
constexpr float kChangeBurstGap = 0.05F;

// Two rainbows swing apart, crash together and fade in the flash.
constexpr float kDanceStart = 0.15F;
constexpr float kDanceSwing = 1.05F;
constexpr float kDanceBeat = 0.5F;        // each swing, the growth and the fade
constexpr float kDanceCrashAfter = 0.48F; // the crash starts just before the swing apart ends
constexpr float kDanceFlashAfter = 0.3F;
constexpr float kDanceFadeWait = 0.5F;
constexpr float kDanceSpin = -2400;
constexpr float kDanceRingSeconds = 0.125F;
constexpr int kFlashChild = 6;

void HoldRefill(bool held) {
    MatchManager::Instance().SpecialEffect = held;
}

// A positive swing goes up first and a negative one down, so the two rainbows part and then meet.
void Dance(RainbowItem& rainbow, float swing) {
    rainbow.SetCharged(true);
    Node& node = rainbow.GetNode();
    node.SetPosition(Nearer(node.Position(), 2));
    const float rest = node.Position().y;
    // Insert takes times from the start of the sequence, hence the sums. The swing apart runs from
    // 0.15 to 0.65 seconds, the crash from 0.63, and the fade from 0.93 to 1.43.
    // Co_Ability_RainbowRainbow waits by the same constants, so the two must change together.
    Sequence(rainbow)
        .Wait(kDanceStart)
        .Append(TweenMoveY(node, rest + swing, kDanceBeat).SetEase(Ease::InQuad))
        .Join(TweenScale(node, kRaisedScale, kDanceBeat))
        // From wherever the swing apart has come to, as it is cut a little short.
        .Insert(kDanceStart + kDanceCrashAfter, TweenMoveY(node, -swing, kDanceBeat).Relative().SetEase(Ease::InBack))
        .Insert(kDanceStart, TweenSpin(node, kDanceSpin, 3 * kDanceBeat).SetEase(Ease::InCubic))
        .Insert(kDanceStart + kDanceCrashAfter + kDanceFlashAfter, TweenAlpha(node, 0, kDanceBeat))
        .Play();
}

// Tells which cells the rainbow turns into its partner's type. With a red Line_X as partner, red
// plain pieces and red lines of both straight kinds qualify, while a red bomb stays as it is.
bool IsConverted(const Board& cell, ItemType type, ColorType color) {
    if (!cell.m_Item || cell.m_ItemBrusting || cell.m_Item->m_Color != color) {
        return false;
    }
    return cell.Holds(ItemType::Normal) || cell.Holds(type) ||
           (IsStraightLine(type) && IsStraightLine(cell.m_Item->m_ItemType));
}

} // namespace

void AbilityManager::Ability_LineLine() {
    const Pair pair = Pair::Swapped();
    // Must be read before Consume.
    const ColorType color = pair.b->m_Item->m_Color;
    pair.Consume();
    Ability_LineX(*pair.b, color);
    Ability_LineY(*pair.b, color);
}

void AbilityManager::Ability_CrossLine() {
    Ability_LineLine();
    // The row and column from Ability_LineLine and these diagonals make eight rays. The colour
    // comes through Item::Swap_B, because the pair has been consumed by now and the cell may no
    // longer hold its piece.
    Ability_Cross(*Pair::Swapped().b, (*Item::Swap_B)->m_Color);
}

void AbilityManager::Ability_BombLine(ColorType color, Action complete) {
    // Static, because the coroutine keeps a pointer to it long after this method has returned. The
    // upward rays start from the left, top and right neighbours, so three columns are covered, and
    // the sideways ones cover three rows in the same way.
    static constexpr BigBlast kBlast{{LineType::LineX, LineType::LineY},
                                     1,
                                     0.1F,
                                     {{{TOP, {LEFT, TOP, RIGHT}},
                                       {BOTTOM, {LEFT, BOTTOM, RIGHT}},
                                       {RIGHT, {TOP, RIGHT, BOTTOM}},
                                       {LEFT, {TOP, LEFT, BOTTOM}}}}};
    Run(Co_BigBlast(Pair::Swapped(), &kBlast, color, std::move(complete)));
}

void AbilityManager::Ability_BombCross(ColorType color, Action complete) {
    // The diagonal form: each middle ray starts at the corner, and the other two at the sides next
    // to it. The wind-up and the hold are longer than for the straight lines.
    static constexpr BigBlast kBlast{{LineType::CrossLT, LineType::CrossRT},
                                     1.2F,
                                     0.3F,
                                     {{{TOPLEFT, {TOP, LEFT, TOPLEFT}},
                                       {BOTTOMRIGHT, {BOTTOM, RIGHT, BOTTOMRIGHT}},
                                       {TOPRIGHT, {TOP, RIGHT, TOPRIGHT}},
                                       {BOTTOMLEFT, {BOTTOM, LEFT, BOTTOMLEFT}}}}};
    Run(Co_BigBlast(Pair::Swapped(), &kBlast, color, std::move(complete)));
}

Routine AbilityManager::Co_BigBlast(Pair pair, const BigBlast* blast, ColorType color, Action complete) {
    HoldRefill(true);
    PlaySound("bigline");
    LineEffect& effect = Effects().GetLineEffect();
    // The first shot tells the diagonal form from the straight one.
    effect.CombineBrust_Sprite1(pair.b->GetBoardPos(), color, blast->shots[0] == LineType::CrossLT);
    for (const LineType shot : blast->shots) {
        effect.LineShotBigEffect(pair.b->GetBoardPos(), color, shot);
    }
    co_await Seconds(blast->windUpSeconds);

    PlaySound("bomb");
    // Consumed only after the wind-up, so the two pieces stay in view until the rays go out.
    pair.Consume();
    complete();
    for (const BigBlast::Volley& volley : blast->volleys) {
        for (const SQR_DIR start : volley.starts) {
            BigShot_Dir(pair.b->Neighbour(start), volley.dir, pair.b->IsJamBoard());
        }
    }
    co_await Seconds(blast->holdSeconds);
    HoldRefill(false);
}

void AbilityManager::Ability_BombBomb(Action complete) {
    Run(Co_Ability_BombBomb(Pair::Swapped(), std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombBomb(Pair pair, Action complete) {
    // Held as a Ref because it is used across the waits below.
    const Ref<Item> bomb = pair.a->m_Item;
    PlaySound("rainbow_rainbow");
    bomb->GetNode().SetPosition(Nearer(bomb->Position(), 1));
    TweenScale(bomb->GetNode(), kRaisedScale, kBombBeat).Play();
    co_await Seconds(kBombBeat);
    Effects().SignEffect(bomb->Picture(), 1, kBombFlashSeconds);
    co_await Seconds(kBombBeat);
    Effects().BombBigEffect(pair.b->GetBoardPos());
    // The third beat, so the pieces go after 0.9 seconds. The flash runs from 0.3 to 0.8 and is
    // over by then.
    co_await Seconds(kBombBeat);

    PlaySound("bomb");
    pair.Consume();
    complete();
    co_await Co_HitRings(pair.b, kBigBombRange, kBigBombRingSeconds);
    // Ring 3 lies just outside the two rings that are hit, and is only shaken.
    ShakeRing(*pair.b, kBigBombRange + 1);
}

void AbilityManager::Ability_RainbowNormal(Board& cell, Action complete) {
    // `cell` holds the rainbow, and the colour to strike is that of the other piece.
    Run(Co_Ability_RainBowColorBrust(cell, Pair::Swapped().Other(cell).m_Item->m_Color, std::move(complete)));
}

void AbilityManager::Ability_RainbowChange(Board& cell) {
    const Pair pair = Pair::Swapped();
    const Item& partner = *pair.Other(cell).m_Item;
    // Type, colour and jam go by value, because the partner itself fits IsConverted and may be
    // replaced by the conversion.
    Run(Co_Ability_RainBowChangeItem(partner.m_ItemType, partner.m_Color, pair.b->IsJamBoard()));
}

Routine AbilityManager::Co_Ability_RainBowChangeItem(ItemType type, ColorType color, bool jam) {
    constexpr std::array kLines = {ItemType::Line_Y, ItemType::Line_X};
    HoldRefill(true);
    Cells converted;
    // Waits inside the loop while walking the board's own list, so the list must not gain or lose
    // entries meanwhile. Each cell is judged when its turn comes, not at the start.
    for (const Ref<Board>& cell : MatchManager::Instance().m_ListBoard) {
        if (!IsConverted(*cell, type, color)) {
            continue;
        }
        PlaySound("tm");
        // For a line partner the direction is drawn anew for each piece, so rows and columns are
        // mixed.
        cell->GenItem(IsStraightLine(type) ? PickOne(kLines) : type, color);
        Effects().ItemChangeEffect(cell->GetBoardPos());
        if (jam) {
            cell->JamPanelCreate();
        }
        converted.push_back(cell);
        co_await Seconds(kChangeGap);
    }

    for (const Ref<Board>& cell : converted) {
        // A converted piece may have gone during the gaps between conversions.
        if (cell->m_Item) {
            TweenScale(cell->m_Item->GetNode(), kChangePulseScale, kChangePulseSeconds).Yoyo(2).Play();
        }
    }
    co_await Seconds(kChangePause);
    // All are reserved before the first goes off, so that they burst in order.
    for (std::size_t i = converted.size(); i-- > 0;) {
        converted[i]->Brust({.delay = kChangeBurstGap * static_cast<float>(i)});
    }
    // Lowered as soon as the hits are scheduled, not when the last of them lands.
    HoldRefill(false);
}

void AbilityManager::Ability_RainbowRainbow(Action complete) {
    Run(Co_Ability_RainbowRainbow(Pair::Swapped(), std::move(complete)));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(Pair pair, Action complete) {
    HoldRefill(true);
    PlaySound("rainbow_rainbow");
    // Both pieces must be rainbows, as the casts are not checked.
    Dance(*pair.a->m_Item.As<RainbowItem>(), kDanceSwing);
    Dance(*pair.b->m_Item.As<RainbowItem>(), -kDanceSwing);
    co_await Seconds(kDanceStart);
    PlaySound("WaterSplash");
    co_await Seconds(kDanceCrashAfter);
    PlaySound("lightning");
    co_await Seconds(kDanceFlashAfter);
    auto& flash = Effects().BombBigEffect2(pair.b->GetBoardPos()).Child(kFlashChild).Get<UITweener>();
    // Rewound before it is enabled, so the flash plays from its beginning.
    flash.ResetToBeginning();
    flash.SetEnabled(true);
    // Ends at 0.15 + 0.48 + 0.3 + 0.5 = 1.43 seconds, just when the rainbows have faded out.
    co_await Seconds(kDanceFadeWait);

    // The partner goes back to the pool unburst, so that the pair counts once, by the dragged rainbow, and its cell
    // is left alone.
    pair.b->ItemDestroy();
    complete();
    // MaxX - 1 rings reach across the full width from whichever column the pair is in. If MaxX
    // were 9, eight rings would span column 0 to column 8.
    co_await Co_HitRings(pair.b, MatchDefine::MaxX - 1, kDanceRingSeconds);
    HoldRefill(false);
}

} // namespace vessimor
