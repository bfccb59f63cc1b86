#include "platform/text/glyphs.h"

#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "platform/files/files.h"

#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace platform {
namespace {

// Tried in order when the packaged font is missing, or lacks a character.
constexpr const char* kSystemFonts[] = {
    "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
constexpr const char* kFontExtensions[] = {"", ".ttf", ".otf"};

// The tallest and the deepest of the everyday characters. A line is made to hold them all.
constexpr std::u32string_view kExtentProbes = U"漢あl(|gjy";

// In line heights.
constexpr float kBoldWidening = 1.0f / 24;
constexpr float kMissingGlyphAdvance = 0.5f;
// Below this many pixels to a line, a space is less than two pixels wide, while each glyph's
// bitmap is rounded out to whole pixels: with the fractions of the advances kept, a rounding can
// take the space from between two words. There the pen moves in whole pixels, as a hinted
// renderer's does, and a space is at least wide enough to stand out from the gaps that rounding
// leaves between letters.
constexpr int kLeastFractionalPixelSize = 8;
constexpr long kLeastSpacePixels = 2;

constexpr FT_Fixed kFixedOne = 0x10000;
constexpr FT_Matrix kItalicSlant = {kFixedOne, kFixedOne / 5, 0, kFixedOne};
constexpr int kSubpixels = 64;
constexpr int kMaxPixelSize = 2048;
constexpr size_t kMaxCachedBytes = 16 << 20;
constexpr char32_t kLineFeed = U'\n';

int64_t rasterisedGlyphs = 0;

using Library = std::shared_ptr<FT_LibraryRec_>;

Library SharedLibrary() {
  static const Library library = [] {
    FT_Library handle = nullptr;
    if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType did not start");
    return Library(handle, FT_Done_FreeType);
  }();
  return library;
}

// Joins surrogate pairs, makes a tab a space and drops the other control characters.
template <typename Visit>
void ForEachCharacter(std::u16string_view text, Visit visit) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i] == u'\t' ? U' ' : text[i];
    const bool startsPair =
        (character & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00;
    if (startsPair) character = 0x10000 + ((character & 0x3FF) << 10 | (text[++i] & 0x3FF));
    if (character >= U' ' || character == kLineFeed) visit(character);
  }
}

}  // namespace

class Typeface {
 public:
  struct Metrics {
    FT_UInt index = 0;  // 0 is the font's mark for a missing character
    float advance = 0;  // in line heights
  };

  // Null when the bytes are no scalable font.
  static TypefacePtr Open(std::string name, FileBytesPtr file) {
    auto typeface = std::make_shared<Typeface>();
    typeface->name_ = std::move(name);
    typeface->file_ = std::move(file);
    const std::span<const uint8_t> bytes = typeface->file_->Bytes();
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(typeface->library_.get(), bytes.data(),
                           static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
      return nullptr;
    typeface->face_.reset(face);
    if (!FT_IS_SCALABLE(face)) return nullptr;
    typeface->FitToLine();
    return typeface;
  }

  const std::string& Name() const { return name_; }

  const Metrics& MetricsOf(char32_t character) {
    const auto [entry, isNew] = metrics_.try_emplace(character);
    Metrics& metrics = entry->second;
    if (isNew) {
      metrics.index = FT_Get_Char_Index(face_.get(), character);
      if (const FT_Glyph_Metrics* outline = Outline(metrics.index))
        metrics.advance = InEms(outline->horiAdvance);
      if (metrics.index == 0) metrics.advance = std::max(metrics.advance, kMissingGlyphAdvance);
    }
    return metrics;
  }

  // Placed relative to the pen at the top of the line. Blank characters have no glyph.
  const PlacedGlyph& GlyphOf(FT_UInt index, const TextStyle& style) {
    if (cachedBytes_ > kMaxCachedBytes) {
      glyphs_.clear();
      cachedBytes_ = 0;
    }
    const uint64_t key =
        uint64_t{index} << 32 | style.pixelSize << 2 | static_cast<int>(style.style);
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (isNew) entry->second = Rasterise(index, style);
    return entry->second;
  }

 private:
  struct CloseFace {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
  };

  float InEms(FT_Pos units) const { return static_cast<float>(units) / face_->units_per_EM; }

  const FT_Glyph_Metrics* Outline(FT_UInt index) const {
    return FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE) == 0 ? &face_->glyph->metrics
                                                                    : nullptr;
  }

  // A full-width character stays as wide as the line is high; a font that is taller is squashed.
  void FitToLine() {
    float ascent = 0;
    float descent = 0;
    for (const char32_t probe : kExtentProbes) {
      const FT_UInt index = FT_Get_Char_Index(face_.get(), probe);
      if (const FT_Glyph_Metrics* outline = index != 0 ? Outline(index) : nullptr) {
        ascent = std::max(ascent, InEms(outline->horiBearingY));
        descent = std::max(descent, InEms(outline->height - outline->horiBearingY));
      }
    }
    squash_ = 1 / std::max(ascent + descent, 1.0f);
    baseline_ = 1 - descent * squash_;
  }

