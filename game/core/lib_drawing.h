#pragma once

#include "framework/graphics/matrix.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

// The drawing half of the game's helper library.
namespace game::Lib {

// Anchor bits beside those of Graphics, which centre on one axis only.
inline constexpr int ANCHOR_WIDTH_CENTER = 0x100;
inline constexpr int ANCHOR_HEIGHT_CENTER = 0x200;
inline constexpr int BLACK = 0xFF000000;
inline constexpr int WHITE = 0xFFFFFFFF;
inline constexpr int HALF_ALPHA = 128;
inline constexpr int GAUGE_FLAG_BORDER = 1;

// --- Placement ---

void SetOffsetPos(Graphics& g, int x, int y);
void AddOriginY(Graphics& g, int offset);
// Centres the 240 by 240 layout square in the game view.
void SetCenterOrigin(Graphics& g);
// Centred in the game view.
Vec2i GetAnchorPos(int object_w, int object_h);
// ANCHOR_CENTER centres on both axes here, ANCHOR_MIDDLE does nothing, and a side wins over it.
Vec2i GetAnchorPos(int object_w, int object_h, int offSet_x, int offSet_y, int drawArea_w,
                   int drawArea_h, int anchor);
// The part of a rectangle inside a clip; nothing when that is empty.
std::optional<BoxI> ClipArea(const Graphics& g, int x, int y, int w, int h);
std::optional<BoxI> ClipArea(int clipX, int clipY, int clipW, int clipH, int x, int y, int w,
                             int h);

// --- Text ---

void DrawString2(Graphics& g, const String& str, int x, int y, int anchor, int lineSpace);
void DrawString2(Graphics& g, const String& str, int x, int y, int w, int h, int anchor,
                 int lineSpace = 0);
void DrawStringBold(Graphics& g, const Font& f, const String& text, int x, int y, int color);
void SetFontSize(Graphics& g, Font f, int size);
int StringWidth(const Graphics& g, const String& str);
// In half-width cells.
int GetStringLength(const String& s);
bool IsSimpleChara(char16_t c);
// At least three digits with a point after the first: 5 gives "0.05".
String ConvertToPointNumberStr(int64_t value);
// A picture tag for each character of the number.
String NumToPic(int value);

// --- Translucency and colours ---

// An alpha of 0 or less leaves the mode as it is.
void SetAlpha(Graphics& g, int alpha);
void SetHalfDarkAlpha(Graphics& g);
void ClearAlpha(Graphics& g);
void FillRectAlpha(Graphics& g, int x, int y, int w, int h, int color = BLACK,
                   int alpha = HALF_ALPHA);
// Ignores the colour's own alpha.
void FillAlpha(Graphics& g, int color, int x, int y, int w, int h, int alpha = HALF_ALPHA);
int GetColorOfRGB(int r, int g, int b, int a = 255);
int AddColor(int color, int addR, int addG, int addB);

// now as a share of max, 0 to range.
int GetRatio(int64_t now, int64_t max, int range = 100);
// 0 at the start and at the end, max in the middle.
int SinCurve(int max, int length, int frame);

// --- Boxes. A list of colours runs from the outermost line inwards. ---

void FillBox(Graphics& g, int x, int y, int w, int h, int bgColor);
void FillBox2(Graphics& g, int x, int y, int w, int h, int borderColor, int bgColor);
void FillBox3(Graphics& g, int x, int y, int w, int h, int borderColor1, int borderColor2,
              int bgColor);
// The last colour fills the inside, unless it is clear.
void FillBox(Graphics& g, int x, int y, int w, int h, const Array<int>& colors);
void RectBox(Graphics& g, int x, int y, int w, int h, const Array<int>& colors);
void DrawShadowRect2(Graphics& g, int x, int y, int w, int h, int borderColor, int shadowColor);
void DrawTextBox(Graphics& g, const String& text, int color, int x, int y, int w, int h,
                 const Array<int>& colors);
// The same through the text layout.
void DrawTextBox2(Graphics& g, const String& text, int color, int x, int y, int w, int h,
                  const Array<int>& colors);
// A text box that can be touched.
void DrawButtonBox(Graphics& g, const String& str, int x, int y, int w, int h, int fontColor,
                   int buttonId, const Array<int>& colors);

// Bands of `step` rows, from startColor towards endColor.
void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor,
                        int step);
void FillGradationRect2(Graphics& g, int x, int y, int w, int h, int color1, int startColor,
                        int endColor);
void FillGradationRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                        int startColor, int endColor);
void DrawGradationBox(Graphics& g, int x, int y, int w, int h, int borderColor1, int borderColor2,
                      int startColor, int endColor, int step);
// This game's page arrows are sprites, so this draws nothing.
inline void DrawLRArrow(Graphics&, int /*x*/, int /*y*/, int /*space*/, bool /*addTouch*/ = false,
                        int /*bottomMargin*/ = 0) {}

// ratio is in percent. The first form has a dark track and a bar of two rows.
void DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int barColor1,
               int barColor2, int flag = GAUGE_FLAG_BORDER);
void DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int color);

// --- Images and sprites ---

void DrawSebLine(Graphics& g, const ResourceManager& res, int x, int y, int seb, int lineNo);
void DrawSebLine(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame,
                 int lineNo);
// One row of tiles, as high as the image unless maxHeight is given.
void DrawRepeatImageW(Graphics& g, const ImagePtr& img, int x, int y, int width, int sy = 0,
                      std::optional<int> maxHeight = {});
void DrawRepeatImage(Graphics& g, const ImagePtr& img, int x, int y, int width, int height);
// The same with the whole image of the animation's first sprite.
void DrawRepeatSebW(Graphics& g, const Seb& seb, int x, int y, int width, int sy = 0);
void DrawRepeatSeb(Graphics& g, const Seb& seb, int x, int y, int width, int height);
// A bar made of frames 0 (left cap), 1 (tiled) and 2 (right cap).
void DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width,
              int anchor = 0);

// Widths in the digits of the common set. The first form takes all glyphs as equally wide.
int GetNumImageWidth(const String& value, int seb, int padding = 0);
int GetNumImageWidth(char16_t c, int sebId);
int MeasureNumImageWidth(const String& value, int sebId);
int MeasureNumImageWidth(int64_t value, int sebId);

// --- Frame counter and memory ---

void Frame();
int GetFrame();
// Registers a set's images as ones that AllUnuseImage may release.
void AddLifeImage(const ResourceManager& res);
void AllUnuseImage();
void Gc();

}  // namespace game::Lib
