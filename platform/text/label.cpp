#include "platform/text/label.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/gpu/basic_gpu.h"

namespace platform {
namespace {

// The atlas starts small and doubles when a text finds it full, up to the largest size, the least
// that OpenGL ES 3 promises. Most screens need a small part of that, and the renderer keeps a
// copy of every texel.
constexpr int kFirstAtlasSize = 512;
constexpr int kLargestAtlasSize = 2048;
constexpr int kGlyphGap = 1;
constexpr size_t kMostCachedLabels = 4096;

// One texture that holds glyphs in rows, as white pixels whose alpha is the coverage.
class GlyphAtlas {
 public:
  // Uploads the glyph when it is new. Nothing when it does not fit.
  std::optional<PixelRect> Find(const Glyph& glyph);
  // Forgets every glyph, in a texture twice as large while the atlas may still grow.
  void StartAgain();
  const Texture& GetTexture() const { return *texture_; }
  int Size() const { return texture_->Width(); }
  bool CanGrow() const { return Size() < kLargestAtlasSize; }

 private:
  std::optional<PixelRect> Allocate(int width, int height);

  TexturePtr texture_ = GetGpu().CreateTexture(kFirstAtlasSize, kFirstAtlasSize);
  std::unordered_map<uint64_t, PixelRect> places_;
  PixelRect row_;  // the part of the last row that is taken
  // Whether the texture held glyphs that were forgotten: their places are given out again, and
  // draws of this frame may still sample the old glyphs there.
  bool reused_ = false;
};

std::optional<PixelRect> GlyphAtlas::Find(const Glyph& glyph) {
  if (const auto found = places_.find(glyph.id); found != places_.end()) return found->second;
  const auto place = Allocate(glyph.width, glyph.height);
  if (!place) return std::nullopt;

  std::vector<uint8_t> rgba(ByteCount(*place), UINT8_MAX);
  for (size_t i = 0; i < glyph.coverage.size(); ++i) rgba[4 * i + 3] = glyph.coverage[i];
  // A glyph in a place never used before leaves the texts already drawn as they were, so that a
  // new glyph costs neither a pass over the frame's held draws nor a redraw of every text.
  if (reused_) {
    texture_->Upload(*place, rgba);
  } else {
    texture_->UploadUnsampled(*place, rgba);
  }
  return places_[glyph.id] = *place;
}

std::optional<PixelRect> GlyphAtlas::Allocate(int width, int height) {
  if (row_.width + width > Size()) row_ = {.y = row_.y + row_.height};
  if (width > Size() || row_.y + height > Size()) return std::nullopt;
  const PixelRect place = {row_.width, row_.y, width, height};
  row_.width += width + kGlyphGap;
  row_.height = std::max(row_.height, height + kGlyphGap);
  return place;
}

// The texture that draws of this frame still use lives on until they have run.
void GlyphAtlas::StartAgain() {
  if (CanGrow()) {
    texture_ = GetGpu().CreateTexture(2 * Size(), 2 * Size());
  } else {
    reused_ = true;
  }
  places_.clear();
  row_ = {};
}

// Glyphs are uploaded top row first, so v grows downward here.
GuiQuad QuadOf(const PlacedGlyph& placed, const PixelRect& place, int atlasSize) {
  const auto share = [atlasSize](int texels) { return static_cast<float>(texels) / atlasSize; };
  return {.left = float(placed.x),
          .top = float(placed.y),
          .right = float(placed.x + place.width),
          .bottom = float(placed.y + place.height),
          .uLeft = share(place.x),
          .vTop = share(place.y),
          .uRight = share(place.x + place.width),
          .vBottom = share(place.y + place.height)};
}

class LabelCache {
 public:
  // The quads of the text with its corner at (0, 0), on `AtlasTexture()`. `run` is sent first when
  // the atlas has to start again, since what it holds points into the atlas as it was.
  const std::vector<GuiQuad>& QuadsOf(const TextStyle& style, std::u16string_view text,
                                      LabelRun& run);
  const Texture& AtlasTexture() const { return atlas_.GetTexture(); }
  bool IsStale() const { return gpuGeneration_ != GpuGeneration(); }

