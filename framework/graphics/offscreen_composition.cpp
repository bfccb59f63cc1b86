// How an offscreen target makes its picture each frame.

#include <algorithm>
#include <utility>

#include "framework/base/hooks.h"
#include "framework/base/profiler.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/layer_mesh_renderer.h"
#include "framework/graphics/material.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// DepthBits starts at 0, so until it is set the scaled camera depth of CollectLayers applies as
// well.
constexpr int kLowDepthBits = 16;
// KeepLastPicture counts up before it compares, so from a count of 0 it blurs two kept frames, at
// 1 and 2, and the third ends the effect.
constexpr int kBlurFramesWithoutRedraw = 3;

// A null context gives false, and ids without a manager are passed over.
template <typename Predicate>
bool AnyMeshManager(const Graphics* g, Predicate test) {
  for (int id = 0; g && id < g->GetMeshManagerCount(); ++id) {
    const MeshManager* manager = g->GetMeshManager(id);
    if (manager && test(*manager)) return true;
  }
  return false;
}

// Tasks count y downwards and the matrix upwards, so y is negated on the way in and out: a lift by
// 5 takes a Y of 10 through -10 and -5 to 5.
template <typename Task>
void MoveTasks(std::vector<Task>& tasks, const Matrix4& transform) {
  for (Task& task : tasks) {
    const Vec3 moved = transform.MultiplyPoint({task.X, -task.Y, 0});
    task.X = moved.x;
    task.Y = -moved.y;
  }
}

}  // namespace

void Offscreen::RecordedTasks::SwapWith(Image& image) {
  texts.swap(image.textRenderTasks_);
  balloons.swap(image.balloonRenderTasks_);
  touches.swap(image.touchTasks_);
}

void Offscreen::RecordedTasks::Clear() {
  for (const auto& touch : touches) touch->Release();
  texts.clear();
  balloons.clear();
  touches.clear();
}

void Offscreen::Render() {
  CallOnUiThread([this] { Compose(); });
}

void Offscreen::Compose() {
  if (!IsUsable() || !image_->GetImage() || GraphicsHooks::GetInstance().isFormChanging()) return;
  const auto sample = Profiler::BeginSample("Offscreen");
  // The former value comes back rather than false, so a composition nested in another leaves
  // IsRendering true for the outer one.
  const ScopeExit done(
      [wasRendering = std::exchange(rendering_, true)] { rendering_ = wasRendering; });
  const platform::ScopedTarget bound(image_->GetImage()->Gpu());
  Guarded("Offscreen", [this] {
    // The colours are left alone here, since they are the picture that stays when the dynamic
    // layer declines.
    platform::GetGpu().Clear({.depth = true, .stencil = true});
    if (std::exchange(clear_, false)) Clear(0);
    RefreshStatics();
    if (PaintDynamics()) {
      ShowNewPicture();
    } else {
      KeepLastPicture();
    }
  });
}

void Offscreen::RefreshStatics() {
  const auto isBroken = [](const MeshManager& manager) { return manager.CheckBrokenMesh(); };
  const auto isAltered = [](const MeshManager& manager) { return manager.AlterStaticMesh; };
  // This comes before PaintDynamics, so the dynamic callback can see from IsEmpty that it has to
  // draw again.
  if (AnyMeshManager(graDynamics_.get(), isBroken)) isEmpty_ = true;
  if (AnyMeshManager(graStatics_.get(), isBroken)) staticRenderd_ = false;
  if (!staticRenderd_) RenderStatics();
  if (AnyMeshManager(graStatics_.get(), isAltered)) RenderAlterStatics();
}

bool Offscreen::PaintDynamics() {
  Graphics& g = *graDynamics_;
  g.BeginPaint();
  // Runs after the callback has returned or thrown, so the callback still sees the old isEmpty_;
  // it is reset even when the callback declines.
  const ScopeExit endPaint([&] {
    g.EndPaint();
    isEmpty_ = false;
  });
  // After a declined frame this holds what that attempt recorded. Emptied first, it gives the
  // image blank lists to record into and takes the last picture's tasks in exchange.
  lastTasks_.Clear();
  lastTasks_.SwapWith(*image_);
  ApplyDensity(g);
  // Without a callback the frame counts as drawn, so the static layers are still composed.
  return !DynamicRender || DynamicRender(g, *this);
}

void Offscreen::KeepLastPicture() {
  // The second swap undoes the one in PaintDynamics: the old tasks return to the image, and those
  // of the declined attempt wait here to be released.
  lastTasks_.SwapWith(*image_);
  // Nothing draws with these on a kept frame, though the picture still shows them, so their use is
  // marked by hand.
  for (const MaterialPtr& material : lastRenderMaterials_) material->MarkUsed();
  MarkPicturesUsed(lastRenderPictures_);
  if (!blur_ || !blurEffect_) return;
  blurEffect_ = ++blurFrame_ < kBlurFramesWithoutRedraw;
  if (blurEffect_) platform::GetGpu().Blur();
}

void Offscreen::ShowNewPicture() {
  // The count restarts only if the effect had run out; a redraw while it is still on leaves the
  // count as it stands.
  if (blur_ && !std::exchange(blurEffect_, true)) blurFrame_ = 0;
  if (!blur_) guiSkip_ = false;
  lastTasks_.Clear();
  CollectLayers();
  platform::GetGpu().SetDrawArea(ShownArea());
  DrawLayers();
  // The limit holds for the layers alone and is lifted before the blur and whatever is drawn next.
  platform::GetGpu().SetDrawArea(std::nullopt);
  if (!guiSkip_) PlaceRecordedTasks();
  if (blurEffect_) platform::GetGpu().Blur();
}

