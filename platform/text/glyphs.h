// Typefaces, text measuring and glyph bitmaps. All sizes are device pixels. Text is UTF-16 with no
// markup and no wrapping; a line feed starts a new line. UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A scalable font file and the glyphs rasterised from it so far.
class Typeface;
using TypefacePtr = std::shared_ptr<Typeface>;

enum class FontStyle { kPlain, kBold, kItalic };

struct TextStyle {
  TypefacePtr typeface;  // null selects the fallback typeface
  int pixelSize = 0;     // the height of a line; 0 or less measures and draws nothing
  FontStyle style = FontStyle::kPlain;
};

// One rasterised character.
struct Glyph {
  uint64_t id = 0;  // never reused, so it can key a texture atlas
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // width x height, top row first
};

// A glyph whose top-left corner lies at (x, y) from the top-left corner of its text.
struct PlacedGlyph {
  std::shared_ptr<const Glyph> glyph;
  int x = 0;
  int y = 0;
};

// Opens a packaged font by its name without extension ("Fonts/default"); null when there is none.
TypefacePtr LoadTypeface(const std::string& name);
const std::string& TypefaceName(const Typeface& typeface);

// The advance width of the widest line. A character that the typeface lacks still has a width.
float MeasureText(const TextStyle& style, std::u16string_view text);

// The visible glyphs of a text. Each glyph is rasterised once and then comes from a cache.
std::vector<PlacedGlyph> PlaceGlyphs(const TextStyle& style, std::u16string_view text);

// How many glyphs have been rasterised since start-up.
int64_t RasterisedGlyphCount();

}  // namespace platform
