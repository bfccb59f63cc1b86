/*
 * Keeps two maps of a texture, one bit a texel packed into 64-bit words, row after row with no
 * padding, so that a row may start in the middle of a word. Uploads set both maps from their alpha
 * bytes, and the questions about areas and rows then read them a word at a time. Until the first
 * upload is noted, texels count as not opaque and as perhaps translucent. Answers for large areas
 * are remembered, and an upload drops those whose area it touches.
 */
#include "platform/gpu/opaque_texels.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/gpu/pixel_rect.h"

namespace platform {
namespace {

constexpr int kBitsPerWord = ColumnBits::kBitsPerWord;
constexpr auto kWordBits = size_t{kBitsPerWord};
constexpr int kBytesPerTexel = 4;
constexpr int kAlphaByte = 3;
constexpr uint8_t kOpaqueAlpha = 255;
constexpr uint8_t kClearAlpha = 0;
constexpr uint64_t kAllBits = ~uint64_t{0};
// A search of fewer words than this costs less than looking its answer up.
constexpr size_t kWordsWorthRemembering = 64;
// Beyond this many answers of one texture, the oldest is forgotten.
constexpr size_t kMostAnswers = 32;

// Rounds up to whole words, and a negative side counts as 0: 100 by 3 is 300 texels, (300 + 63) /
// 64 = 5 words.
size_t WordsFor(int width, int height) {
  const size_t texels = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
  return (texels + kBitsPerWord - 1) / kBitsPerWord;
}

// Whether the words that a search of the area reads, near enough, are many: a row's texels may
// start within a word and end within another.
bool WorthRemembering(const PixelRect& area) {
  // For a width of 640 this is 11 words a row, so 6 rows (66 words) are worth remembering and 5
  // rows (55) are not.
  const size_t wordsPerRow = size_t(area.width) / kBitsPerWord + 1;
  return size_t(area.height) * wordsPerRow >= kWordsWorthRemembering;
}

// Whether a bit of `area`, within a texture of this width, is set, or clear; row by row, a word of
// bits at a time.
bool AnyBitIn(const std::vector<uint64_t>& bits, int width, const PixelRect& area, bool set) {
  for (int y = area.y; y < area.y + area.height; ++y) {
    size_t texel = size_t(y) * size_t(width) + size_t(area.x);
    const size_t end = texel + size_t(area.width);
    while (texel < end) {
      const size_t offset = texel % kWordBits;
      // A step ends at the word's end or the row's, whichever is nearer. In a texture 100 wide,
      // row 1 starts at texel 100, offset 36, and is read as 28, 64 and 8 bits.
      const size_t count = std::min(end - texel, kWordBits - offset);
      // A shift by 64 is undefined, so a full word takes its mask from the constant.
      const uint64_t mask = count == kWordBits ? kAllBits : (uint64_t{1} << count) - 1;
      // Inverting the word turns a search for a clear bit into one for a set bit; the mask then
      // drops bits of neighbouring texels.
      const uint64_t word = set ? bits[texel / kWordBits] : ~bits[texel / kWordBits];
      if ((word >> offset) & mask) return true;
      texel += count;
    }
  }
  return false;
}

// The `count` bits (a word's at most) of `bits` from bit `first` on, at the lowest bits.
uint64_t BitsFrom(const std::vector<uint64_t>& bits, size_t first, size_t count) {
  const size_t word = first / kWordBits;
  const size_t offset = first % kWordBits;
  uint64_t value = bits[word] >> offset;
  // The next word is read only where the run crosses into it, so a run that ends in the last word
  // reads nothing past it. From bit 100, 64 bits are 28 of word 1 and 36 of word 2, moved up by
  // 28.
  if (offset != 0 && offset + count > kWordBits) value |= bits[word + 1] << (kWordBits - offset);
  return count == kWordBits ? value : value & ((uint64_t{1} << count) - 1);
}

}  // namespace

int ColumnBits::Next(int from, bool set) const {
  for (auto bit = static_cast<size_t>(std::max(from, 0)); bit < size_t(columns);) {
    const size_t offset = bit % kWordBits;
    const uint64_t word = set ? words[bit / kWordBits] : ~words[bit / kWordBits];
    const uint64_t ahead = word >> offset;
    if (ahead != 0) {
      const size_t found = bit + size_t(std::countr_zero(ahead));
      // Inverted, the unused bits after the run's end look like a find. With 70 columns all set, a
      // search for a clear one stops at bit 6 of the second word, which is 70, and any find
      // further on is cut to `columns`.
      return static_cast<int>(std::min(found, size_t(columns)));
    }
    bit += kWordBits - offset;
  }
  return columns;
}

void OpaqueTexels::Note(const PixelRect& area, std::span<const uint8_t> rgba, int width,
                        int height) {
  // A first upload or a new size starts both maps afresh, and the old answers go too, since they
  // describe texels that are no longer there.
  if (bits_.empty() || width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    bits_.assign(WordsFor(width, height), 0);
    translucent_.assign(WordsFor(width, height), kAllBits);
    answers_.clear();
  }
  const PixelRect inside = Intersection(area, {0, 0, width, height});
  ForgetAnswersMeeting(inside);
  for (int y = inside.y; y < inside.y + inside.height; ++y) NoteRow(area, rgba, inside, y);
}

// A row's texels go into their words a word's share at a time.
void OpaqueTexels::NoteRow(const PixelRect& area, std::span<const uint8_t> rgba,
                           const PixelRect& inside, int y) {
  // Counted from the upload's own corner, not the clipped one: with `area` starting at x = -2, the
  // texture's column 0 reads the third texel of the row.
  const size_t row = size_t(y - area.y) * size_t(area.width);
  const size_t rowStart = size_t(y) * size_t(width_);
  for (int x = inside.x; x < inside.x + inside.width;) {
    const size_t texel = rowStart + size_t(x);
    const size_t offset = texel % kWordBits;
    const int count =
        static_cast<int>(std::min(size_t(inside.x + inside.width - x), kWordBits - offset));
    uint64_t opaque = 0;
    uint64_t translucent = 0;
    for (int nth = 0; nth < count; ++nth) {
      const size_t at = (row + size_t(x + nth - area.x)) * kBytesPerTexel + kAlphaByte;
      // A texel whose alpha lies past the end of `rgba` has none; an empty optional equals neither
      // constant, so it is noted as translucent.
      const std::optional<uint8_t> alpha =
          at < rgba.size() ? std::optional<uint8_t>(rgba[at]) : std::nullopt;
      const uint64_t bit = uint64_t{1} << (offset + size_t(nth));
      if (alpha == kOpaqueAlpha) opaque |= bit;
      if (alpha != kOpaqueAlpha && alpha != kClearAlpha) translucent |= bit;
    }
    const uint64_t lowBits = count == kBitsPerWord ? kAllBits : (uint64_t{1} << count) - 1;
    const uint64_t noted = lowBits << offset;
    uint64_t& opaqueWord = bits_[texel / kWordBits];
    // Only the noted bits are replaced, as the word may also hold texels outside the upload or of
    // another row.
    opaqueWord = (opaqueWord & ~noted) | opaque;
    uint64_t& translucentWord = translucent_[texel / kWordBits];
    translucentWord = (translucentWord & ~noted) | translucent;
    x += count;
  }
}

bool OpaqueTexels::IsOpaque(int x, int y) const {
  if (bits_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  const size_t texel = size_t(y) * size_t(width_) + size_t(x);
  return (bits_[texel / kBitsPerWord] >> (texel % kBitsPerWord)) & 1;
}

bool OpaqueTexels::MayBeTranslucent(const PixelRect& area) const {
  const PixelRect inside = Intersection(area, {0, 0, width_, height_});
  if (translucent_.empty() || inside != area) return true;
  if (!WorthRemembering(area)) return SearchForTranslucent(area);
  // Only the very same rectangle matches; a part of a remembered area is searched anew.
  if (const Answer* known = AnswerFor(area)) return known->mayBeTranslucent;
  const bool found = SearchForTranslucent(area);
  Remember(area, found);
  return found;
}

bool OpaqueTexels::SearchForTranslucent(const PixelRect& area) const {
  return AnyBitIn(translucent_, width_, area, /*set=*/true);
}

bool OpaqueTexels::AllOpaque(const PixelRect& area) const {
  const PixelRect inside = Intersection(area, {0, 0, width_, height_});
  // An empty area is refused here, since the search would find no clear bit in it and so call it
  // opaque.
  if (bits_.empty() || IsEmpty(area) || inside != area) return false;
  return !AnyBitIn(bits_, width_, area, /*set=*/false);
}

void OpaqueTexels::OpaqueInEveryRow(int firstRow, int lastRow, ColumnBits& bits) const {
  const auto columns = static_cast<size_t>(std::max(bits.columns, 0));
  const size_t words = WordsFor(bits.columns, 1);
  // The word-wise way reads the map without bounds checks, so it needs the whole run inside. It
  // also needs at least one row, or the bits would all stay set.
  const bool inside = !bits_.empty() && bits.firstColumn >= 0 && firstRow >= 0 &&
                      firstRow <= lastRow && bits.firstColumn + bits.columns <= width_ &&
                      lastRow < height_;
  if (!inside) {
    OpaqueInEveryRowTexelByTexel(firstRow, lastRow, bits);
    return;
  }
  bits.words.assign(words, kAllBits);
  for (int row = firstRow; row <= lastRow; ++row) {
    const size_t rowStart = size_t(row) * size_t(width_) + size_t(bits.firstColumn);
    for (size_t word = 0; word < words; ++word) {
      const size_t count = std::min(kWordBits, columns - word * kWordBits);
      // A column stays set only if each row has it set. For 100 columns the counts are 64 and 36,
      // and the zeros above the 36 clear the unused bits of the last word.
      bits.words[word] &= BitsFrom(bits_, rowStart + word * kWordBits, count);
    }
  }
}

// The same for columns or rows that reach beyond the texture, whose texels are never opaque.
void OpaqueTexels::OpaqueInEveryRowTexelByTexel(int firstRow, int lastRow, ColumnBits& bits) const {
  const auto columns = static_cast<size_t>(std::max(bits.columns, 0));
  bits.words.assign(WordsFor(bits.columns, 1), 0);
  for (size_t bit = 0; bit < columns; ++bit) {
    const int column = bits.firstColumn + static_cast<int>(bit);
    // No rows at all leaves every column clear.
    bool opaque = firstRow <= lastRow;
    for (int row = firstRow; row <= lastRow && opaque; ++row) opaque = IsOpaque(column, row);
    if (opaque) bits.words[bit / kWordBits] |= uint64_t{1} << (bit % kWordBits);
  }
}

// The pointer leads into `answers_`, so it holds only until an answer is added or removed.
const OpaqueTexels::Answer* OpaqueTexels::AnswerFor(const PixelRect& area) const {
  const auto found = std::ranges::find(answers_, area, &Answer::area);
  return found == answers_.end() ? nullptr : &*found;
}

void OpaqueTexels::Remember(const PixelRect& area, bool mayBeTranslucent) const {
  // Answers stand in the order they were added, and a lookup does not move them, so the front one
  // goes even if it was just used.
  if (answers_.size() >= kMostAnswers) answers_.erase(answers_.begin());
  answers_.push_back({area, mayBeTranslucent});
}

void OpaqueTexels::ForgetAnswersMeeting(const PixelRect& area) {
  // Answers of both kinds go, as new texels can turn either one around; those whose area the
  // upload misses stay true and are kept.
  std::erase_if(answers_,
                [&](const Answer& answer) { return !IsEmpty(Intersection(answer.area, area)); });
}

}  // namespace platform