  PlacedGlyph Rasterise(FT_UInt index, const TextStyle& style) {
    ++rasterisedGlyphs;
    const FT_Pos em = style.pixelSize * kSubpixels;
    if (FT_Set_Char_Size(face_.get(), em, std::lround(em * squash_), 0, 0) != 0) return {};
    if (FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return {};
    const FT_GlyphSlot slot = face_->glyph;
    if (style.style == FontStyle::kBold)
      FT_Outline_EmboldenXY(&slot->outline, std::lround(em * kBoldWidening), 0);
    if (style.style == FontStyle::kItalic) FT_Outline_Transform(&slot->outline, &kItalicSlant);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0 || slot->outline.n_points == 0) return {};
    Glyph glyph{static_cast<uint64_t>(rasterisedGlyphs),
                static_cast<int>(bitmap.width),
                static_cast<int>(bitmap.rows),
                {}};
    for (int row = 0; row < glyph.height; ++row) {
      const uint8_t* pixels = bitmap.buffer + row * bitmap.pitch;
      glyph.coverage.insert(glyph.coverage.end(), pixels, pixels + glyph.width);
    }
    cachedBytes_ += glyph.coverage.size();
    const int baseline = static_cast<int>(std::lround(baseline_ * style.pixelSize));
    return {std::make_shared<Glyph>(std::move(glyph)), slot->bitmap_left,
            baseline - slot->bitmap_top};
  }

  Library library_ = SharedLibrary();
  std::string name_;
  FileBytesPtr file_;  // mapped: of a large font, only the parts in use are read
  std::unique_ptr<FT_FaceRec_, CloseFace> face_;
  float squash_ = 1;
  float baseline_ = 1;  // in line heights from the top
  std::unordered_map<char32_t, Metrics> metrics_;
  std::unordered_map<uint64_t, PlacedGlyph> glyphs_;
  size_t cachedBytes_ = 0;
};

namespace {

const std::vector<TypefacePtr>& SystemTypefaces() {
  static const std::vector<TypefacePtr> typefaces = [] {
    std::vector<TypefacePtr> found;
    for (const char* path : kSystemFonts) {
      FileBytesPtr file = FileBytes::Map(path);
      if (TypefacePtr typeface = file ? Typeface::Open(path, std::move(file)) : nullptr)
        found.push_back(std::move(typeface));
    }
    return found;
  }();
  return typefaces;
}

// The first typeface that has the character, else one to draw it as missing, else null.
Typeface* TypefaceFor(const TextStyle& style, char32_t character) {
  if (style.typeface && style.typeface->MetricsOf(character).index != 0)
    return style.typeface.get();
  for (const TypefacePtr& typeface : SystemTypefaces()) {
    if (typeface->MetricsOf(character).index != 0) return typeface.get();
  }
  if (style.typeface || SystemTypefaces().empty()) return style.typeface.get();
  return SystemTypefaces().front().get();
}

// How far the pen moves past a character, in pixels.
float PenStep(char32_t character, float advance, int pixelSize) {
  const float step = advance * pixelSize;
  if (pixelSize >= kLeastFractionalPixelSize) return step;
  const long whole = std::lround(step);
  return static_cast<float>(character == U' ' ? std::max(whole, kLeastSpacePixels) : whole);
}

// Walks the pen over the text and answers the width of the widest line. Advances are not rounded to
// pixels, so that a text takes the same share of the screen at every window size, except in the
// smallest sizes.
template <typename Visit>
float Typeset(const TextStyle& style, std::u16string_view text, Visit visit) {
  float x = 0;
  int y = 0;
  float widest = 0;
  ForEachCharacter(text, [&](char32_t character) {
    if (character == kLineFeed) {
      x = 0;
      y += style.pixelSize;
      return;
    }
    float advance = kMissingGlyphAdvance;
    if (Typeface* typeface = TypefaceFor(style, character)) {
      const Typeface::Metrics metrics = typeface->MetricsOf(character);
      visit(*typeface, metrics.index, x, y);
      advance = metrics.advance;
    }
    if (style.style == FontStyle::kBold && advance > 0) advance += kBoldWidening;
    x += PenStep(character, advance, style.pixelSize);
    widest = std::max(widest, x);
  });
  return widest;
}

}  // namespace

TypefacePtr LoadTypeface(const std::string& name) {
  for (const char* extension : kFontExtensions) {
    if (FileBytesPtr file = MapAsset(name + extension))
      return Typeface::Open(name, std::move(file));
  }
  return nullptr;
}

const std::string& TypefaceName(const Typeface& typeface) { return typeface.Name(); }

float MeasureText(const TextStyle& style, std::u16string_view text) {
  if (style.pixelSize <= 0) return 0;
  return Typeset(style, text, [](Typeface&, FT_UInt, float, int) {});
}

std::vector<PlacedGlyph> PlaceGlyphs(const TextStyle& style, std::u16string_view text) {
  std::vector<PlacedGlyph> placed;
  if (style.pixelSize <= 0 || style.pixelSize > kMaxPixelSize) return placed;
  placed.reserve(text.size());
  Typeset(style, text, [&](Typeface& typeface, FT_UInt index, float x, int y) {
    const PlacedGlyph& glyph = typeface.GlyphOf(index, style);
    if (glyph.glyph)
      placed.push_back({glyph.glyph, static_cast<int>(std::lround(x)) + glyph.x, y + glyph.y});
  });
  return placed;
}

int64_t RasterisedGlyphCount() { return rasterisedGlyphs; }

}  // namespace platform
