// The obstacles that lose one layer to each hit. Every layer counts for the kind's goal, if it has one.
#pragma once

#include "engine/panels/panel.h"
#include "platform/per_run.h"

namespace vessimor {

class LayeredPanel : public Panel {
public:
    void Brust(Board* arroundRoot, HitReport Complete) override;
    void MissionApply() override;

protected:
    LayeredPanel() = default;
    LayeredPanel(MissionType family, MissionKind goal) : m_Family(family), m_Goal(goal) {}

private:
    // Defence is already what is left.
    virtual void OnLayerLost(Vec3 at) = 0;

    MissionType m_Family = MissionType::OrderN;
    MissionKind m_Goal = MissionKind::None;
};

class IceCagePanel : public LayeredPanel {
public:
    IceCagePanel() : LayeredPanel(MissionType::OrderN, MissionKind::IceCage) {}

private:
    void OnLayerLost(Vec3 at) override;
};

class LollyCagePanel : public LayeredPanel {
public:
    LollyCagePanel() : LayeredPanel(MissionType::OrderN, MissionKind::LollyCage) {}

private:
    void OnLayerLost(Vec3 at) override;
};

class WaferPanel : public LayeredPanel {
public:
    WaferPanel() : LayeredPanel(MissionType::Wafer, MissionKind::Wafer) {}

private:
    void OnLayerLost(Vec3 at) override;
};

class BreadPanel : public LayeredPanel {
public:
    BreadPanel() : LayeredPanel(MissionType::OrderN, MissionKind::Bread) {}

private:
    void OnLayerLost(Vec3 at) override;
};

// Leaves a piece behind, drawn from the stage's row of S_TreeData.
class S_TreePanel : public LayeredPanel {
public:
    S_TreePanel() : LayeredPanel(MissionType::OrderN, MissionKind::S_Tree) {}

private:
    void OnLayerLost(Vec3 at) override;
    void S_TreeItemCreate();
};

// IceCreamStep makes it spread.
class IceCreamPanel : public LayeredPanel {
public:
    IceCreamPanel() : LayeredPanel(MissionType::IceCream, MissionKind::IceCream) {}

    void Create() override;

    // Some block was hit since the step last looked.
    static inline PerRun<bool> m_IceCreamBrust;

private:
    void OnLayerLost(Vec3 at) override;
};

class FishCagePanel : public LayeredPanel {
private:
    void OnLayerLost(Vec3 at) override;
};

} // namespace vessimor
