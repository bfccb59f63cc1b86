#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/quad_run.h"
#include "framework/graphics/render_pass.h"
#include "framework/media/composed_image.h"

namespace fw {

class MeshBuilder;

// Where an image's pixels are: in its own texture, or somewhere in that of an atlas.
struct SheetPlace {
  // An atlas takes on the alpha type of the image that is drawn from it.
  static SheetPlace Of(const ImagePtr& image);

  const ImagePtr* sheet = nullptr;
  Vec2i offset;
  // The rectangle of a shared page that stands for the image; null for a sheet of its own.
  const platform::Texture* area = nullptr;
};

// The image whose texels a sheet shows, and where they lie on the sheet.
struct TexelBounds {
  const Image* image = nullptr;
  Vec2i offset;
  const platform::Texture* area = nullptr;  // of a page, as in `SheetPlace`
};

// A quad, and the texels of its sheet that it shows, edge for edge.
struct TexturedQuad {
  // The part that a pass drawing only the opaque or only the translucent texels need fill, or
  // nothing when there are none of them. `tintAlpha` is that of the pass's vertices.
  std::optional<TexturedQuad> For(OpaTransOrder order, float tintAlpha,
                                  const TexelBounds& bounds) const;

  RectangleF quad;
  BoxF texels;
};

// Turns a rectangle of an image into a textured quad.
class ImagePainter {
 public:
  explicit ImagePainter(Graphics& g) : g_(g) {}

  // Applies the image clip and the flip mode, and takes a composed image apart.
  void Draw(const ImagePtr& image, BoxF destination, BoxF source);
  // Draws each tile as `Draw` would, and hands the GPU the quads of consecutive tiles that share
  // their settings as one draw.
  void DrawTiles(const ImagePtr& image, std::span<const Graphics::ImageTile> tiles);
  void ResetRenderCache() { renderCache_ = {}; }

 private:
  // The passes of the latest batched draws, by sheet, which further draws from those sheets reuse
  // until the settings change: the people of a crowd take turns among a few sheets, and finding
  // the passes and their builders again at each turn would cost more than drawing the quad.
  struct RenderCache {
    struct Pass {
      MeshBuilder* builder = nullptr;
      ColorF color;
      OpaTransOrder order = OpaTransOrder::Whole;
    };
    struct Sheet {
      const Image* sheet = nullptr;  // null when there is nothing to reuse
      int alphaType = 0;
      std::array<Pass, RenderPasses::MAX> passes;
      size_t count = 0;
    };
    static constexpr size_t kSheets = 8;

    std::array<Sheet, kSheets> sheets;
    size_t oldest = 0;  // the one that the next sheet replaces
  };

  struct GrayscaleImage {
    ImagePtr source;
    BoxI area;  // of the source
    ImagePtr image;
  };

  bool ApplyImageClip(const Image& image, BoxF& destination, BoxF& source) const;
  void DrawWhole(const ImagePtr& image, const BoxF& destination, const BoxF& source);
  void DrawComposed(const ImagePtr& image, const BoxF& destination, BoxF source);
  void DrawPiece(const ImagePtr& image, const ComposedImage::Piece& piece, const BoxF& destination,
                 const BoxF& window);
  void DrawBitmap(const ImagePtr& image, BoxF destination, BoxF source);
  const ImagePtr& GrayscaleCopy(const ImagePtr& image, const SheetPlace& place, const BoxF& texels);

  bool CanDrawAsGuiTexture() const;
  void EmitQuad(const ImagePtr& sheet, const TexturedQuad& whole, const TexelBounds& bounds);
  void EmitImmediate(const ImagePtr& sheet, const TexturedQuad& whole, const TexelBounds& bounds);
  const RenderCache::Sheet& PassesFor(const ImagePtr& sheet);
  void FillRenderCache(const ImagePtr& sheet, RenderCache::Sheet& cached);

  Graphics& g_;
  RenderCache renderCache_;
  // Quads drawn at once wait here while tiles are drawn, and otherwise go out as they come.
  QuadRun run_;
  bool holdsRun_ = false;
  std::vector<GrayscaleImage> grayscaleImages_;
};

}  // namespace fw
