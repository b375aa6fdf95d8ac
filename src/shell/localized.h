// Texts of the text table for labels. They are looked up whenever they are shown, so they follow the language.
#pragma once

#include "ui/ui_label.h"

#include <string>

namespace vessimor {

// Ids that several screens share. Any other is a named constant beside its user.
inline constexpr int kNextText = 23;
inline constexpr int kQuitText = 37;
inline constexpr int kNoticeText = 190;
inline constexpr int kStageText = 403;
inline constexpr int kOkText = 1000;
inline constexpr int kPlayText = 1001;
inline constexpr int kGoalsText = 42;

std::string TextOf(int id);
// With the argument in place of "{0}".
std::string TextOf(int id, const std::string& argument);

LabelText Localized(int id);
LabelText Localized(int id, std::string argument);
// "Stage 12".
LabelText StageTitle(int stage);

} // namespace vessimor
