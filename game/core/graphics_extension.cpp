/*
 * Draws a line of text several times, first as shifted copies in one colour and then once in place
 * in another. The public functions pack their arguments into a Line and choose a list of shifts;
 * DrawOverCopies does the drawing for all of them. Cost follows the list: four sides take five
 * draws, the lower right four, a shadow two.
 */
#include "game/core/graphics_extension.h"

#include "framework/graphics/graphics.h"
#include "game/core/app_constants.h"

namespace game::GraphicsExtension {
namespace {

constexpr Vec2i kFourSides[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
constexpr Vec2i kLowerRight[] = {{0, 1}, {1, 0}, {1, 1}};
constexpr Vec2i kBelow[] = {{0, 1}};

struct Line {
  // Null selects the DrawString overload that takes no format.
  const TextFormat* format = nullptr;
  // Only a reference, so a Line must not outlive the text it was made from.
  const String& text;
  Vec2 position;
  int anchor = 0;
};

void DrawShifted(Graphics& g, const Line& line, Vec2i shift) {
  const float x = line.position.x + shift.x;
  const float y = line.position.y + shift.y;
  if (line.format) {
    g.DrawString(*line.format, line.text, x, y, line.anchor);
  } else {
    g.DrawString(line.text, x, y, line.anchor);
  }
}

// The copies come first because later drawing covers earlier; the other order would put them over
// the text. textColor is left as the current colour.
void DrawOverCopies(Graphics& g, const Line& line, std::span<const Vec2i> shifts, int copyColor,
                    int textColor) {
  g.SetColor(copyColor);
  for (const Vec2i shift : shifts) DrawShifted(g, line, shift);
  g.SetColor(textColor);
  DrawShifted(g, line, {});
}

void DrawShadowed(Graphics& g, const Line& line, int color) {
  // kCurrentColor is resolved here, before DrawOverCopies changes the colour to grey; read later,
  // it would yield the grey.
  DrawOverCopies(g, line, kBelow, AppConstants::ColorLightGray,
                 color == kCurrentColor ? g.GetColor() : color);
}

}  // namespace

void DrawStringBoldLite(Graphics& g, const String& str, float x, float y, int color, int anchor) {
  // GetColor is evaluated before the call sets the outline colour, so the text keeps the caller's
  // colour and that colour is current again afterwards.
  DrawOverCopies(g, {nullptr, str, {x, y}, anchor}, kFourSides, color, g.GetColor());
}

void DrawStringBoldLite(Graphics& g, const TextFormat& lf, const String& str, float x, float y,
                        int color, int anchor) {
  DrawOverCopies(g, {&lf, str, {x, y}, anchor}, kFourSides, color, g.GetColor());
}

void DrawStringBoldFast(Graphics& g, const String& str, float x, float y, int color, int anchor) {
  DrawOverCopies(g, {nullptr, str, {x, y}, anchor}, kLowerRight, color, g.GetColor());
}

void DrawStringShadow(Graphics& g, const String& str, float x, float y, int color, int anchor) {
  DrawShadowed(g, {nullptr, str, {x, y}, anchor}, color);
}

void DrawStringShadow(Graphics& g, const TextFormat& lf, const String& str, float x, float y,
                      int color, int anchor) {
  DrawShadowed(g, {&lf, str, {x, y}, anchor}, color);
}

}  // namespace game::GraphicsExtension
