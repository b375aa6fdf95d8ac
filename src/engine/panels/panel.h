// The base of every layer of a cell: floors, blocks, cages and markers. By itself it is a layer that nothing affects.
#pragma once

#include "core/kinds.h"
#include "core/stage.h"
#include "scene/node.h"

namespace vessimor {

class Board;
class SpriteRenderer;

class Panel : public Component {
public:
    // Told whether the hit damaged the layer.
    using HitReport = std::function<void(bool damaged, Panel& panel)>;

    static constexpr float kDestroySeconds = 0.25F;

    // How many layers of a kind are out of the pool.
    static int CountOf(PanelType type);

    // Called once, by the template.
    void Build(const PanelKind& kind);

    // The cell has placed the layer by now. Layers are pooled, so this must undo all that play may do to one.
    virtual void Init(Board& board, const PanelData& data);

    // Must call `Complete` exactly once, at once or later. `arroundRoot` is the neighbour whose burst caused the hit,
    // or null for a direct one. A damaged layer whose Defence is 0 by then is removed by its cell.
    virtual void Brust(Board* arroundRoot, HitReport Complete);

    // Reports one damaging hit to the goals.
    virtual void MissionApply() {}
    // The layer has grown onto its cell during play.
    virtual void Create() {}
    // A piece has come out of a creator, or passed a warp's marker.
    virtual void AddAction() {}
    // Whether it is a crow that has been revealed.
    virtual bool IsHit() const { return false; }

    // Leaves the picture as it is for a defence that has none.
    virtual void SetSprite(int def);
    virtual void SetVisible(bool visible);

    const PanelKind& Kind() const { return *m_Kind; }
    SpriteRenderer& Picture() const { return *m_SpriteRender; }

    Ref<Board> m_Board;
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = 1;
    int Value = 0;
    float PanelDestoryTime = kDestroySeconds;

protected:
    // Adds what the kind shows besides Picture().
    virtual void BuildLook() {}

    void OnEnable() override;
    void OnDisable() override;

    void ReportGoal(MissionType type, MissionKind kind, int amount = 1) const;
    // A layer that counts its hits to its goal calls this first: one unit for an ordinary hit, and when its cell
    // bursts all its layers the whole of the layer at once, which leaves its defence at 0.
    void CountHit();

    int m_MissionCount = 1; // what the next report to the goal counts

private:
    const PanelKind* m_Kind = nullptr;
    Ref<SpriteRenderer> m_SpriteRender;
};

} // namespace vessimor
