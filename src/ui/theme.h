// The game's look: the text styles and the few pieces from which every dialog is made.
#pragma once

#include "ui/layout.h"
#include "ui/ui_button.h"
#include "ui/ui_input.h"
#include "ui/ui_label.h"
#include "ui/ui_sprite.h"

namespace vessimor {

// Green goes on, blue is the other choice, pink leaves, gold buys, grey is not to be had.
enum class Paint { Green, Blue, Pink, Gold, Grey };

// Brown, on the cream of a dialog.
TextStyle BodyText(float size = 28, TextAlign align = TextAlign::Centre);
// White with a dark violet outline, which reads on anything.
TextStyle OutlinedText(float size = 32, TextAlign align = TextAlign::Centre);
// White, outlined to suit a button or ribbon of that paint.
TextStyle PaintedText(Paint paint, float size = 36);
// A golden gradient, for prizes and big news.
TextStyle GoldText(float size = 48);

// A shade over the whole screen that swallows presses.
UISprite& AddDimmer(Node& parent, std::string name = "Dimmer");

// Keep the content 30 from its edges. It swallows presses.
UISprite& AddFrame(Node& parent, Vec2 size, Vec2 position = {0, 0});
// Meant to straddle the top edge of a frame. Returns the title's label.
UILabel& AddRibbon(Node& parent, LabelText title, Vec2 position, float width = 520);
// A well in a frame.
UISprite& AddSlot(Node& parent, std::string name, Vec2 position, Vec2 size);

// The caption is the label named "Caption" on the button's face.
UIButton& AddTextButton(Node& parent, std::string name, LabelText caption, Paint paint, Vec2 position,
                        Action onClick = nullptr, Vec2 size = {280, 96});
// The same with a picture, named "Icon", before the caption: a coin before a price.
UIButton& AddIconTextButton(Node& parent, std::string name, std::string_view icon, LabelText caption, Paint paint,
                            Vec2 position, Action onClick = nullptr, Vec2 size = {280, 96});
// The picture is the image named "Icon" on the button's face.
UIButton& AddRoundButton(Node& parent, std::string name, std::string_view icon, Paint paint, Vec2 position,
                         Action onClick = nullptr, float diameter = 96);
// Named "close".
UIButton& AddCloseButton(Node& parent, Vec2 position, Action onClick);
UILabel& CaptionOf(const UIButton& button);
// Changes the paint of a text or round button.
void Repaint(const UIButton& button, Paint paint);

// A dark pill with an icon on its left end. Returns the label of the amount.
UILabel& AddCounter(Node& parent, std::string name, std::string_view icon, Vec2 position, float width = 190);
// A small round count for the corner of a button. Returns its label, whose parent is the badge.
UILabel& AddBadge(Node& parent, std::string name, Vec2 position);
// Returns the part that fills.
UISprite& AddProgressBar(Node& parent, std::string name, Vec2 position, float width);

UIToggle& AddCheckBox(Node& parent, std::string name, Vec2 position, float size = 56);
UIInput& AddTextField(Node& parent, std::string name, Vec2 position, Vec2 size, UIInput::Accepts accepts,
                      std::size_t mostBytes = 32);

// 12480 is "12,480".
std::string WithThousands(long long number);

} // namespace vessimor
