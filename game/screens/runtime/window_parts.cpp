#include "game/screens/runtime/window_parts.h"

#include <algorithm>

#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/runtime/window_placement.h"
#include "res/game.h"

namespace game::ui {
namespace {

constexpr int kHintIconLeft = -6;  // from the bar's left end
constexpr int kHintTextLeft = 43;
constexpr int kHintTextRightMargin = 3;

int HintTextWidth(int barWidth) { return barWidth - kHintTextLeft - kHintTextRightMargin; }

// In a landscape view the pad's back key stands beside the window's foot, over the end of the
// bar, so the bar reaches out to the left instead. It is centred in the view, as its window is.
int HintBarShift(int barWidth) {
  if (SubFormEx::IsScreenTate()) return 0;
  const int barLeft = (SubFormEx::GetGameWidth() - barWidth) / 2 + WindowPlacement::Current().x;
  return ShiftClearOfBackKey(barLeft + kHintTextLeft + HintTextWidth(barWidth));
}

}  // namespace

int BackKeyLeft() { return GamePad::BackKeyOnView(false).x; }

// Where the window that is drawn shows no back key, or has sent it to the left, nothing lies under
// it here.
int ShiftClearOfBackKey(int right) {
  constexpr int kGap = 2;
  if (!WindowPlacement::ShowsBackKey() || WindowPlacement::WantsSoftKeysAtLeft()) return 0;
  return std::min(0, BackKeyLeft() - kGap - right);
}

// The picture is drawn at half size, and its middle is stretched between its two ends.
Widget Headline(Text caption, int width) {
  constexpr int kEnd = 15;
  constexpr int kHeight = 27;
  constexpr auto kImage = RESGAME_IMG::HEADLINE_WINDOW;
  Widget tab = Group(TopLeft(11, 29, width, kHeight));
  return tab.With({
      Picture(TopLeft(0, 0, kEnd, kHeight), kImage, {0, 0, 30, kFull}),
      Picture(TopLeft(kEnd, 0, width - 2 * kEnd, kHeight), kImage, {30, 0, 96, kFull}),
      Picture(TopRight(0, 0, kEnd, kHeight), kImage, {126, 0, 30, kFull}),
      TextBox(TopLeft(11, 1, width - 18, 12), caption, {.color = kWhite, .anchor = Anchor::Left}),
  });
}

Widget HintBar(Text hint, TextStyle style, int width) {
  return Picture(Bottom(0, -4, width, 20), RESGAME_IMG::WINDOW_03)
      .Dx([width] { return HintBarShift(width); })
      .With({
          Picture(TopLeft(kHintIconLeft, 2, 48, 15), RESGAME_IMG::T_ICON_00, {0, 4, kFull, 15}),
          TextBox(Left(kHintTextLeft, 0, HintTextWidth(width), 15), hint, style),
      });
}

int HintBarWidthInside(int windowWidth) {
  return std::min(kHintBarWidth, windowWidth + 2 * kHintIconLeft);
}

Widget Emoji(int x, int y, EmojiId emoji) {
  constexpr int kSize = 20;
  constexpr int kColumns = 9;
  const int cell = static_cast<int>(emoji);
  return Picture(TopLeft(x, y, kSize, kSize), RESGAME_IMG::EMOJI,
                 {cell % kColumns * kSize, cell / kColumns * kSize, kSize, kSize});
}

Widget FramedList(ListStyle style, const Widget& row) {
  style.cellW = 212;
  style.cellH = 35;
  style.rows = 4;
  return Box(TopLeft(8, 43, 213, 142), {kFrameBlue, kWhite})
      .Add(List(TopLeft(0, 1, 212, 140), style).Add(row));
}

Widget RuledRow() {
  return Box(TopLeft(1, 0, 211, 34), {kWhite}).Add(Box(Bottom(0, 1, 208, 1), {kFrameBlue}));
}

}  // namespace game::ui
