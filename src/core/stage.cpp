/*
 * Supplies a stage's default feed sides and its field-by-field comparison.
 */
#include "core/stage.h"

namespace vessimor {

void Stage::CreateGravity() {
    DropDirs.insert(DropDirs.end(), kCellCount, {DROP_DIR::U});
}

bool Stage::operator==(const Stage&) const = default;

} // namespace vessimor
