// Placement, text, colours and memory. Boxes are in lib_boxes.cpp and sprites in lib_sprites.cpp.

#include "game/core/lib_drawing.h"

#include "framework/base/fast_math.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/core/app_constants.h"
#include "game/core/screen_bridge.h"
#include "game/core/util_text.h"

namespace game::Lib {
namespace {

constexpr int kOpaque = 255;
// Stands for both width and height when text is drawn at a point instead of in a box.
constexpr int kNoBox = -1;

int frame_ = 0;

// Weak, so that being registered keeps no image alive.
Vector<std::weak_ptr<Image>> lifeImg_;

}  // namespace

void SetOffsetPos(Graphics& g, int x, int y) { g.SetOrigin(x, y); }

// Moves the origin from where it is, so repeated calls add up, whereas SetOffsetPos replaces it.
void AddOriginY(Graphics& g, int offset) { g.SetOrigin(g.GetOriginX(), g.GetOriginY() + offset); }

void SetCenterOrigin(Graphics& g) {
  const Vec2i corner = GetAnchorPos(AppConstants::VIEW_W, AppConstants::VIEW_H);
  g.SetOrigin(corner.x, corner.y);
}

Vec2i GetAnchorPos(int object_w, int object_h) {
  return GetAnchorPos(object_w, object_h, 0, 0, MainScreen::GameViewWidth(),
                      MainScreen::GameViewHeight(), Graphics::ANCHOR_CENTER);
}

Vec2i GetAnchorPos(int object_w, int object_h, int offSet_x, int offSet_y, int drawArea_w,
                   int drawArea_h, int anchor) {
  // The order of the tests decides when several bits are set: far side, near side, then centre. An
  // object of 40 in an area of 100 has a room of 60, which gives 60, 0 or 30. An object larger
  // than the area has a negative room, so centring lets it stick out on both sides.
  const auto place = [anchor](int room, int nearSide, int farSide, int centre) {
    if (anchor & farSide) return room;
    if (anchor & nearSide) return 0;
    return anchor & (centre | Graphics::ANCHOR_CENTER) ? room / 2 : 0;
  };
  return {offSet_x + place(drawArea_w - object_w, Graphics::ANCHOR_LEFT, Graphics::ANCHOR_RIGHT,
                           ANCHOR_WIDTH_CENTER),
          offSet_y + place(drawArea_h - object_h, Graphics::ANCHOR_TOP, Graphics::ANCHOR_BOTTOM,
                           ANCHOR_HEIGHT_CENTER)};
}

std::optional<BoxI> ClipArea(const Graphics& g, int x, int y, int w, int h) {
  const BoxI clip = g.GetClip();
  // The clip is in pixels and the scale in percent: at a scale of 200, 480 pixels are 240 units.
  // Taking off the origin afterwards puts the clip into the same coordinates as x and y.
  const auto logical = [&](int pixels) { return Div(pixels * 100, ToInt(g.GetScale())); };
  return ClipArea(logical(clip.x) - g.GetOriginX(), logical(clip.y) - g.GetOriginY(),
                  logical(clip.width), logical(clip.height), x, y, w, h);
}

std::optional<BoxI> ClipArea(int clipX, int clipY, int clipW, int clipH, int x, int y, int w,
                             int h) {
  // Works with edges, not sizes: the larger of the near edges and the smaller of the far ones. A
  // span from 10 to 30 against a clip from 0 to 25 leaves 10 to 25.
  const Rectangle common(std::max(x, clipX), std::max(y, clipY), std::min(x + w, clipX + clipW),
                         std::min(y + h, clipY + clipH));
  // Areas that merely touch give 0 and separate ones a negative size; both count as no overlap.
  if (common.Width() <= 0 || common.Height() <= 0) return std::nullopt;
  return common.ToRect();
}

void DrawString2(Graphics& g, const String& str, int x, int y, int anchor, int lineSpace) {
  DrawString2(g, str, x, y, kNoBox, kNoBox, anchor, lineSpace);
}

void DrawString2(Graphics& g, const String& str, int x, int y, int w, int h, int anchor,
                 int lineSpace) {
  // The colour comes from g, so SetColor has to be called before the text is drawn.
  TextLayout::Draw(g, str, x, y, w, h, g.GetColor(), lineSpace, anchor);
}

void DrawStringBold(Graphics& g, const Font& f, const String& text, int x, int y, int color) {
  // The font applies to this text only; the pop gives the caller's font back.
  g.PushFont(f);
  g.DrawStringBold(text, x, y, color);
  g.PopFont();
}

void SetFontSize(Graphics& g, Font f, int size) {
  // A negative size changes nothing, so the font already in g stays, and f is not used either.
  if (size < 0) return;
  f.SetSize(size);
  g.SetFont(f);
}

int StringWidth(const Graphics& g, const String& str) { return g.GetFont().StringWidth(str); }

int GetStringLength(const String& s) { return Util::GetStringLength(s); }

bool IsSimpleChara(char16_t c) { return Util::IsSimpleChara(c); }

String ConvertToPointNumberStr(int64_t value) {
  // The padding guarantees a digit before the point and two after it. Longer numbers keep the
  // point behind the first digit, so 1234 gives 1.234.
  const String digits = String::ValueOf(value).PadLeft(3, u'0');
  return digits.Substring(0, 1) + "." + digits.Substring(1);
}

String NumToPic(int value) {
  String tags = "";
  for (const char16_t character : String::ValueOf(value))
    tags += String("<pic=num0_") + character + ">";
  return tags;
}

void SetAlpha(Graphics& g, int alpha) {
  alpha = std::min(alpha, kOpaque);
  // The two weights add up to 255, for example 100 for the new colour and 155 for what is already
  // there. The mode stays in force until ClearAlpha.
  if (alpha > 0) g.SetRenderMode(Graphics::OP_ADD, alpha, kOpaque - alpha);
}

void SetHalfDarkAlpha(Graphics& g) { g.SetRenderMode(Graphics::OP_REPL, HALF_ALPHA, 0); }

void ClearAlpha(Graphics& g) { g.SetRenderMode(); }

void FillRectAlpha(Graphics& g, int x, int y, int w, int h, int color, int alpha) {
  alpha = std::min(alpha, kOpaque);
  // Set directly because SetAlpha would ignore an alpha of 0 and fill in whatever mode is in
  // force. Here 0 gives the weights 0 and 255.
  g.SetRenderMode(Graphics::OP_ADD, alpha, kOpaque - alpha);
  FillBox(g, x, y, w, h, color);
  // Returns to the default mode, not to one the caller had set before.
  ClearAlpha(g);
}

void FillAlpha(Graphics& g, int color, int x, int y, int w, int h, int alpha) {
  FillRectAlpha(g, x, y, w, h, color | BLACK, alpha);
}

int GetColorOfRGB(int r, int g, int b, int a) { return Graphics::GetColorOfRGB(r, g, b, a); }

int AddColor(int color, int addR, int addG, int addB) {
  const Graphics::ARGB parts = Graphics::GetColorElements(color);
  // Only the three colour channels are passed on, so the result is opaque whatever alpha the input
  // had.
  return GetColorOfRGB(parts.R + addR, parts.G + addG, parts.B + addB);
}

int GetRatio(int64_t now, int64_t max, int range) {
  if (now <= 0 || max <= 0 || range < 1) return 0;
  // Multiplying first in 64 bits keeps the fraction until the division. The result is rounded
  // down, so 999 of 1000 gives 99 and the full range appears only once max is reached.
  return now >= max ? range : static_cast<int>(now * range / max);
}

int SinCurve(int max, int length, int frame) {
  constexpr int kHalfTurn = 180;
  // The clamp holds frames outside the curve at its ends. With a max of 40 and a length of 20,
  // frame 5 is 25 percent or 45 degrees, about 28, and frame 10 is 90 degrees, the full 40.
  const int percent = std::clamp(Div(frame * 100, length), 0, 100);
  return ToInt(max * FastMath::Sin(percent * kHalfTurn / 100));
}

// Wraps to 0 one step before the largest int, so the addition cannot overflow.
void Frame() { frame_ = (frame_ + 1) % std::numeric_limits<int>::max(); }

int GetFrame() { return frame_; }

void AddLifeImage(const ResourceManager& res) {
  for (int i = res.img.Length() - 1; i >= 0; --i) lifeImg_.AddElement(res.img[i]);
}

void AllUnuseImage() {
  for (const std::weak_ptr<Image>& registered : lifeImg_) {
    // Gives null for an image freed since it was registered; its entry stays in the list and is
    // passed over. Otherwise this pointer keeps the image alive through the calls below.
    const ImagePtr image = registered.lock();
    if (!image) continue;
    image->Unuse();
    fw::Log::Info("unuse " + image->GetName());
  }
  Gc();
}

void Gc() { Util::Gc(); }

}  // namespace game::Lib
