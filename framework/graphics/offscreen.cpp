// The life cycle, size and static layers of offscreen targets.

#include "framework/graphics/offscreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/read_back.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

constexpr int kSmallestTarget = 32;
// A target's sides are a whole number of blocks: the blur reduces by four in each direction, and
// redrawn areas are gathered in tiles of sixteen pixels.
constexpr int kTargetBlock = 16;
constexpr float kPercent = 100;

// In the order of composition. Never destroyed, as its images must not outlive their registry.
std::vector<OffscreenPtr>& OffscreenList() {
  static auto& list = *new std::vector<OffscreenPtr>;
  return list;
}

// The action may create and dispose offscreens.
template <typename Action>
void ForEachOffscreen(Action action) {
  for (size_t i = 0; i < OffscreenList().size(); ++i) {
    const OffscreenPtr offscreen = OffscreenList()[i];
    action(*offscreen);
  }
}

int TargetSizeFor(int size) {
  const int blocks = (size + kTargetBlock - 1) / kTargetBlock;
  return std::max(blocks * kTargetBlock, kSmallestTarget);
}

void WarnOfLoweredDensity(int wanted, int used) {
  static bool warned = false;
  if (!Config::DEBUG || std::exchange(warned, true)) return;
  Log::Info(String("オフスクリーンの解像度が最大サイズを超えたため、density が ") + wanted +
            " から " + used + " へ低下しました。");
}

}  // namespace

OffscreenPtr Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                        GetLayoutMethod layout, int order, int density) {
  const OffscreenPtr offscreen(new Offscreen);
  offscreen->DynamicRender = std::move(dynamicRender);
  offscreen->StaticRedner = std::move(staticRender);
  offscreen->GetLayout = std::move(layout);
  offscreen->order_ = order;
  offscreen->density_ = std::max(density, 1);
  CallOnUiThread([&] {
    offscreen->ApplyLayout(true);
    offscreen->graStatics_ = std::make_unique<Graphics>(*offscreen, false);
    std::vector<OffscreenPtr>& list = OffscreenList();
    list.insert(std::ranges::upper_bound(list, order, {}, &Offscreen::order_), offscreen);
  });
  return offscreen;
}