void Offscreen::CollectLayers() {
  int z = graDynamics_->GetCameraDepth();
  if (DepthBits <= kLowDepthBits) z = ToInt(z * lowDepthScaling_);
  const Matrix4 cameraDepth = Matrix4::Translation({0, 0, static_cast<float>(z)});
  const Matrix4 hangFromTop = Matrix4::Translation({0, static_cast<float>(GetHeight()), 0});

  cursors_.clear();
  // The dynamic layer has to be the first cursor: DrawLayers tells it from the static ones by this
  // position.
  cursors_.push_back(
      {graDynamics_->GetMeshManager().GetLayerMeshes(), dynamicTransform_ * cameraDepth});
  for (int id = 0; graStatics_ && id < graStatics_->GetMeshManagerCount(); ++id) {
    const MeshManager* manager = graStatics_->GetMeshManager(id);
    if (!manager) continue;
    const bool hasOwn = id < std::ssize(staticTransform_);
    const Matrix4& transform = hasOwn ? staticTransform_[id] : staticTransformGen_;
    cursors_.push_back({manager->GetLayerMeshes(), transform * hangFromTop * cameraDepth});
  }
}

// In the target's pixels, y from the bottom: the shown part hangs from the top.
std::optional<platform::PixelRect> Offscreen::ShownArea() const {
  if (!shownPart_) return std::nullopt;
  const auto& [width, height] = *shownPart_;
  const platform::Texture& target = *Deref(image_->GetImage()).Gpu();
  // A part taller than the target is cut to it. With a target 512 high, 300 shown pixels start at
  // y 212, and 600 become 512 from y 0.
  const int shownHeight = std::min(PixelsFor(height), target.Height());
  return platform::PixelRect{0, target.Height() - shownHeight, PixelsFor(width), shownHeight};
}

// Merges the layers by queue. Of equal queues the dynamic layer goes first, then the lower id.
void Offscreen::DrawLayers() {
  // The cursors stay in place, since the entries point at their matrices.
  const auto nextQueue = [](const Cursor& cursor) {
    // False sorts before true, so a used-up cursor loses to any that still has meshes, whatever
    // the queues. A dynamic layer with queues 0 and 10 and a static one with 5 merge as 0, 5, 10.
    const bool done = cursor.meshes.empty();
    return std::pair{done, done ? 0 : cursor.meshes.front().queue};
  };
  std::vector<LayerMeshRenderer::Entry> merged;
  for (;;) {
    const auto next = std::ranges::min_element(cursors_, {}, nextQueue);
    // If the least cursor is empty, all are.
    if (next == cursors_.end() || next->meshes.empty()) break;
    // The first cursor is the dynamic layer, redrawn every frame; the static layers change seldom.
    const bool isStatic = next != cursors_.begin();
    merged.push_back({&next->meshes.front(), &next->matrix, isStatic});
    next->meshes = next->meshes.subspan(1);
  }
  const auto sample = Profiler::BeginSample("DrawMesh");
  LayerMeshRenderer(hiddenTriangles_, keptDepths_, derivedVersions_, depthsRanked_).DrawAll(merged);
  lastRenderMaterials_.clear();
  lastRenderPictures_.clear();
  for (const LayerMeshRenderer::Entry& entry : merged) {
    // The shared pointer keeps the material alive for KeepLastPicture until the next new picture
    // replaces the list.
    lastRenderMaterials_.push_back(entry.mesh->material->shared_from_this());
    if (!entry.mesh->builder) continue;
    const std::span<const MeshBuilder::SampledPicture> pictures =
        entry.mesh->builder->SampledPictures();
    lastRenderPictures_.insert(lastRenderPictures_.end(), pictures.begin(), pictures.end());
  }
}

void Offscreen::PlaceRecordedTasks() {
  // Only texts and balloons follow the dynamic transform; touch tasks stay as recorded.
  MoveTasks(image_->textRenderTasks_, dynamicTransform_);
  MoveTasks(image_->balloonRenderTasks_, dynamicTransform_);
}

void Offscreen::Flush() {
  if (!IsUsable()) return;
  const auto sample = Profiler::BeginSample("Offscreen.Flush");
  const platform::ScopedTarget bound(Deref(image_->GetImage()).Gpu());
  MeshManager& meshes = graDynamics_->GetMeshManager();
  // The batch is closed, drawn and opened anew, so the callback can go on drawing after a flush.
  // Unlike in CollectLayers, no camera depth is added to the transform.
  meshes.EndMesh();
  platform::GetGpu().SetDrawArea(ShownArea());
  meshes.RenderMesh(dynamicTransform_);
  platform::GetGpu().SetDrawArea(std::nullopt);
  meshes.BeginMesh();
}

void Offscreen::Clear(int color) {
  if (!IsUsable()) return;
  isEmpty_ = true;
  CallOnUiThread([&] {
    const Texture& target = Deref(image_->GetImage());
    const bool hasAlpha = Image::IsAlphaFormat(target.GetFormat());
    const platform::ScopedTarget bound(target.Gpu());
    platform::GetGpu().Clear(
        {.color = hasAlpha ? Graphics::ArgbToColor(color) : Graphics::RgbToColor(color)});
  });
}

void Offscreen::SetBlur(bool blur) {
  // Setting the same value again neither restarts the count nor drops tasks.
  if (blur == blur_) return;
  blur_ = blur;
  blurEffect_ = blur;
  blurFrame_ = 0;
  if (!blur || !image_) return;
  guiSkip_ = true;
  // Swapping leaves the image with empty lists, and Clear then releases the touch tasks too.
  RecordedTasks dropped;
  dropped.SwapWith(*image_);
  dropped.Clear();
}

}  // namespace fw
