/*
 * Builds labels through a chain of constructors that ends in the one with five arguments, and
 * draws them with a font size worked out anew at each call. Each shorter constructor fills in one
 * default and then sets the matching flag, so the flags add up along the chain. The setters for
 * size, colour and style clear their flag again.
 */
#include "framework/media/text_contents.h"

#include "framework/media/anchor.h"
#include "framework/media/font.h"

namespace fw {
namespace {

constexpr int kDefaultSize = 12;
constexpr int kSmallestSize = 3;  // anything less would name a preset
constexpr int kShadowColor = Graphics::GetColorOfRGB(0, 0, 0, 64);

}  // namespace

TextContents::TextContents(const String& text) : TextContents(text, Graphics::BLACK) {
  IsColorDefault = true;
}

TextContents::TextContents(const String& text, int color)
    : TextContents(text, color, kDefaultSize) {
  IsSizeDefault = true;
}

TextContents::TextContents(const String& text, int color, int size)
    : TextContents(text, color, Styles::Plain, 0, size) {
  // Has to come after the delegated constructor, whose SetStyle clears this flag.
  IsStyleDefault = true;
}

TextContents::TextContents(const String& text, int color, Styles style, int color2)
    : TextContents(text, color, style, color2, kDefaultSize) {
  IsSizeDefault = true;
}

TextContents::TextContents(const String& text, int color, Styles style, int color2, int size)
    : Text(text), fontSize_(size), color_(color) {
  SetStyle(style);
  // SetStyle has just reset Color2, so a given colour must be stored after it. 0 keeps the style's
  // own.
  if (color2 != 0) Color2 = color2;
}

TextContents::TextContents(Graphics& g, const String& label)
    : TextContents(g, label, Styles::Plain) {
  IsStyleDefault = true;
}

TextContents::TextContents(Graphics& g, const String& label, Styles style, int color2)
    : TextContents(label, g.GetColor(), style, color2, g.GetFont().GetSize()) {}

void TextContents::Draw(Graphics& g, float x, float y, int anchor) const {
  if (Text.IsNull()) return;
  Font font = g.GetFont();
  font.SetSize(fontSize_);
  // A preset's number says nothing about its height, so the loop below needs the real height to
  // count down from.
  if (WidthMax > 0 && fontSize_ < kSmallestSize) font.SetSize(font.GetUnscaledHeight());
  while (WidthMax > 0 && font.GetSize() > kSmallestSize && font.StringWidth(Text) > WidthMax) {
    font.SetSize(font.GetSize() - 1);
    // Half a unit for each step keeps the text centred on its old line: from size 12 to 10, y
    // grows by 1.
    if (HangsFromTop(anchor)) y += 0.5f;
  }

  g.PushFont(font.GetSize());
  const ScopeExit popFont([&] { g.PopFont(); });
  if (IsShadow) {
    g.SetColor(kShadowColor);
    g.DrawString(Text, x + 1, y, anchor);
    g.DrawString(Text, x + 1, y + 1, anchor);
    g.DrawString(Text, x, y + 1, anchor);
  }
  g.SetColor(color_);
  if (IsBold) {
    g.DrawStringBold(Text, x, y, Color2, anchor);
  } else {
    g.DrawString(Text, x, y, anchor);
  }
}

void TextContents::SetFontSize(int size) {
  fontSize_ = size;
  IsSizeDefault = false;
}

void TextContents::SetColor(int color) {
  color_ = color;
  IsColorDefault = false;
}

TextContents::Styles TextContents::Style() const {
  // Bold wins if both public flags were set directly.
  if (IsBold) return Styles::Bold;
  return IsShadow ? Styles::Shadow : Styles::Plain;
}

void TextContents::SetStyle(Styles style) {
  IsBold = style == Styles::Bold;
  IsShadow = style == Styles::Shadow;
  IsStyleDefault = false;
  Color2 = 0;
  if (IsBold) Color2 = Graphics::BLACK;
  if (IsShadow) Color2 = kShadowColor;
}

String TextContents::ToString() const { return Text.IsNull() ? "" : Text; }

}  // namespace fw
