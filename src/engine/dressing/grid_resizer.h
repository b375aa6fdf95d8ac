// Widens the cells of the grid on its node, which is one row, so that the children on show fill a given width.
#pragma once

#include "scene/node.h"

namespace vessimor {

class GridResizer : public Component {
public:
    GridResizer(float width, float childWidth, float padding)
        : m_Width(width), m_ChildWidth(childWidth), m_Padding(padding) {}

private:
    void OnEnable() override { Fit(); }
    void OnUpdate() override;
    int CountActiveChildren() const;
    void Fit();

    float m_Width;
    float m_ChildWidth;
    float m_Padding;
    int activeChildCount = 0;
};

} // namespace vessimor
