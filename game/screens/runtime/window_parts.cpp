#include "game/screens/runtime/window_parts.h"

#include "res/game.h"

namespace game::ui {

// The picture is drawn at half size. Its right end is repeated, each copy under the one before.
Widget Headline(Text caption, int width) {
  constexpr int kPieceWidth = 66;
  constexpr int kStep = 48;
  const auto piece = [](int x, Area source) {
    return Picture(TopLeft(x, 0, kPieceWidth, 27), RESGAME_IMG::HEADLINE_WINDOW, source);
  };
  Widget tab = Group(TopLeft(11, 29, width, 27));
  for (int x = width - kPieceWidth; x > 0; x -= kStep) tab.Add(piece(x, {30, 0, 126, kFull}));
  return tab.With({
      piece(0, {0, 0, 132, kFull}),
      TextBox(TopLeft(11, 1, width - 18, 12), caption, {.color = kWhite, .anchor = Anchor::Left}),
  });
}

Widget HintBar(Text hint, TextStyle style) {
  return Picture(Bottom(0, -4, 230, 20), RESGAME_IMG::WINDOW_03)
      .With({
          Picture(TopLeft(-6, 2, 48, 15), RESGAME_IMG::T_ICON_00, {0, 4, kFull, 15}),
          TextBox(Left(43, 0, 184, 15), hint, style),
      });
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
