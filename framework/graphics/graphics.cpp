// The life cycle of a drawing context, its colours and its modes.

#include "framework/graphics/graphics.h"

#include <utility>

#include "framework/graphics/graphics_hooks.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/painters.h"
#include "framework/media/image.h"

namespace fw {
namespace {

constexpr float kByteMax = 255;
// Keeps a channel that came from a byte from falling to the byte below.
constexpr float kChannelSlack = 0.001f;

}  // namespace

GraphicsHooks& GraphicsHooks::GetInstance() {
  static GraphicsHooks hooks;
  return hooks;
}

Graphics::Graphics() : Graphics(nullptr, nullptr, true, true) {}

Graphics::Graphics(ImagePtr image) : Graphics(std::move(image), nullptr, true, false) {}

Graphics::Graphics(Offscreen& offscreen, bool dynamic)
    : Graphics(offscreen.GetImage(), &offscreen, dynamic, false) {}

// A null image means the screen. Only a dynamic context remembers its owner in offscreen_, but the
// mesh manager is told in either case whether there is one.
Graphics::Graphics(ImagePtr image, Offscreen* owner, bool dynamic, bool isGUI)
    : offscreen_(dynamic ? owner : nullptr),
      isGUI_(isGUI),
      painters_(std::make_unique<Painters>(*this)),
      dynamic_(dynamic) {
  state_.gui = isGUI;
  // Init reaches painters_ through the render mode and the font setup, so the painters must exist
  // by now.
  Init(std::move(image));
  ClearImageClip();
  meshManList_.push_back(std::make_unique<MeshManager>(*this, owner != nullptr, dynamic));
}

Graphics::~Graphics() {
  // Another context may have become current since; that one is left in place.
  if (current_ == this) current_ = nullptr;
}

// Takes the size from the image, or from the screen for a null one. It empties just three of the
// stacks that ClearStacks empties.
void Graphics::Init(ImagePtr image) {
  render_ = std::move(image);
  width_ = render_ ? render_->Width() : platform::GetGpu().ScreenWidth();
  height_ = render_ ? render_->Height() : platform::GetGpu().ScreenHeight();
  renderRect_ = {0, 0, width_, height_};
  linearFilter_ = true;
  localMatrixStack_.clear();
  localCoordinates_.clear();
  backupWorldMatrix_.clear();
  Scale(100);
  SetRenderMode();
  painters_->text.Init();
}

void Graphics::ResetRender() {
  ClearStacks();
  painters_->text.Reset();
  fontScaleOffsetEnable_ = true;

  // Fields not named here go back to their defaults. gui and figureClipMask carry over, and
  // clipping starts enabled just for a GUI context.
  state_ = {.gui = state_.gui, .clipEnable = isGUI_, .figureClipMask = state_.figureClipMask};
  flipmode_ = FLIP_NONE;
  color_ = BLACK;
  meshId_ = 0;
  depthOffset_ = 0;
  cameraDepth_ = 0;
  scale_ = 100;

  useFigureClip_ = false;
  clipRegionGL_.reset();
  guiGroupRect_.reset();
  ClearImageClip();
  ClearRenderRect();
}

void Graphics::ClearStacks() {
  localMatrixStack_.clear();
  localCoordinates_.clear();
  backupWorldMatrix_.clear();
  renderModeStack_.clear();
  blendModeStack_.clear();
  clipStack_.clear();
  imageClipStack_.clear();
  clipEnableStack_.clear();
  originStack_.clear();
  depthOffsetStack_.clear();
  renderQueueStack_.clear();
  // Holds sizes of stacks emptied above, which would no longer fit them.
  stackState_.clear();
}

// Does nothing when `keep` is set. Otherwise the list of mesh managers ends up with one empty
// entry rather than none.
void Graphics::Dispose(bool keep) {
  if (keep) return;
  ResetRenderCache();
  meshManList_.clear();
  meshManList_.emplace_back();
}

int Graphics::GetDepthBits() const { return render_ ? Offscreen::GetDepthBits() : DepthBits; }

void Graphics::ResetRenderCache() { painters_->images.ResetRenderCache(); }

ColorF Graphics::ArgbToColor(int argb) {
  const ARGB bytes = GetColorElements(argb);
  return {bytes.R / kByteMax, bytes.G / kByteMax, bytes.B / kByteMax, bytes.A / kByteMax};
}

// The slack is added after scaling: 0.5 becomes 127.501 and then byte 127, while a 77 that came
// back as 76.9999 becomes 77.0009 and stays 77.
int Graphics::ColorToArgb(const ColorF& color) {
  const auto byte = [](float channel) { return ToInt(channel * kByteMax + kChannelSlack); };
  return GetColorOfRGB(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// For OP_ADD the two ratios add up to FULL, so a srcRatio of 30 gives a dstRatio of FULL - 30; any
// other mode gets FULL.
void Graphics::SetRenderMode(int op, int srcRatio) {
  SetRenderMode(op, srcRatio, op == OP_ADD ? RenderMode::FULL - srcRatio : RenderMode::FULL);
}

// The passes found for the mode in force stay good while it does, as a sprite that sets the mode
// that its neighbour set leaves it.
void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
  const RenderMode mode = RenderMode::Make(op, srcRatio, dstRatio);
  if (std::exchange(state_.render, mode) != mode) ResetRenderCache();
}

void Graphics::PushRenderMode() { renderModeStack_.push_back(state_.render); }

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
  PushRenderMode();
  SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() {
  // Goes through SetRenderMode so that passes found for the inner mode are dropped; with an empty
  // stack nothing changes.
  if (const auto mode = PopFrom(renderModeStack_)) SetRenderMode(mode->op, mode->src, mode->dst);
}

void Graphics::SetBlendMode(int mode, int color) {
  // Checked before anything is stored, so a bad mode leaves the blend as it was.
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw ArgumentException("no such blend mode");
  state_.blend = {mode, color, ArgbToColor(color)};
  // Unlike SetRenderMode, this drops the cache even when the blend is unchanged.
  ResetRenderCache();
}

void Graphics::SetBlendMode(int mode, int r, int g, int b, int a) {
  SetBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PushBlendMode() { blendModeStack_.push_back(state_.blend); }

void Graphics::PushBlendMode(int mode, int color) {
  PushBlendMode();
  SetBlendMode(mode, color);
}

void Graphics::PushBlendMode(int mode, int r, int g, int b, int a) {
  PushBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PopBlendMode() {
  if (const auto blend = PopFrom(blendModeStack_)) SetBlendMode(blend->mode, blend->argb);
}

void Graphics::SetMaterial(MaterialPtr material) {
  renderForceMaterial_ = std::move(material);
  ResetRenderCache();
}

// Records how deep the stacks are, not what is in force, so a mode set without a push is not
// undone by EndState. depthOffsetStack_ is not recorded, and its pushes need their own pops.
void Graphics::BeginState() {
  stackState_.push_back({.clip = clipStack_.size(),
                         .font = painters_->text.FontCount(),
                         .renderMode = renderModeStack_.size(),
                         .matrix = localMatrixStack_.size(),
                         .blendMode = blendModeStack_.size(),
                         .clipEnable = clipEnableStack_.size(),
                         .origin = originStack_.size(),
                         .renderQueue = renderQueueStack_.size(),
                         .imageClip = imageClipStack_.size()});
}

// Takes each recorded stack down to its saved size through its own Pop method, so that the
// restored values take effect: with 2 clips at BeginState and 5 now, PopClip runs three times. A
// stack that has become shorter is not refilled. Pairs nest, the innermost ending first, and a
// call without a BeginState does nothing.
void Graphics::EndState() {
  const auto saved = PopFrom(stackState_);
  if (!saved) return;
  while (clipStack_.size() > saved->clip) PopClip();
  while (painters_->text.FontCount() > saved->font) PopFont();
  while (renderModeStack_.size() > saved->renderMode) PopRenderMode();
  while (localMatrixStack_.size() > saved->matrix) PopMatrix();
  while (blendModeStack_.size() > saved->blendMode) PopBlendMode();
  while (clipEnableStack_.size() > saved->clipEnable) PopClipEnable();
  while (originStack_.size() > saved->origin) PopOrigin();
  while (renderQueueStack_.size() > saved->renderQueue) PopRenderQueue();
  while (imageClipStack_.size() > saved->imageClip) PopImageClip();
}

}  // namespace fw
