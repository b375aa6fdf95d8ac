// One cell of the editor's grid. The left button paints the selected entry on every cell it crosses and the right one
// erases it; a drag with a belt or a road lays a chain; the wheel turns a chain's end or numbers a warp.
#pragma once

#include "editor/grid/cell_content.h"
#include "platform/per_run.h"
#include "scene/input/pointer_target.h"

namespace vessimor {

class EBoard : public PointerTarget {
public:
    static constexpr float kSize = 80;

    explicit EBoard(int index);

    const CellContent& Content() const { return m_Content; }

    // Shows the cell of the controller's record; it never writes.
    void Reset(bool withoutArrows);
    void Redraw() const;

    // Which side of cell `c` faces cell `o`; a diagonal counts as left or right.
    static RouteDir GeDirOtherBoard(int c, int o);
    static bool IsArroundBoard(int c, int o);

private:
    void EventPointerDown(const PointerEvent& event);
    void EventPointerEnter(const PointerEvent& event);
    static void EventPointerUp();
    void EventWheel(float notches);

    void Paint();
    void Erase();
    void SetPanel_Click(const PanelComp& entry);
    void SetPanel(const PanelComp& entry);
    void SetStele(const PanelComp& entry) const;
    void SetFocus(bool focused) const;

    static void LayChain(PanelType type, const std::vector<int>& cells);
    void UpdateRoute(PanelType type);
    void SaveCopyData() const;

    // The cells that the current drag has painted, in order, each once.
    static inline PerRun<std::vector<int>> List_EBoard;
    static inline PerRun<bool> isDown;

    int INDEX;
    CellContent m_Content;
};

} // namespace vessimor
