#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gpu/gpu.h"
#include "platform/text/glyphs.h"

namespace platform {

// Four shades of one colour of the game's palette.
struct Ramp {
  Color darkest;
  Color dark;
  Color light;
  Color lightest;
};

namespace palette {

constexpr Color Rgb(unsigned rgb, float alpha = 1) {
  return {(rgb >> 16) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr Ramp kTeal = {Rgb(0x173F52), Rgb(0x1D6F78), Rgb(0x35ADA0), Rgb(0xA0E5CC)};
inline constexpr Ramp kGold = {Rgb(0x8F5F30), Rgb(0xD49C2C), Rgb(0xF9D342), Rgb(0xFFF3A3)};
inline constexpr Ramp kCream = {Rgb(0x9C8578), Rgb(0xCDB89C), Rgb(0xEFE0BF), Rgb(0xFFF6DC)};
inline constexpr Ramp kRed = {Rgb(0x6E1F3D), Rgb(0xB8304A), Rgb(0xEE5A52), Rgb(0xFFA48A)};
inline constexpr Color kInk = Rgb(0x231A2E);
inline constexpr Color kWhite = Rgb(0xFFFDF5);
inline constexpr Color kShadow = Rgb(0x231A2E, 0.35f);
inline constexpr Color kVeil = Rgb(0x231A2E, 0.55f);

}  // namespace palette

// A text as it was drawn.
struct ShownText {
  std::u16string text;
  PixelRect area;
  bool isPlayersOwn = false;  // typed, or the name of a language
};

// Draws one frame of the plug-in's windows in the game's style, from rectangles and glyphs alone.
// Positions are pixels from the top left; sizes called units are the game's, 240 to the short side.
class PanelPainter {
 public:
  static constexpr int kTextUnits = 11;

  PanelPainter();

  const PixelRect& Screen() const { return screen_; }
  // At least one pixel.
  int Pixels(float units) const;
  PixelRect Inset(const PixelRect& area, float units) const;

  void Fill(const PixelRect& area, const Color& color);
  // With its four corner dots left out.
  void FillRounded(const PixelRect& area, const Color& color);
  // A raised plate with an outline and a one-dot bevel; or a sunken one.
  void DrawPlate(const PixelRect& area, const Ramp& ramp, bool sunken = false);
  // A centred window with a title bar and a striped awning. Returns the room on its paper.
  PixelRect DrawWindow(std::u16string_view title, const Ramp& awning, int contentHeight);
  int ContentWidth() const;
  int MostContentHeight() const;

  int Measure(std::u16string_view text, int pixelSize) const;
  // Breaks at line feeds, at spaces, and else between any two characters.
  std::vector<std::u16string> Wrap(std::u16string_view text, int pixelSize, int width) const;
  void DrawText(std::u16string_view text, int pixelSize, int x, int y, const Color& color,
                bool isPlayersOwn = false);
  // Centred, and made smaller when it is too wide.
  void DrawCaption(std::u16string_view text, const PixelRect& area, const Color& color,
                   bool isPlayersOwn = false);
  int LineHeight(int pixelSize) const { return pixelSize + pixelSize / 4; }
  // One below the other, each centred.
  void DrawLines(const std::vector<std::u16string>& lines, int pixelSize, const PixelRect& area,
                 const Color& color);

  const std::vector<ShownText>& Texts() const { return texts_; }

 private:
  void DrawAwning(const PixelRect& area, const Ramp& ramp);
  size_t FirstLineLength(std::u16string_view text, int pixelSize, int width) const;

  PixelRect screen_;
  float scale_ = 1;
  TypefacePtr typeface_;
  TexturePtr white_;
  std::vector<ShownText> texts_;
};

bool Contains(const PixelRect& area, float x, float y);

}  // namespace platform
