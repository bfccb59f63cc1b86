#pragma once

// The furniture that many windows share. Each part is a child of a Window.

#include "game/screens/runtime/layout.h"

namespace game::ui {

inline constexpr int kFrameBlue = Rgb(91, 138, 204);
inline constexpr int kTextBlue = Rgb(5, 107, 208);

// The tab that stands on the left of the usual list or panel.
Widget Headline(Text caption, int width);

// The line of help along the bottom edge, `width` wide and centred on the window; its icon
// reaches out past the bar's left end.
inline constexpr int kHintBarWidth = 230;
Widget HintBar(Text hint, TextStyle style = {.font = 11}, int width = kHintBarWidth);
// The widest bar whose icon stays inside a window `windowWidth` wide.
int HintBarWidthInside(int windowWidth);

// Where the pad's back key begins at the foot of the view, in the view's units; and how far a part
// of the window being drawn that ends at `right` on the view moves left to end short of it (none
// where it already does, or where that window shows no back key or has sent it elsewhere).
int BackKeyLeft();
int ShiftClearOfBackKey(int right);

// The rows of content/tables/emoji.tbl that screens show.
enum class EmojiId { Heart = 4, Worried = 7 };
Widget Emoji(int x, int y, EmojiId emoji);

// The usual list of a 236 x 216 window: four rows in a blue frame. It sets the style's geometry.
Widget FramedList(ListStyle style, const Widget& row);
// A row for it: white, 211 x 34, over a blue rule.
Widget RuledRow();

}  // namespace game::ui
