#pragma once

#include "framework/base/types.h"
#include "framework/media/media_fwd.h"

namespace fw {

// A label that knows its size, colour and style, and shrinks to a maximum width when drawn. It
// remembers which of those its creator left to a default.
class TextContents {
 public:
  enum class Styles { Plain, Bold, Shadow };

  TextContents(const String& text = {});
  TextContents(const String& text, int color);
  TextContents(const String& text, int color, int size);
  TextContents(const String& text, int color, Styles style, int color2);
  TextContents(const String& text, int color, Styles style, int color2, int size);
  // Colour and size come from the context.
  TextContents(Graphics& g, const String& label);
  TextContents(Graphics& g, const String& label, Styles style, int color2 = 0);

  void Draw(Graphics& g, float x, float y, int anchor) const;

  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  int Color() const { return color_; }
  void SetColor(int color);
  Styles Style() const;
  // Also resets `Color2` to the style's own.
  void SetStyle(Styles style);

  String ToString() const;
  bool operator==(const String& text) const { return Text == text; }

  String Text;
  int Color2 = 0;    // of the outline
  int WidthMax = 0;  // below 1: no limit
  bool IsBold = false;
  bool IsShadow = false;
  bool IsSizeDefault = false;
  bool IsColorDefault = false;
  bool IsStyleDefault = false;

 private:
  int fontSize_ = 0;
  int color_ = 0;
};

}  // namespace fw
