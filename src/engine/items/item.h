// The base of every piece that can stand in a cell. Pieces are pooled, so Init() must undo all that play may do to one.
#pragma once

#include "core/kinds.h"
#include "engine/items/item_drop.h"
#include "platform/per_run.h"
#include "scene/node.h"

namespace vessimor {

class DrawGroup;
class SpriteRenderer;

class Item : public Component {
public:
    static constexpr float kDestroySeconds = 0.25F;

    // How many pieces of a kind are out of the pool.
    static int CountOf(ItemType type);

    // Called once, by the template.
    void Build(const ItemKind& kind);

    // `copy` says that the piece continues another one, and keeps `val`.
    virtual void Init(Board& board, ColorType color, int val, bool copy);

    // Each of these three calls `Complete` exactly once, at once or later, and the cell stays busy until then. A wait
    // belongs on the cell or the ability engine: the piece's own routines end if it is replaced meanwhile.
    // `type` is the kind of piece whose blast hit this one.
    virtual void Brust(Action Complete, ItemType type);
    virtual void CombineBrust(ItemType combinetype, Action Complete);
    virtual void Take(Action Complete);

    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    virtual int GetDestoryScore(bool combo) const;
    virtual void MissionApply() {}
    virtual void SetValue(int value) { m_Value = value; }

    // Back to the pool.
    void Destroy();

    const ItemKind& Kind() const { return *m_Kind; }
    // Differs every time the pool hands the piece out.
    int Serial() const { return m_Serial; }

    Vec3 Position() const { return GetNode().Position(); }
    // Holds all the pictures, and is what squashes and shakes.
    Node& Body() const { return *m_Body; }
    SpriteRenderer& Picture() const { return *m_Picture; }
    void SetVisible(bool visible);
    // Shows the colour of value `index` + 1.
    virtual void SetSprite(int index);

    void SetColor(ColorType color);
    void SetColorRandom();
    void SetColorRandomOther();
    // One of the stage's colours. The last of them is the crazy colour: while the stage gives it a chance, it is drawn
    // only when `includecrazycolor` is set and that chance (in tenths) comes up.
    static ColorType GetColorRandom(bool includecrazycolor);
    // With only one colour in the stage, that colour.
    ColorType GetColorRandomOther(bool includecrazycolor) const;

    // Grows from a speck; its fall waits for that.
    void PlayCreateAnim();
    void DropAnim(Fall fall);
    // Hides the part of it that is over a hole or beyond the edge, where a straight fall has taken it.
    void MaskHoles();
    virtual void SideAnim(float angle);
    virtual void DropEndAnim(DROP_DIR feed);
    virtual void ShakeEvent(Vec2 blast);

    // The cell passes these on while the board waits for a move.
    void OnMouseDown();
    void OnMouseEnter();
    virtual void OnMouseUp();
    bool CheackNeighbor(const Item& other) const;
    static void ResetSwipe();

    // The piece that was pressed, and the one it was dragged onto.
    static inline PerRun<Ref<Item>> Swap_A;
    static inline PerRun<Ref<Item>> Swap_B;
    static inline PerRun<bool> SwitchStart;    // a press waits for its drag
    static inline PerRun<bool> SwitchingTouch; // the touch has reached a second piece

    Ref<Board> m_Board;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    int m_Value = 0;
    ItemType m_Conbinetype = ItemType::None; // the partner, when it burst as half of a pair

    // What its burst does.
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    bool m_isBurst = true; // it is gone afterwards
    float ItemDestoryTime = kDestroySeconds;

    ItemDrop m_ItemDrop;
    // Since the board was last at rest. Both keep a piece from going round for ever.
    int m_WarpPassCount = 0;
    int m_FallCount = 0;

protected:
    // Adds what the kind shows besides Picture(), under Body().
    virtual void BuildLook() {}

    void OnEnable() override;
    void OnDisable() override;

    void ReportGoal(MissionType type, MissionKind kind) const;
    // The score of the kinds that gain from a cascade.
    int ComboScore(bool combo) const;

private:
    Routine Co_DropAnim(Fall fall);
    Routine DropAnimCheck();
    void ResetPose();

    const ItemKind* m_Kind = nullptr;
    Ref<Node> m_Foot; // the body stands on it, so that a squash keeps to the floor
    Ref<Node> m_Body;
    Ref<SpriteRenderer> m_Picture;
    Ref<DrawGroup> m_HoleMask;
    RoutineHandle m_Fall;
    RoutineHandle m_LandingWatch;
    int m_RestFramesLeft = 0;
    int m_Serial = 0;
    bool m_CreateAnim = false;
    bool m_Shaking = false;
};

} // namespace vessimor
