// Numbers and money in picture digits, and the small text helpers.

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_format.h"
#include "game/core/app_data.h"
#include "game/core/graphics_extension.h"
#include "game/core/lib_drawing.h"
#include "game/core/res.h"
#include "res/com.h"

namespace game {
namespace {

// The build stops here if a constant of AppDrawing drifts from the resource or Graphics constant
// whose value it repeats.
static_assert(AppDrawing::kMoneyDigits == RESCOM_SEB::NUM5);
static_assert(AppDrawing::kAnchorLeft == Graphics::ANCHOR_LEFT);
static_assert(AppDrawing::kAnchorTopLeft == Graphics::ANCHOR_DEFAULT);

// Only the distance from '0' counts, so '7' gives 7 and ':' gives 10. Characters below '0', such
// as a blank or a minus, give negative frames and have to be handled before this call.
int FrameOfDigit(char16_t character) { return character - u'0'; }

// The glyphs of one digit set.
class DigitSet {
 public:
  // Without resources of its own, a set reads the common ones. It keeps references, so it must not
  // outlive the manager it was built from.
  DigitSet(const ResourceManager* resources, int seb)
      : resources_(resources ? *resources : App().resCom()), seb_(Deref(resources_.seb[seb])) {}

  // The first digit stands for the whole set: rows are laid out as if each glyph had its size.
  int Width() const { return seb_.GetSprite(0, 0).W(); }
  int Height() const { return seb_.GetSprite(0, 0).H(); }
  bool Has(int frame) const { return frame < seb_.GetMaxFrame(); }
  void Draw(Graphics& g, float x, float y, int frame) const {
    seb_.DrawFrame(g, x, y, resources_.img, frame);
  }
  void DrawScaled(Graphics& g, int x, int y, int frame, int scale) const {
    AppDrawing::DrawScaledSprites(g, x, y, seb_, resources_.img, frame, scale);
  }

