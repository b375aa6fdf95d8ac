// The look of one cell of the editor's grid.
#pragma once

namespace vessimor {

class Node;
struct CellContent;

struct CellMarks {
    int index = 0;
    bool focused = false;
    bool showsArrows = false;
};

// Replaces the node's children by the pictures of the content.
void DrawCell(Node& cell, const CellContent& content, const CellMarks& marks);

} // namespace vessimor