 private:
  struct Key {
    TypefacePtr typeface;
    int pixelSize = 0;
    FontStyle style = FontStyle::kPlain;
    std::u16string text;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      return std::hash<std::u16string>()(key.text) + key.pixelSize;
    }
  };

  std::vector<GuiQuad> Arrange(std::span<const PlacedGlyph> glyphs);
  std::vector<GuiQuad> ArrangeInAFreshAtlas(std::span<const PlacedGlyph> glyphs);

  int gpuGeneration_ = GpuGeneration();
  GlyphAtlas atlas_;
  std::unordered_map<Key, std::vector<GuiQuad>, KeyHash> labels_;
  Key probe_;  // reused, so that a draw allocates nothing
};

const std::vector<GuiQuad>& LabelCache::QuadsOf(const TextStyle& style, std::u16string_view text,
                                                LabelRun& run) {
  probe_.typeface = style.typeface;
  probe_.pixelSize = style.pixelSize;
  probe_.style = style.style;
  probe_.text = text;
  if (const auto found = labels_.find(probe_); found != labels_.end()) return found->second;

  if (labels_.size() >= kMostCachedLabels) labels_.clear();
  const std::vector<PlacedGlyph> glyphs = PlaceGlyphs(style, text);
  std::vector<GuiQuad> quads = Arrange(glyphs);
  const bool atlasIsFull = quads.size() < glyphs.size();
  if (atlasIsFull) {
    run.Send();
    quads = ArrangeInAFreshAtlas(glyphs);
  }
  return labels_[probe_] = std::move(quads);
}

// The texts arranged so far point into the old atlas, so they are arranged again when drawn.
std::vector<GuiQuad> LabelCache::ArrangeInAFreshAtlas(std::span<const PlacedGlyph> glyphs) {
  labels_.clear();
  std::vector<GuiQuad> quads;
  do {
    atlas_.StartAgain();
    quads = Arrange(glyphs);
  } while (quads.size() < glyphs.size() && atlas_.CanGrow());
  return quads;
}

// Leaves out the glyphs that do not fit into the atlas.
std::vector<GuiQuad> LabelCache::Arrange(std::span<const PlacedGlyph> glyphs) {
  std::vector<GuiQuad> quads;
  for (const PlacedGlyph& placed : glyphs) {
    if (const auto place = atlas_.Find(*placed.glyph))
      quads.push_back(QuadOf(placed, *place, atlas_.Size()));
  }
  return quads;
}

// Never destroyed: its typefaces must not outlive the font library at exit. A new GPU makes the
// atlas stale, and what a run holds was meant for the GPU that is gone.
LabelCache& CurrentCache(LabelRun& run) {
  static auto& cache = *new std::optional<LabelCache>;
  if (!cache || cache->IsStale()) {
    run.Drop();
    cache.emplace();
  }
  return *cache;
}

}  // namespace

void LabelRun::Draw(const TextStyle& style, std::u16string_view text, float x, float y,
                    const Color& color) {
  if (style.pixelSize <= 0 || text.empty()) return;
  LabelCache& cache = CurrentCache(*this);
  const std::vector<GuiQuad>& placed = cache.QuadsOf(style, text, *this);
  const Texture& texture = cache.AtlasTexture();
  const bool continues = &texture == texture_ && color == color_;
  if (!continues) Send();
  texture_ = &texture;
  color_ = color;
  const float left = std::floor(x + 0.5f);
  const float top = std::floor(y + 0.5f);
  for (GuiQuad quad : placed) {
    quad.left += left;
    quad.right += left;
    quad.top += top;
    quad.bottom += top;
    quads_.push_back(quad);
  }
}

// A run that holds nothing draws nothing, as a draw without quads would change no pixel.
void LabelRun::Send() {
  if (!quads_.empty()) GetGpu().DrawGui(*texture_, quads_, true, color_);
  Drop();
}

void LabelRun::Drop() {
  quads_.clear();
  texture_ = nullptr;
}

void DrawLabel(const TextStyle& style, std::u16string_view text, float x, float y,
               const Color& color) {
  LabelRun run;
  run.Draw(style, text, x, y, color);
}

}  // namespace platform
