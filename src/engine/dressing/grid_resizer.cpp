/*
 * Compares the active child count with the one stored at the last fit on each update, and refits
 * the grid when they differ.
 */
#include "engine/dressing/grid_resizer.h"

#include "ui/layout.h"

#include <algorithm>

namespace vessimor {

void GridResizer::OnUpdate() {
    if (CountActiveChildren() != activeChildCount) {
        Fit();
    }
}

int GridResizer::CountActiveChildren() const {
    return static_cast<int>(std::ranges::count_if(GetNode().Children(), &Node::IsActive));
}

void GridResizer::Fit() {
    activeChildCount = CountActiveChildren();
    // The floor of 1 avoids dividing by zero when no child is active.
    const float share = (m_Width - m_Padding) / static_cast<float>(std::max(activeChildCount, 1));
    auto& grid = GetNode().Get<UIGrid>();
    // Width 500, padding 20 and child width 100 give 160 for three children; for six the share of
    // 80 yields to the minimum of 120.
    grid.SetCellWidth(std::max(share, m_Padding + m_ChildWidth));
    grid.Reposition();
}

} // namespace vessimor
