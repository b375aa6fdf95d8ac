// The steps of a save to, and a load from, the cloud slot. Each way of ending hides the busy overlay.
#pragma once

#include <string>

namespace vessimor {

class Object;

// The player must be signed in. Answers that come when the owner has gone are dropped.
void SaveToCloud(Object& owner, const std::string& slot);
void LoadFromCloud(Object& owner, const std::string& slot);

// The save that follows a purchase goes unremarked.
bool IsPurchaseDialogCurrent();

} // namespace vessimor