void Offscreen::Render(const ImagePtr& image, RenderMethod render) {
  CallOnUiThread([&] {
    if (IsRendering() || GraphicsHooks::GetInstance().isApplicationRendering()) {
      Log::Info(
          "Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
    }
    Deref(image).CheckUse();
    const TexturePtr texture = image->GetImage();
    if (Deref(texture).IsRenderTarget()) throw InvalidCastException("not an ordinary image");

    const OffscreenPtr once(new Offscreen);
    const ScopeExit release([&] { once->Release(); });
    once->DynamicRender = std::move(render);
    once->Resize(texture->Width(), texture->Height(), texture->GetFormat(), texture->GetFilter(),
                 true);
    once->Compose();
    CopyPixels(*once->image_->GetImage(), *texture);
  });
}

void Offscreen::LayoutAll() {
  std::erase_if(OffscreenList(), [](const OffscreenPtr& offscreen) {
    if (offscreen->dispose_) offscreen->Release();
    return offscreen->dispose_;
  });
  ForEachOffscreen([](Offscreen& offscreen) {
    if (!offscreen.IsUsable() || !offscreen.GetLayout) return;
    Guarded("Offscreen layout", [&] { offscreen.ApplyLayout(false); });
  });
}

void Offscreen::RenderAll() {
  ForEachOffscreen([](Offscreen& offscreen) { offscreen.Compose(); });
}

void Offscreen::DisposeAll() {
  CallOnUiThread([] {
    ForEachOffscreen([](Offscreen& offscreen) { offscreen.Dispose(); });
    if (!IsRendering()) OffscreenList().clear();
  });
}

void Offscreen::Dispose() {
  CallOnUiThread([this] {
    dispose_ = true;
    // A composition may still be using its contexts; the next layout step then releases them.
    if (!IsRendering()) Release();
  });
}

void Offscreen::Release() {
  if (image_) {
    image_->balloonRenderTasks_.clear();  // they point back at this offscreen
    image_->Dispose();
  }
  image_.reset();
  cursors_.clear();
  graDynamics_.reset();
  graStatics_.reset();
  lastRenderMaterials_.clear();
  lastRenderPictures_.clear();
  lastTasks_.Clear();
  DynamicRender = nullptr;
  StaticRedner = nullptr;
  GetLayout = nullptr;
  isEmpty_ = true;
}

int Offscreen::GetWidth() const { return Deref(image_).Width(); }

int Offscreen::GetHeight() const { return Deref(image_).Height(); }

int Offscreen::AdjustDensity(int width, int height, int density) {
  const int limit = platform::GetGpu().MaxTextureSize();
  int usable = density;
  while (usable > 1 && std::max(width, height) * usable > limit) --usable;
  if (usable != density) WarnOfLoweredDensity(density, usable);
  return usable;
}

void Offscreen::ApplyLayout(bool force) {
  const auto [width, height, format, filter, shrink] = GetLayout ? GetLayout() : Layout{};
  const bool shrunk = shrink > 0 && shrink < 1;
  const float density = shrunk ? shrink : AdjustDensity(width, height, density_);
  // The static layers were drawn at the old scale.
  if (std::exchange(useDensity_, density) != density) staticRenderd_ = false;
  Resize(PixelsFor(width), PixelsFor(height), format, filter, force);
  // Whoever draws a dense image then works in logical units; a shrunk one is drawn in its pixels.
  const int wholeDensity = ToInt(useDensity_);
  const bool dense = wholeDensity > 1;
  image_->SetStandardResolution(dense ? GetWidth() / wholeDensity : 0,
                                dense ? GetHeight() / wholeDensity : 0);
}

// A part of a pixel that a unit covers still needs the pixel.
int Offscreen::PixelsFor(int units) const { return ToInt(std::ceil(units * useDensity_)); }

bool Offscreen::Resize(int width, int height, Image::Format format, Image::Filter filterMode,
                       bool force) {
  if (dispose_) return false;
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  if (filterMode == Image::Filter::Default) filterMode = Image::DEFAULT_FILTER;
  width = TargetSizeFor(width);
  height = TargetSizeFor(height);
  return CallOnUiThread([&] {
    const Image::Format targetFormat = Image::GetRenderTextureFormat(format);
    const Texture* current = image_ ? image_->GetImage().get() : nullptr;
    const bool fits = current && current->Width() == width && current->Height() == height &&
                      current->GetFormat() == targetFormat;
    const bool replace = force || !fits;
    if (replace) ReplaceTarget(width, height, targetFormat);
    image_->GetImage()->SetFilter(filterMode);
    image_->SetAlphaType(Image::IsAlphaFormat(format) ? Image::ALPHATYPE_ALPHATEST
                                                      : Image::ALPHATYPE_OPAQUE);
    return replace;
  });
}

// The old target goes first, so that the two are never held at once.
void Offscreen::ReplaceTarget(int width, int height, Image::Format format) {
  if (image_) image_->Dispose();
  image_.reset();
  auto target =
      std::make_shared<Texture>(platform::GetGpu().CreateRenderTarget(width, height), format);
  image_ = std::make_shared<Image>(std::move(target));
  if (!graDynamics_) graDynamics_ = std::make_unique<Graphics>(*this, true);
  graDynamics_->Init(image_);
  if (graStatics_) graStatics_->Init(image_);
  isEmpty_ = true;
  clear_ = true;
}

// Drawing has y downward and meshes have it upward.
Matrix4 Offscreen::Placement(float x, float y, float depth, float scaleX, float scaleY) const {
  return Matrix4::Translation({useDensity_ * x, -(useDensity_ * y), -depth}, scaleX, scaleY);
}

void Offscreen::SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY) {
  SetStaticsTransform(Placement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const Matrix4& matrix) {
  staticTransformGen_ = matrix;
  std::ranges::fill(staticTransform_, matrix);
}

void Offscreen::SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX,
                                         float scaleY) {
  SetMultiStaticsTransform(id, Placement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const Matrix4& matrix) {
  if (id >= std::ssize(staticTransform_)) staticTransform_.resize(id + 1, staticTransformGen_);
  CheckIndex(id, staticTransform_.size());
  staticTransform_[id] = matrix;
}

void Offscreen::SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY) {
  SetDynamicsTransform(Placement(x, y, depth, scaleX, scaleY));
}

void Offscreen::ApplyDensity(Graphics& g) const {
  if (useDensity_ != 1) g.Scale(useDensity_ * kPercent);
}

void Offscreen::PaintStatics(int id, const std::function<void(Graphics&)>& paint) {
  Graphics& g = *graStatics_;
  g.BeginPaint(id);
  const ScopeExit endPaint([&] { g.EndPaint(id); });
  ApplyDensity(g);
  paint(g);
}

void Offscreen::RenderStatics() {
  if (!graStatics_ || dispose_) return;
  if (StaticRedner)
    PaintStatics(Graphics::ALL_MESHES, [this](Graphics& g) { StaticRedner(g, *this); });
  staticRenderd_ = true;
  isEmpty_ = true;
}

void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  PaintStatics(id, [&](Graphics& g) { method(g, *this, id); });
  isEmpty_ = true;
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
  if (!graStatics_ || dispose_) return;
  Graphics& g = *graStatics_;
  g.BeginAlterRender();
  const ScopeExit endPaint([&] { g.EndAlterRender(); });
  ApplyDensity(g);
  if (method) method(g, *this);
  isEmpty_ = false;
}

}  // namespace fw
