#include "framework/graphics/image_painter.h"

#include <algorithm>
#include <cmath>

#include "framework/base/config.h"
#include "framework/base/profiler.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/diagnostics.h"
#include "framework/graphics/draw_scopes.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/recorded_tasks.h"
#include "framework/media/image.h"
#include "framework/media/image_atlas.h"
#include "framework/media/image_registry.h"
#include "framework/media/texture.h"
#include "platform/gpu/page_area.h"

namespace fw {
namespace {

constexpr float kQuarterTurn = 90;
// Samples stay this far inside the source, so that no neighbour on the sheet bleeds in.
constexpr float kLeadingInset = 0.005f;
constexpr float kTrailingInset = 0.01f;
constexpr float kTexelSlack = 0.1f;
constexpr int kGrayscaleLifeInFrames = 20;
// A pass that draws only the opaque or only the translucent texels is cut to where they lie, and a
// texel beyond, so that its edges fall where that pass draws nothing anyway.
constexpr int kCutMargin = 1;
constexpr float kOpaqueTint = 1;

// A stretch of one axis of a box.
struct Extent {
  float& start;
  float& size;
};
Extent Across(BoxF& box) { return {box.x, box.width}; }
Extent Down(BoxF& box) { return {box.y, box.height}; }

bool IsOn(const Extent& clip) { return !std::isnan(clip.start) && !std::isnan(clip.size); }

// Cuts the destination to the clip, and the source by the same share. False when nothing is left.
bool Cut(const Extent& clip, bool mirrored, Extent destination, Extent source) {
  if (!IsOn(clip)) return true;
  const float start = std::max(destination.start, clip.start);
  const float end = std::min(destination.start + destination.size, clip.start + clip.size);
  const auto sourceAt = [&](float position) {
    return source.start + (position - destination.start) / destination.size * source.size;
  };
  const float size = sourceAt(end) - sourceAt(start);
  float first = std::trunc(sourceAt(start));
  if (mirrored) first = std::trunc(2 * source.start + source.size - (first + size));

  source.start = first;
  source.size = size;
  destination.start = start;
  destination.size = end - start;
  return destination.size > 0 && source.size > 0;
}

// The pivot is half the source's size even when the draw is scaled; callers correct for that.
Matrix FlipMatrix(int mode, const BoxF& source) {
  const float px = source.width / 2;
  const float py = source.height / 2;
  if (mode == Graphics::FLIP_ROTATE_LEFT) return Matrix::Rotate(-kQuarterTurn, px, py);
  if (mode == Graphics::FLIP_ROTATE_RIGHT) return Matrix::Rotate(kQuarterTurn, px, py);
  return Matrix::Scale(mode & Graphics::FLIP_HORIZONTAL ? -1 : 1,
                       mode & Graphics::FLIP_VERTICAL ? -1 : 1, px, py);
}

// Turns standard units into pixels.
void Rescale(Extent source, int pixels, int standardSize) {
  if (standardSize < 1) return;
  const float factor = static_cast<float>(pixels) / standardSize;
  source.start *= factor;
  source.size *= factor;
}

// Narrows a window of a cell, and the destination that shows it, to the piece at `offset` in that
// cell. The window then counts from the piece's own corner.
void FitToPiece(Extent window, Extent destination, int offset, int pieceSize) {
  const float scale = destination.size / window.size;
  window.start -= offset;
  const float before = std::max(-window.start, 0.0f);
  const float after = std::max(window.start + window.size - pieceSize, 0.0f);
  window.start += before;
  window.size -= before + after;
  destination.start += scale * before;
  destination.size -= scale * (before + after);
}

// Keeps the source on the picture's own texels of its sheet, from `first` up to `end`. The
// destination does not shrink with it: what is left of the source is stretched.
bool ClampToPicture(Extent source, int first, int end) {
  if (source.start < first) {
    source.size -= first - source.start;
    source.start = first;
  }
  if (source.start + source.size > end) source.size = end - source.start;
  return source.size > 0;
}

platform::PageArea* PageAreaOf(const Image& image) {
  const TexturePtr& texture = image.GetImage();
  return texture ? dynamic_cast<platform::PageArea*>(texture->Gpu().get()) : nullptr;
}

// Samples stay inside the texels that a quad shows.
BoxF Inset(const BoxF& texels) {
  const float left = texels.x + kLeadingInset;
  const float top = texels.y + kLeadingInset;
  const float width = texels.x + texels.width - kTrailingInset - left;
  const float height = texels.y + texels.height - kTrailingInset - top;
  return {left, top, width, height};
}

// Its y is the lower edge, as v grows upward.
BoxF TextureCoordinates(const BoxF& texels, const Texture& texture) {
  return {texels.x / texture.Width(),
          (texture.Height() - texels.height - texels.y) / texture.Height(),
          texels.width / texture.Width(), texels.height / texture.Height()};
}

// One axis of a quad and of the texels that it shows, start to start and end to end.
struct Span {
  float& quadStart;
  float& quadEnd;
  float& texelStart;
  float& texelSize;
};

// Narrows the span to the texels from `first` up to `end`, keeping the same texel at each point
// of the quad. A span may run either way. False when none of those texels is shown.
bool Narrow(Span span, int first, int end) {
  const float texelEnd = span.texelStart + span.texelSize;
  const float low = std::max(std::min(span.texelStart, texelEnd), static_cast<float>(first));
  const float high = std::min(std::max(span.texelStart, texelEnd), static_cast<float>(end));
  if (high <= low) return false;
  const bool forward = span.texelSize > 0;
  const float start = forward ? low : high;
  const float stop = forward ? high : low;
  const float quadPerTexel = (span.quadEnd - span.quadStart) / span.texelSize;
  const float quadStart = span.quadStart;
  if (start != span.texelStart) {
    span.quadStart = quadStart + (start - span.texelStart) * quadPerTexel;
  }
  if (stop != texelEnd) span.quadEnd = quadStart + (stop - span.texelStart) * quadPerTexel;
  span.texelStart = start;
  span.texelSize = stop - start;
  return true;
}

RectangleF Expanded(const BoxF& box) {
  const float margin = Graphics::GetImageExpand() / 2;
  return {box.x - margin, box.y - margin, box.x + box.width + margin, box.y + box.height + margin};
}

void WarnThatFramesCannotBeClipped() {
  static bool warned = false;
  if (!Config::PRINT || std::exchange(warned, true)) return;
  GraphicsHooks::GetInstance().showToast("sebを使って最適化した画像に ImageClip は使えません。");
}

ImagePtr MakeGrayscale(const Image& sheet, const BoxI& area) {
  Array<Color> pixels = sheet.GetPixels(area.x, area.y, area.width, area.height);
  for (Color& pixel : pixels) {
    const float gray = (pixel.r + pixel.g + pixel.b) / 3;
    pixel = {gray, gray, gray, pixel.a};
  }
  ImagePtr copy = Image::CreateImage(area.width, area.height, Image::Format::ARGB32);
  copy->SetPixels(0, 0, area.width, area.height, pixels);
  copy->SetExpiration(true, kGrayscaleLifeInFrames);
  return copy;
}

}  // namespace

std::optional<TexturedQuad> TexturedQuad::For(OpaTransOrder order, float tintAlpha,
                                              const TexelBounds& bounds) const {
  // The passes test the alpha of the texel times the tint: under a tint that is not opaque, a
  // translucent pass draws the opaque texels too.
  if (order == OpaTransOrder::Whole || tintAlpha != kOpaqueTint || !bounds.image) return *this;
  const std::optional<Image::AlphaBounds>& known = bounds.image->GetAlphaBounds();
  if (!known) return *this;
  const Rectangle& texels = order == OpaTransOrder::Solid ? known->solid : known->translucent;
  if (texels.Width() <= 0 || texels.Height() <= 0) return std::nullopt;

  TexturedQuad part = *this;
  const int left = texels.left + bounds.offset.x - kCutMargin;
  const int right = texels.right + bounds.offset.x + kCutMargin;
  const int top = texels.top + bounds.offset.y - kCutMargin;
  const int bottom = texels.bottom + bounds.offset.y + kCutMargin;
  const bool across =
      Narrow({part.quad.left, part.quad.right, part.texels.x, part.texels.width}, left, right);
  const bool down =
      Narrow({part.quad.top, part.quad.bottom, part.texels.y, part.texels.height}, top, bottom);
  if (!across || !down) return std::nullopt;
  return part;
}

SheetPlace SheetPlace::Of(const ImagePtr& image) {
  if (platform::PageArea* area = PageAreaOf(*image)) {
    area->NoteSampled();
    TexturePages& pages = ImageRegistry::GetInstance().texturePages;
    return {&pages.SheetOf(*area, image->GetAlphaType()), {area->Left(), area->Top()}, area};
  }
  const AtlasRegion* region = image->atlasRegion_;
  if (!region || !region->Valid) return {&image};
  const ImagePtr& atlas = region->Atlas->GetImage();
  atlas->SetAlphaType(image->GetAlphaType());
  return {&atlas, {region->X, region->Y}};
}

void ImagePainter::Draw(const ImagePtr& image, BoxF destination, BoxF source) {
  const auto sample = Profiler::BeginSample("DrawImage");
  image->CheckUse();
  if (!ApplyImageClip(*image, destination, source)) return;
  if (g_.flipmode_ == Graphics::FLIP_NONE) {
    DrawWhole(image, destination, source);
  } else {
    const LocalMatrixScope flip(g_, FlipMatrix(g_.flipmode_, source));
    DrawWhole(image, destination, source);
  }
}

void ImagePainter::DrawTiles(const ImagePtr& image, std::span<const Graphics::ImageTile> tiles) {
  holdsRun_ = true;
  // Quads of a draw that failed half way are dropped, not drawn out of their order later.
  const ScopeExit release([this] {
    holdsRun_ = false;
    run_.Drop();
  });
  for (const Graphics::ImageTile& tile : tiles) Draw(image, tile.destination, tile.source);
  run_.Flush();
}

bool ImagePainter::ApplyImageClip(const Image& image, BoxF& destination, BoxF& source) const {
  BoxF clip = g_.imageClip_;
  if (!IsOn(Across(clip)) && !IsOn(Down(clip))) return true;
  if (image.HasOptimize() && image.GetOptimize()->HasFrames()) {
    WarnThatFramesCannotBeClipped();
    return true;
  }
  const int flip = g_.flipmode_;
  return Cut(Across(clip), flip & Graphics::FLIP_HORIZONTAL, Across(destination), Across(source)) &&
         Cut(Down(clip), flip & Graphics::FLIP_VERTICAL, Down(destination), Down(source));
}

void ImagePainter::DrawWhole(const ImagePtr& image, const BoxF& destination, const BoxF& source) {
  if (image->HasOptimize()) {
    DrawComposed(image, destination, source);
  } else {
    DrawBitmap(image, destination, source);
  }
}

void ImagePainter::DrawComposed(const ImagePtr& image, const BoxF& destination, BoxF source) {
  const ComposedImage& composed = *image->GetOptimize();
  const auto toPixels = [](Extent extent, int pixels, int standardSize) {
    if (standardSize < 1) return;
    Rescale(extent, pixels, standardSize);
    extent.start = std::trunc(extent.start);
    extent.size = std::trunc(extent.size);
  };

  const ComposedImage::Pieces* pieces = nullptr;
  BoxF window = {0, 0, source.width, source.height};
  if (composed.HasFrames()) {
    pieces = composed.FramePieces(ToInt(source.x), ToInt(source.y), ToInt(source.width),
                                  ToInt(source.height));
  } else {
    toPixels(Across(source), composed.widthNum * composed.blockWidth, image->standardWidth_);
    toPixels(Down(source), composed.heightNum * composed.blockHeight, image->standardHeight_);
    const int column = Div(ToInt(source.x), composed.blockWidth);
    const int row = Div(ToInt(source.y), composed.blockHeight);
    pieces = composed.CellPieces(column, row);
    window = {source.x - column * composed.blockWidth, source.y - row * composed.blockHeight,
              source.width, source.height};
  }
  if (!pieces || window.width <= 0 || window.height <= 0) return;
  for (const ComposedImage::Piece& piece : *pieces) DrawPiece(image, piece, destination, window);
}

void ImagePainter::DrawPiece(const ImagePtr& image, const ComposedImage::Piece& piece,
                             const BoxF& destination, const BoxF& window) {
  const ImagePtr owner =
      piece.ref == ComposedImage::kSelf ? image : image->GetOptimizeSource(piece.ref);
  if (!owner) return;
  owner->CheckUse();

  BoxF source = window;
  BoxF part = destination;
  FitToPiece(Across(source), Across(part), piece.x, piece.srcW);
  FitToPiece(Down(source), Down(part), piece.y, piece.srcH);
  source.x += piece.srcX;
  source.y += piece.srcY;
  if (g_.CheckLocalMatrix()) {
    // Local matrices act about the corner of the whole image, not that of the piece.
    const LocalMatrixScope shift(g_,
                                 Matrix::Translate(part.x - destination.x, part.y - destination.y));
    DrawBitmap(owner, {destination.x, destination.y, part.width, part.height}, source);
  } else {
    DrawBitmap(owner, part, source);
  }
  Diagnostics::CountImage(*owner, piece.srcW * piece.srcH);
}

void ImagePainter::DrawBitmap(const ImagePtr& image, BoxF destination, BoxF source) {
  // The window's context draws at the window's scale, which need not be a whole number of pixels
  // to a texel. Where a pixel's centre falls between two texels, the sample follows the rounding
  // of the texture coordinates, and those of a picture on a page, with its offset and the page's
  // size, round otherwise than its own: a picture drawn there keeps a texture of its own.
  if (g_.IsGUI()) image->KeepOffPages();
  const SheetPlace place = SheetPlace::Of(image);
  const ImagePtr* sheet = place.sheet;
  const Texture* texture = (*sheet)->GetImage().get();
  if (!texture) return;

  if (!image->HasOptimize() || image->GetOptimize()->HasFrames()) {
    Rescale(Across(source), image->Width(), image->standardWidth_);
    Rescale(Down(source), image->Height(), image->standardHeight_);
  }
  BoxF texels = {source.x + place.offset.x, source.y + place.offset.y, source.width, source.height};
  const bool ownSheet = sheet == &image;
  const int width = ownSheet ? texture->Width() : image->Width();
  const int height = ownSheet ? texture->Height() : image->Height();
  if (!ClampToPicture(Across(texels), place.offset.x, place.offset.x + width)) return;
  if (!ClampToPicture(Down(texels), place.offset.y, place.offset.y + height)) return;
  if (g_.GetBlendMode() == Graphics::BLEND_GRAYSCALE && !texture->IsRenderTarget()) {
    sheet = &GrayscaleCopy(image, place, texels);
    texture = &Deref((*sheet)->GetImage());
    texels = {0, 0, float(texture->Width()), float(texture->Height())};
  }

  // A grayscale copy is a picture of its own, with its own texels.
  const TexelBounds bounds = sheet == place.sheet
                                 ? TexelBounds{image.get(), place.offset, place.area}
                                 : TexelBounds{sheet->get(), {}};
  const RenderQueueScope queue(g_, image->renderQueue_);
  const RenderMatrixScope placed(g_, destination.x, destination.y);
  EmitQuad(*sheet, {Expanded(destination), Inset(texels)}, bounds);
  if (g_.IsGUI()) {
    // What the image recorded draws over the quad, so the quad must be drawn first.
    if (DrawsRecordedTasks(*image)) run_.Flush();
    ReplayRecordedTasks(g_, *image, destination, source);
  }
  Diagnostics::CountImage(*image, ToInt(texels.width * texels.height));
}

// The copy is read from the picture itself, which knows its pixels where its sheet may not.
const ImagePtr& ImagePainter::GrayscaleCopy(const ImagePtr& image, const SheetPlace& place,
                                            const BoxF& texels) {
  const auto whole = [](float value) { return ToInt(value + kTexelSlack); };
  const int x = std::min(whole(texels.x) - place.offset.x, image->Width() - 1);
  const int y = std::min(whole(texels.y) - place.offset.y, image->Height() - 1);
  const int width = std::clamp(whole(texels.width), 1, image->Width() - x);
  const int height = std::clamp(whole(texels.height), 1, image->Height() - y);
  const BoxI area = {x, y, width, height};

  std::erase_if(grayscaleImages_, [](const auto& entry) { return entry.image->IsDisposed(); });
  for (const GrayscaleImage& entry : grayscaleImages_) {
    if (entry.source == image && entry.area == area) return entry.image;
  }
  grayscaleImages_.push_back({image, area, MakeGrayscale(*image, area)});
  return grayscaleImages_.back().image;
}

bool ImagePainter::CanDrawAsGuiTexture() const {
  const PaintState& state = g_.state_;
  const bool keepsColors =
      state.blend.mode == BlendMode::NONE || state.blend.mode == BlendMode::GRAYSCALE;
  return state.gui && state.render.IsReplace() && keepsColors && !g_.renderForceMaterial_ &&
         g_.localMatrixStack_.empty() && !g_.useFigureClip_ && !state.setFigureClip;
}

void ImagePainter::EmitQuad(const ImagePtr& sheet, const TexturedQuad& whole,
                            const TexelBounds& bounds) {
  const Texture& texture = Deref(sheet->GetImage());
  if (CanDrawAsGuiTexture()) {
    g_.UpdateGUIGroup();
    const RectangleF at = g_.GetTransRectGUI(whole.quad);
    const BoxF uv = TextureCoordinates(whole.texels, texture);
    const platform::GuiQuad textured = {at.left, at.top,           at.right,        at.bottom,
                                        uv.x,    uv.y + uv.height, uv.x + uv.width, uv.y};
    run_.AddGui(*sheet, *texture.Gpu(), sheet->GetAlphaType() != Image::ALPHATYPE_OPAQUE, textured);
    if (!holdsRun_) run_.Flush();
    return;
  }
  g_.UpdateGLClip();
  if (g_.IsRenderGUIMode()) {
    EmitImmediate(sheet, whole, bounds);
    return;
  }
  const RenderCache::Sheet& passes = PassesFor(sheet);
  for (const RenderCache::Pass& pass : std::span(passes.passes).first(passes.count)) {
    const std::optional<TexturedQuad> part = whole.For(pass.order, pass.color.a, bounds);
    if (!part) continue;
    const Graphics::Quad corners = g_.GetTransRectGL(part->quad);
    const BoxF uv = TextureCoordinates(part->texels, texture);
    pass.builder->AddQuad(corners, uv.x, uv.y, uv.width, uv.height, pass.color);
    if (bounds.area) pass.builder->KeepSampled(*bounds.image, *bounds.area);
  }
}

void ImagePainter::EmitImmediate(const ImagePtr& sheet, const TexturedQuad& whole,
                                 const TexelBounds& bounds) {
  const Texture& texture = Deref(sheet->GetImage());
  for (const RenderPass& pass :
       RenderPasses(g_.state_, g_.renderForceMaterial_.get(), sheet.get())) {
    const ColorF color = pass.ImageColor({});
    const std::optional<TexturedQuad> part = whole.For(pass.opaqueTransOrder, color.a, bounds);
    if (!part) continue;
    const Graphics::Quad corners = g_.GetTransRectGL(part->quad);
    const BoxF uv = TextureCoordinates(part->texels, texture);
    const auto vertex = [&](const Vec3& corner, float u, float v) {
      return platform::Vertex{corner.x, corner.y, 0, u, v, color};
    };
    const std::array vertices = {vertex(corners[0], uv.x, uv.y + uv.height),
                                 vertex(corners[1], uv.x + uv.width, uv.y + uv.height),
                                 vertex(corners[2], uv.x + uv.width, uv.y),
                                 vertex(corners[3], uv.x, uv.y)};
    run_.AddDrawn(*sheet, pass.FindMaterial(sheet, color.a), vertices);
    if (!holdsRun_) run_.Flush();
  }
}

auto ImagePainter::PassesFor(const ImagePtr& sheet) -> const RenderCache::Sheet& {
  const int alphaType = sheet->GetAlphaType();
  for (const RenderCache::Sheet& cached : renderCache_.sheets) {
    if (cached.sheet == sheet.get() && cached.alphaType == alphaType) return cached;
  }
  RenderCache::Sheet& replaced = renderCache_.sheets[renderCache_.oldest];
  renderCache_.oldest = (renderCache_.oldest + 1) % RenderCache::kSheets;
  FillRenderCache(sheet, replaced);
  return replaced;
}

void ImagePainter::FillRenderCache(const ImagePtr& sheet, RenderCache::Sheet& cached) {
  MeshManager& meshes = g_.GetMeshManager();
  cached.count = 0;
  for (const RenderPass& pass :
       RenderPasses(g_.state_, g_.renderForceMaterial_.get(), sheet.get())) {
    const ColorF color = pass.ImageColor({});
    MeshBuilder& builder = meshes.GetMeshBuilder(pass.FindMaterial(sheet, color.a));
    cached.passes[cached.count++] = {&builder, color, pass.opaqueTransOrder};
  }
  cached.sheet = sheet.get();
  cached.alphaType = sheet->GetAlphaType();
}

}  // namespace fw
