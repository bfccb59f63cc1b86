#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/graphics/hidden_triangles.h"
#include "framework/graphics/layer_mesh_renderer.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/image.h"
#include "platform/gpu/gpu.h"

namespace fw {

class Offscreen;
using OffscreenPtr = std::shared_ptr<Offscreen>;

// Draws into a texture that is then shown like any other image. Its dynamic layer is drawn every
// frame; its static layers are drawn on request, and their meshes are composed again each frame.
// The target keeps its pixels on frames when the dynamic layer declines to draw.
class Offscreen : public std::enable_shared_from_this<Offscreen> {
 public:
  struct Layout {
    int width = 0;  // in logical units
    int height = 0;
    Image::Format format = Image::Format::Default;
    Image::Filter filterMode = Image::Filter::Point;
    // Between 0 and 1, the picture is drawn this many pixels to the unit, so that a view that
    // shows more units than its window has pixels fills only the window's pixels. Such a target
    // is then drawn in its own pixels. Otherwise the offscreen's density applies.
    float shrink = 1;
  };

  // For the dynamic layer, false means that the last picture stays.
  using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
  using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int id)>;
  using GetLayoutMethod = std::function<Layout()>;

  // It lives, and is composed in ascending `order`, until it is disposed.
  static OffscreenPtr CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                      GetLayoutMethod layout, int order = 0, int density = 1);
  // Draws once into the pixels of an ordinary image.
  static void Render(const ImagePtr& image, RenderMethod render);

  // Each frame, after all updates and before the screen is cleared, the shell calls these two.
  static void LayoutAll();
  static void RenderAll();
  static void DisposeAll();
  static bool IsRendering() { return rendering_; }

  static int GetDepthBits() { return DepthBits; }
  static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }
  static float GetLowDepthScaling() { return lowDepthScaling_; }
  // The highest density, up to the given one, at which the GPU can hold a target of this size.
  static int AdjustDensity(int width, int height, int density);

  // The target, which a resize replaces; null after Dispose.
  const ImagePtr& GetImage() const { return image_; }
  int GetWidth() const;  // of the target, a whole number of blocks of 16 pixels
  int GetHeight() const;
  // While true, the target holds no picture worth keeping.
  bool IsEmpty() const { return isEmpty_; }
  bool IsDisposed() const { return dispose_; }
  int Density() const { return density_; }
  // The target's pixels to a logical unit: the density, or the layout's shrink.
  float GetUseDensity() const { return useDensity_; }
  bool IsShrunk() const { return useDensity_ < 1; }

  // Blurs the picture, and goes on doing so for a moment after its last redraw. Texts and
  // balloons that were recorded on it are dropped.
  void SetBlur(bool blur);
  bool Blur() const { return blur_; }
  // The bare effect, for owners that time it themselves: while on, each redraw is blurred.
  void SetBlurEffectEnabled(bool enabled) { blurEffect_ = enabled; }
  bool IsBlurEffectEnabled() const { return blurEffect_; }

  // True when a new target was made.
  bool Resize(int width, int height, Image::Format format, Image::Filter filterMode, bool force);

  // Only the top-left `width` by `height` logical units of the picture are shown, so its next
  // composition is cut to them; pixels beyond keep an older picture. The view that shows a part
  // of a large target sets it before each redraw.
  void ShowOnly(int width, int height) { shownPart_ = {width, height}; }

  // For a picture whose drawing keeps no depth in reserve for what follows it: its layers are then
  // drawn at the ranks of their depths, so that a sprite more or less moves nothing else.
  void SetDepthsRanked(bool ranked) { depthsRanked_ = ranked; }

  void SetStaticsTransform(float x, float y, float depth = 0, float scaleX = 1, float scaleY = 1);
  void SetStaticsTransform(const Matrix4& matrix);
  void SetMultiStaticsTransform(int id, int x, int y, int depth = 0, float scaleX = 1,
                                float scaleY = 1);
  void SetMultiStaticsTransform(int id, const Matrix4& matrix);
  void SetDynamicsTransform(float x, float y, float depth = 0, float scaleX = 1, float scaleY = 1);
  void SetDynamicsTransform(const Matrix4& matrix) { dynamicTransform_ = matrix; }
  const Matrix4& GetDynamicsTransform() const { return dynamicTransform_; }

  void RenderStatics();
  void RenderMultiStatics(int id, const MultiRenderMethod& method);
  // Applies the deletions of mesh records to the static layers.
  void RenderAlterStatics(const RenderMethod& method = nullptr);
  // Composes the target now.
  void Render();
  // Draws what the dynamic layer has batched so far.
  void Flush();
  void Clear(int color);
  void Clear(int r, int g, int b, int a) { Clear(Graphics::GetColorOfRGB(r, g, b, a)); }
  void Dispose();

  static inline int DepthBits = 0;  // the shell sets it at start-up

  RenderMethod DynamicRender;
  RenderMethod StaticRedner;
  GetLayoutMethod GetLayout;

 private:
  // What is left of one layer in the merge of all layers by queue.
  struct Cursor {
    std::span<const MeshManager::LayerMesh> meshes;
    Matrix4 matrix;
  };

  // The tasks of the last picture, set aside while the next is being drawn.
  struct RecordedTasks {
    void SwapWith(Image& image);
    void Clear();

    std::vector<Image::TextRenderTask> texts;
    std::vector<Image::BalloonRenderTask> balloons;
    std::vector<std::shared_ptr<Image::TouchTask>> touches;
  };

  Offscreen() = default;
  bool IsUsable() const { return image_ && !dispose_; }
  void ApplyLayout(bool force);
  int PixelsFor(int units) const;
  void ReplaceTarget(int width, int height, Image::Format format);
  Matrix4 Placement(float x, float y, float depth, float scaleX, float scaleY) const;
  void ApplyDensity(Graphics& g) const;
  void PaintStatics(int id, const std::function<void(Graphics&)>& paint);

  void Compose();
  void RefreshStatics();
  bool PaintDynamics();
  void KeepLastPicture();
  void ShowNewPicture();
  void CollectLayers();
  std::optional<platform::PixelRect> ShownArea() const;
  void DrawLayers();
  void PlaceRecordedTasks();
  void Release();

  static inline bool rendering_ = false;
  static inline float lowDepthScaling_ = 1;

  ImagePtr image_;
  std::unique_ptr<Graphics> graDynamics_;
  std::unique_ptr<Graphics> graStatics_;
  int order_ = 0;
  int density_ = 1;
  float useDensity_ = 1;
  bool isEmpty_ = true;
  bool clear_ = true;
  bool staticRenderd_ = false;
  bool dispose_ = false;

  std::vector<Matrix4> staticTransform_;  // by layer id
  Matrix4 staticTransformGen_;            // for the ids beyond it
  Matrix4 dynamicTransform_;
  std::vector<Cursor> cursors_;
  RecordedTasks lastTasks_;
  std::vector<MaterialPtr> lastRenderMaterials_;
  // What those drew from shared pages, which the kept picture still shows.
  std::vector<MeshBuilder::SampledPicture> lastRenderPictures_;
  HiddenTriangles hiddenTriangles_;
  LayerMeshRenderer::KeptDepths keptDepths_;
  DerivedVersions derivedVersions_;
  bool depthsRanked_ = false;

  bool blur_ = false;
  bool blurEffect_ = false;
  int blurFrame_ = 0;
  bool guiSkip_ = false;
  std::optional<std::pair<int, int>> shownPart_;  // logical units
};

}  // namespace fw