 private:
  // Must stay declared before seb_, because members are initialized in this order and seb_ is
  // looked up through resources_.
  const ResourceManager& resources_;
  const Seb& seb_;
};

// Equal cells in a row, one for each character.
struct Spacing {
  Vec2i glyphSize;
  // The gap between neighbouring cells, in unscaled pixels; none follows the last cell.
  int padding = 0;
  int anchor = 0;
  int scale = 100;
};

// Calls drawCell(index, x, y) for each character but the blanks, and gives the width of the row.
template <typename DrawCell>
int DrawRow(Graphics& g, const String& text, int x, int y, const Spacing& cells,
            DrawCell drawCell) {
  // The glyph is scaled but the padding is not. Glyphs 12 wide at scale 50 with padding 1 advance
  // by 7, so three characters are 3 * 7 - 1 = 20 wide.
  const int advance = cells.padding + cells.scale * cells.glyphSize.x / 100;
  const int width = text.Length() * advance - cells.padding;
  const Vec2i start =
      Graphics::GetAnchorPosition(x, y, width, cells.scale * cells.glyphSize.y / 100, cells.anchor);

  g.PushMatrix(Matrix::Scale(cells.scale / 100.0f, cells.scale / 100.0f));
  const ScopeExit pop([&] { g.PopMatrix(); });
  for (int i = 0; i < text.Length(); ++i) {
    // A blank keeps its cell but draws nothing, since it has no frame in the digit set.
    if (text[i] != u' ') drawCell(i, start.x + i * advance, start.y);
  }
  return width;
}

void DrawMinus(Graphics& g, const DigitSet& digits, int x, int y) {
  constexpr int kMinusFrame = 45;
  if (digits.Has(kMinusFrame)) return digits.Draw(g, x, y, kMinusFrame);
  // Without a minus among the frames, the font supplies one. White goes first, one pixel down and
  // right, so that the black stroke lies on top. The colour stays black afterwards.
  g.SetColor(Graphics::WHITE);
  g.DrawString("-", x + 1, y + 1);
  g.SetColor(Graphics::BLACK);
  g.DrawString("-", x, y);
}

// This numbering belongs to DrawNumberStringImg. The text overload of DrawNumImage uses another
// one, where frame 10 is the slash and not the comma, so the two cannot be exchanged.
int FrameOfSign(char16_t character) {
  switch (character) {
    case u',':
      return 10;
    case u'G':
      return 11;
    case u'+':
      return 13;
    case u'-':
      return 14;
    case u'/':
      return 16;
    default:
      return FrameOfDigit(character);
  }
}

// The layout of the money digits.
constexpr int kMoneyDigitWidth = 8;
constexpr int kMoneyMarkWidth = 9;
constexpr int kMoneyHeight = 10;
// A separator takes no width of its own; it is drawn this far back, over the edge of the digit
// before it.
constexpr int kSeparatorOverhang = 2;
constexpr int kSeparatorFrame = 10;
constexpr int kFirstMarkFrame = 11;
constexpr int kSecondMarkFrame = 12;
// The picture frames start at this count: two zeros are frame 0 and eight are frame 6. A single
// zero is drawn as a normal digit.
constexpr int kFewestPicturedZeros = 2;
constexpr int kMostPicturedZeros = 8;

// How many of the last digits are drawn as one compact picture of zeros.
int PicturedZeros(int value) {
  int zeros = 0;
  // 1200000 gives 5, while 30 has one zero and gives 0. A value of 0 never enters the loop, so its
  // digit is still drawn. Zeros past the eighth are left to the normal digits.
  for (; value > 0 && value % 10 == 0 && zeros < kMostPicturedZeros; value /= 10) ++zeros;
  return zeros >= kFewestPicturedZeros ? zeros : 0;
}

// There is one slot for the whole program. Two calls of SetFontSize(g, size) in a row overwrite
// it, and ResetFontSize then returns to the size set by the first.
int rememberedFontSize = Font::SIZE_MEDIUM;

}  // namespace

int AppDrawing::DrawNumImage(Graphics& g, int seb, int64_t value, int x, int y, int padding,
                             int anchor, const ResourceManager* rm, int scale, int w, int h) {
  return DrawNumImage(g, seb, "", value, "", x, y, padding, anchor, rm, scale, w, h);
}

int AppDrawing::DrawNumImage(Graphics& g, int seb, const String& header, int64_t value,
                             const String& footer, int x, int y, int padding, int anchor,
                             const ResourceManager* rm, int scale, int w, int h) {
  const DigitSet digits(rm, seb);
  // A given w or h changes the spacing and the anchoring of the row, not the size of the glyphs.
  const Vec2i glyphSize{w == kOwnSize ? digits.Width() : w, h == kOwnSize ? digits.Height() : h};
  const String text = header + value + footer;
  return DrawRow(g, text, x, y, {glyphSize, padding, anchor, scale}, [&](int i, int left, int top) {
    // The minus of a negative value is the first character after the header. With a header of one
    // character and the value -25 it sits at index 1, and the digits follow from index 2.
    if (value < 0 && i == header.Length()) return DrawMinus(g, digits, left, top);
    digits.Draw(g, left, top, FrameOfDigit(text[i]));
  });
}

int AppDrawing::DrawNumImage(Graphics& g, int seb, const String& value, int x, int y, int padding,
                             int anchor, const ResourceManager* rm, int scale) {
  constexpr int kSlashFrame = 10;
  constexpr int kCommaFrame = 14;
  const DigitSet digits(rm, seb);
  const Spacing cells{{digits.Width(), digits.Height()}, padding, anchor, scale};
  return DrawRow(g, value, x, y, cells, [&](int i, int left, int top) {
    if (value[i] == u'/') return digits.Draw(g, left + 1, top, kSlashFrame);
    digits.Draw(g, left, top, value[i] == u',' ? kCommaFrame : FrameOfDigit(value[i]));
  });
}

int AppDrawing::GetNumImageWidth(int seb, int64_t value, const String& header, const String& footer,
                                 int padding, int scale) {
  // Follows the advance of DrawRow: at scale 100, three characters 12 wide with padding 1 measure
  // 3 * 13 - 1 = 38.
  const int advance = padding + scale * DigitSet(nullptr, seb).Width() / 100;
  return ((header + value + footer).Length() * advance - padding) * scale / 100;
}

void AppDrawing::DrawNumberStringImg(Graphics& g, int seb, const String& numString, float x,
                                     float y, int anchor, int w, int h) {
  constexpr int kUsualAdvance = 8;
  constexpr int kCommaAdvance = 3;
  constexpr int kDepthLayer = 100;
  const DigitSet digits(nullptr, seb);
  const auto advance = [&](char16_t character) {
    if (character == u',') return kCommaAdvance;
    return w == kOwnSize ? kUsualAdvance : digits.Width();
  };

  int width = 0;
  for (const char16_t character : numString) width += advance(character);
  // The shift is worked out at the origin in whole pixels and then added, so a fraction in x or y
  // survives.
  const Vec2i shift = Graphics::GetAnchorPosition(0, 0, width, h, anchor);
  x += shift.x;
  y += shift.y;

  for (const char16_t character : numString) {
    if (character != u' ') {
      // The depth is set only when there is a mesh manager to take it.
      if (g.GetMeshManagerCount() > 0) g.GetMeshManager().SetDepthLayer(kDepthLayer);
      digits.Draw(g, x, y, FrameOfSign(character));
    }
    x += advance(character);
  }
}

void AppDrawing::DrawMoney(Graphics& g, int x, int y, int value, int anchor, int seb,
                           bool yenMark) {
  DrawScaledMoney(g, x, y, value, 100, anchor, seb, yenMark);
}

void AppDrawing::DrawScaledMoney(Graphics& g, int x, int y, int value, int scale, int anchor,
                                 int seb, bool yenMark) {
  const auto scaled = [scale](int length) { return scale * length / 100; };
  const int currency = App().GetSysInt(SYSSAVEI::CURRENCY);
  // With currency 1 the amount is shown in hundreds, so 250000 becomes 2500 and anything below 100
  // becomes 0. A negative value shows as 0.
  const int amount = std::max(currency == 1 ? value / 100 : value, 0);
  const String text = String::ValueOf(amount);
  const int zeros = seb == RESCOM_SEB::NUM5 ? PicturedZeros(amount) : 0;

  // Only an anchor that does not move the text sideways moves it upwards.
  const int sideways = anchor & (Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT);
  // Pictured zeros count as full digits here, so the width does not depend on whether they are
  // drawn one by one or as a picture.
  const int width = kMoneyDigitWidth * text.Length() + (yenMark ? kMoneyMarkWidth : 0);
  Vec2i pen = Graphics::GetAnchorPosition(x, y, scaled(width), scaled(kMoneyHeight),
                                          sideways ? sideways : anchor);

  const DigitSet digits(nullptr, RESCOM_SEB::NUM5);
  if (yenMark) {
    digits.DrawScaled(g, pen.x, pen.y, currency != 0 ? kSecondMarkFrame : kFirstMarkFrame, scale);
    pen.x += scaled(kMoneyMarkWidth);
  }
  for (int i = 0; i < text.Length() - zeros; ++i) {
    digits.DrawScaled(g, pen.x, pen.y, FrameOfDigit(text[i]), scale);
    // Counts from the right end of the full text, pictured zeros included. In 1234567 groups begin
    // at index 1 and 4. The test for i > 0 keeps a separator from standing before the first digit,
    // as in 123456.
    const bool beginsGroup = i > 0 && (text.Length() - i) % 3 == 0;
    if (beginsGroup)
      digits.DrawScaled(g, pen.x - scaled(kSeparatorOverhang), pen.y, kSeparatorFrame, scale);
    pen.x += scaled(kMoneyDigitWidth);
  }
  if (zeros > 0) {
    const DigitSet pictures(nullptr, RESCOM_SEB::NUM5_OPT);
    // For 1200000 the loop draws 1 and 2, and the five zeros left over come from frame 3. The loop
    // sets no separators among these zeros. The picture starts as far back as a separator would.
    pictures.DrawScaled(g, pen.x - scaled(kSeparatorOverhang), pen.y, zeros - kFewestPicturedZeros,
                        scale);
  }
}

void AppDrawing::DrawMoneyBar(Graphics& g, int x, int y) {
  constexpr int kPlateFrame = 2;
  constexpr Vec2i kNumberEnd{127, 4};
  App().resCom().DrawSeb(g, x, y, RESCOM_SEB::TOPBAR, kPlateFrame);
  // The right anchor makes the number grow to the left from a fixed end, so it stays on the plate
  // as the sum gets longer.
  DrawNumImage(g, RESCOM_SEB::NUM_01, App().GetMoney(), x + kNumberEnd.x, y + kNumberEnd.y, 0,
               Graphics::ANCHOR_RIGHT);
}

void AppDrawing::DrawAppliVersion(Graphics& g) {
  constexpr int kFontSize = 10;
  constexpr int kMargin = 2;
  if (Config::DEBUG) return;
  // Two places are needed to keep minor versions apart: 305 reads 3.05, where 3.5 would look like
  // 350.
  const String minor = String::ValueOf(APPLI_VERSION % 100).PadLeft(2, u'0');
  const String label = String("ver [") + APPLI_VERSION / 100 + "." + minor + "]";
  g.PushOrigin(0, 0);
  g.PushFont(kFontSize);
  g.SetColor(ColorWhite);
  GraphicsExtension::DrawStringBoldFast(g, label, kMargin, kMargin, ColorBlack, 0);
  g.PopFont();
  g.PopOrigin();
}

// Remembers the current size before changing it; ResetFontSize brings that size back.
void AppDrawing::SetFontSize(Graphics& g, int size) {
  rememberedFontSize = g.GetFont().GetSize();
  SetFontSize(g, g.GetFont(), size);
}

void AppDrawing::SetFontSize(Graphics& g, Font f, int size) { Lib::SetFontSize(g, f, size); }

// Calls the overload that takes a font, which leaves the remembered size alone, so a second reset
// gives the same size again.
void AppDrawing::ResetFontSize(Graphics& g) { SetFontSize(g, g.GetFont(), rememberedFontSize); }

TextFormat AppDrawing::LF(const String& format) { return TextFormat::Create(format); }

String AppDrawing::Get_removeTagStr(const String& text) {
  return text.Replace("<pic=", "").Replace(">", "");
}

ImagePtr AppDrawing::Get_ImageFromTagStr(const String& text) {
  // A line cut from text with Windows line ends can still carry its carriage return, which would
  // spoil the comparisons below. Unknown names give null.
  const String name = Get_removeTagStr(text).Replace("\r", "");
  Log::Info(name);
  if (name == "icon_heart") return Res::GetImage(RESCOM_IMG::ICON_HEART);
  if (name == "icon_money") return Res::GetImage(RESCOM_IMG::ICON_MONEY);
  return nullptr;
}

// Counts lines and not tags: a line with two pictures counts once. The closing bracket has to come
// after the start of the tag, so an earlier '>' in the line does not complete it.
int AppDrawing::Get_picTagNum(const String& text) {
  return std::ranges::count_if(text.Split(u'\n'), [](const String& line) {
    const int start = line.IndexOf("<pic=");
    return start >= 0 && line.IndexOf(u'>', start) >= 0;
  });
}

}  // namespace game
