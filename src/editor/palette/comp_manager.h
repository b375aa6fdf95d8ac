// One button of the palette. It shows one of its entries; the right mouse button opens a fly-out with them all.
#pragma once

#include "editor/palette/comp.h"
#include "scene/node.h"

namespace vessimor {

class CompManager : public Component {
public:
    // Lays the button out on its node, which is named like the first entry.
    explicit CompManager(std::vector<Comp> entries) : m_Entries(std::move(entries)), ShowComp(m_Entries.at(0)) {}

    void SetShowComp(const Comp& entry);
    void SetSelectComp(const Comp& entry);
    void SetShowExtension(bool open);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetExtension();

    std::vector<Comp> m_Entries;
    Comp ShowComp;
    Ref<Node> m_Picture;
    Ref<Node> m_Highlight;
    Ref<Node> m_Extension;
};

// Shows an entry, at most `size` across, as the node's only content.
void ShowEntry(Node& holder, const Comp& entry, float size);

} // namespace vessimor
