// How a drawing context turns drawing coordinates into target pixels. A point passes through the
// local matrices, the last pushed first, and then through origin, scale and render rectangle.

#include <cmath>

#include "framework/base/log.h"
#include "framework/graphics/painters.h"
#include "framework/graphics/text_observer.h"

namespace fw {
namespace {

// Keeps the matrices of a drawing context and answers where a point, box or corner lands on the
// target. Origin, scale and render rectangle are folded into worldMatrix_, the pushed matrices lie
// in localMatrixStack_, and screenMatrix_ is the product of both. A change to either side must
// therefore end in UpdateScreenMatrix. Local coordinate systems are translations inserted into the
// same stack, and the render matrix calls use them or shift the world matrix for the length of one
// drawing call. The GetTrans calls change nothing and give target pixels, pixels relative to the
// clip, or mesh positions with y turned over.
constexpr float kPercent = 100;
constexpr float kPixelSlack = 0.01f;
constexpr int kScreenSizeWithoutImage = 1024;
constexpr int kHalfAlpha = 128;

// How far before its anchor point a box of this size begins, along one axis.
template <typename T>
T AnchorShift(T size, T half, bool centred, bool farEdge) {
  // Centring wins when both flags are set.
  if (centred) return half;
  return farEdge ? size : 0;
}

}  // namespace

// Builds the matrix from scratch, so a world matrix given to SetMatrix is lost here. With render
// rectangle x 10, scale 200 and origin 5, a point at 3 lands on (3 + 5) * 2 + 10 = 26.
void Graphics::UpdateWorldMatrix() {
  worldMatrix_.Reset()
      .PreTranslate(renderRect_.x, renderRect_.y)
      .PreScale(scale_ / kPercent, scale_ / kPercent)
      .PreTranslate(origin_.x, origin_.y);
  UpdateScreenMatrix();
}

void Graphics::UpdateScreenMatrix() {
  if (localMatrixStack_.empty()) {
    screenMatrix_ = worldMatrix_;
  } else {
    screenMatrix_.SetConcat(GetLocalMatrix(), worldMatrix_);
  }
}

void Graphics::SetOrigin(float x, float y) {
  origin_ = {x, y};
  UpdateWorldMatrix();
}

int Graphics::GetOriginX() const { return ToInt(origin_.x); }

int Graphics::GetOriginY() const { return ToInt(origin_.y); }

void Graphics::PushOrigin() { originStack_.push_back(origin_); }

void Graphics::PushOrigin(float x, float y, bool concat) {
  PushOrigin();
  // With concat the offset adds to the current origin, otherwise it counts from zero: origin 10
  // and x 5 give 15 or 5.
  const Vec2 base = concat ? origin_ : Vec2{};
  SetOrigin(base.x + x, base.y + y);
}

void Graphics::PopOrigin() {
  if (const auto origin = PopFrom(originStack_)) SetOrigin(origin->x, origin->y);
}

// Takes percent, so 150 draws at one and a half times the size. A render rectangle that is already
// set keeps its pixels, because SetRenderRect applies the scale once, when it is called; set the
// scale first.
void Graphics::Scale(float scaleRatio) {
  scale_ = scaleRatio;
  UpdateWorldMatrix();
}

void Graphics::SetRenderRect(int x, int y, int w, int h) {
  // A product that float arithmetic leaves at 29.9999 still counts as pixel 30.
  const auto scaled = [this](int value) { return ToInt(value * scale_ / kPercent + kPixelSlack); };
  renderRect_ = {scaled(x), scaled(y), scaled(w), scaled(h)};
  // Also rebuilds the world matrix from the new rectangle. The saved origins stay on their stack.
  SetOrigin(0, 0);
  ClearClip();
}

void Graphics::ClearRenderRect() {
  renderRect_ = {0, 0, width_, height_};
  SetOrigin(0, 0);
  ClearClip();
}

// Dims the whole target and then centres a w by h render rectangle on it. On a 1024 wide target, a
// width of 240 begins at (1024 - 240) / 2 = 392. The colour is left at BLACK.
void Graphics::Screen(int w, int h) {
  const int targetWidth = render_ ? width_ : kScreenSizeWithoutImage;
  const int targetHeight = render_ ? height_ : kScreenSizeWithoutImage;
  // Without origin, scale and render rectangle, the fill below starts at the target's corner.
  // SetRenderRect builds the matrix again at the end.
  worldMatrix_.Reset();
  UpdateScreenMatrix();
  SetColor(BLACK);
  SetRenderMode(OP_ADD, kHalfAlpha);
  FillRect(0, 0, targetWidth, targetHeight);
  SetRenderMode();
  SetRenderRect((targetWidth - w) / 2, (targetHeight - h) / 2, w, h);
}

// Writes to the innermost local matrix if there is one, else to the world matrix, where it lasts
// until origin, scale or render rectangle change. GetMatrix reads from the same place.
void Graphics::SetMatrix(const Matrix& matrix) {
  (localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own) = matrix;
  UpdateScreenMatrix();
}

Matrix Graphics::GetMatrix() const {
  return localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own;
}

Matrix Graphics::GetLocalMatrix() const {
  if (localMatrixStack_.empty()) return {};
  const LocalMatrix& top = localMatrixStack_.back();
  // Each level holds in base the product of the levels beneath it, so one multiplication covers
  // the whole stack. The lowest level has nothing beneath it and needs none.
  return localMatrixStack_.size() == 1 ? top.own : Matrix().SetConcat(top.own, top.base);
}

void Graphics::PushMatrix(const Matrix& matrix) {
  // GetLocalMatrix still sees the stack without the new level here, which is just what base must
  // hold.
  localMatrixStack_.push_back({matrix, GetLocalMatrix()});
  UpdateScreenMatrix();
}

void Graphics::PopMatrix() {
  if (!PopFrom(localMatrixStack_))
    Log::Info("PopMatrix の呼び出し回数が PushMatrix を超えています");
  UpdateScreenMatrix();
}

void Graphics::InsertMatrix(int index, const Matrix& matrix) {
  // An index equal to the size is allowed and puts the matrix on top.
  CheckIndex(index, localMatrixStack_.size() + 1);
  localMatrixStack_.insert(localMatrixStack_.begin() + index, {matrix, {}});
  // Levels below the index do not depend on the new matrix; those from it upwards do.
  RebuildLocalBases(index);
}

void Graphics::RemoveMatrix(int index) {
  CheckIndex(index, localMatrixStack_.size());
  localMatrixStack_.erase(localMatrixStack_.begin() + index);
  RebuildLocalBases(index);
}

// Has to run from the bottom up, as each base is made from the level below, whose own base must be
// right by then. The levels under first are taken as correct.
void Graphics::RebuildLocalBases(size_t first) {
  for (size_t level = first; level < localMatrixStack_.size(); ++level) {
    Matrix& base = localMatrixStack_[level].base;
    if (level == 0) {
      base.Reset();
    } else {
      const LocalMatrix& below = localMatrixStack_[level - 1];
      base.SetConcat(below.own, below.base);
    }
  }
  UpdateScreenMatrix();
}

void Graphics::ClearLocalMatrix() {
  localMatrixStack_.clear();
  UpdateScreenMatrix();
}

// The translation goes below every matrix that was pushed since the enclosing system began.
void Graphics::BeginLocalCoordination(float x, float y) {
  const int levels = localMatrixStack_.size();
  const int index =
      localCoordinates_.empty() ? 0 : std::min(localCoordinates_.back().begin, levels);
  InsertMatrix(index, Matrix::Translate(x, y));
  // begin is the stack size after the insertion. With two matrices and no system yet, the
  // translation goes in at 0 and begin is 3. After one more push, a nested system goes in at 3,
  // under that push and above the first three.
  localCoordinates_.push_back({.index = index, .begin = levels + 1});
}

// On true the translation carries the position, so x and y come back as zero and the caller must
// draw at them; adding the old values would shift the drawing twice. On false nothing has changed.
bool Graphics::BeginLocalCoordinationIfNeeded(float& x, float& y) {
  if (!CheckLocalMatrix()) return false;
  BeginLocalCoordination(x, y);
  x = 0;
  y = 0;
  return true;
}

bool Graphics::BeginLocalCoordinationIfNeeded(int& x, int& y) {
  if (!CheckLocalMatrix()) return false;
  // The stencil is brought up to date before the stack changes.
  UpdateGLClip();
  BeginLocalCoordination(std::exchange(x, 0), std::exchange(y, 0));
  return true;
}

void Graphics::EndLocalCoordination() {
  const auto system = PopFrom(localCoordinates_);
  // Its level is gone when the caller has popped or cleared the matrices under it.
  if (system && system->index < std::ssize(localMatrixStack_)) RemoveMatrix(system->index);
}

// Adds exactly one entry to backupWorldMatrix_ on every path, so each call needs its
// EndRenderMatrix. An empty entry means that there is nothing to undo. When the position has been
// taken into a matrix, x and y are set to zero.
bool Graphics::BeginRenderMatrix(float& x, float& y) {
  const bool hasLocalMatrix = CheckLocalMatrix();
  if (!hasLocalMatrix || (x == 0 && y == 0)) {
    backupWorldMatrix_.emplace_back();
    return hasLocalMatrix;
  }
  const Matrix world = worldMatrix_;
  if (CheckLocalCoordinate()) {
    BeginLocalCoordination(x, y);
  } else {
    worldMatrix_.PreTranslate(x, y);
    UpdateScreenMatrix();
  }
  backupWorldMatrix_.emplace_back(world);
  x = 0;
  y = 0;
  return true;
}

void Graphics::EndRenderMatrix() {
  // An empty stack and an empty entry come out alike: nothing is restored.
  const std::optional<Matrix> world = PopFrom(backupWorldMatrix_).value_or(std::nullopt);
  if (!world) return;
  worldMatrix_ = *world;
  EndLocalCoordination();
  UpdateScreenMatrix();
}

// Transforms two opposite corners only. That is exact for shifts and scaling, but under a rotation
// the result is not the box around the turned rectangle.
RectangleF Graphics::GetTransRect(const RectangleF& rect) const {
  const Vec2 first = GetTransPoint(rect.left, rect.top);
  const Vec2 last = GetTransPoint(rect.right, rect.bottom);
  return {first.x, first.y, last.x, last.y};
}

RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
  return GetTransRect(RectangleF::FromSize(x, y, width, height));
}

// Counts from the corner of the clip, because the GUI group opens at clipRegion_. With the clip's
// left at 50, pixel 80 becomes 30.
Vec2 Graphics::GetTransPointGUI(float x, float y) const {
  const Vec2 point = GetTransPoint(x, y);
  return {point.x - clipRegion_.left, point.y - clipRegion_.top};
}

RectangleF Graphics::GetTransRectGUI(const RectangleF& rect) const {
  const Vec2 first = GetTransPointGUI(rect.left, rect.top);
  const Vec2 last = GetTransPointGUI(rect.right, rect.bottom);
  return {first.x, first.y, last.x, last.y};
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float width, float height) const {
  return GetTransRectGUI(RectangleF::FromSize(x, y, width, height));
}

void Graphics::NamePicture(std::u16string_view name, const RectangleF& box) const {
  if (!pictureObserver) return;
  // The area is relative to the clip, so the clip's corner is added back below and the observer
  // gets target pixels. The area is not cut to the clip, which is passed beside it.
  const RectangleF area = GetTransRectGUI(box);
  const Rectangle& clip = clipRegion_;
  pictureObserver(name,
                  {ToInt(clip.left + area.left), ToInt(clip.top + area.top), ToInt(area.Width()),
                   ToInt(area.Height())},
                  {clip.left, clip.top, clip.Width(), clip.Height()});
}

Vec3 Graphics::GetTransPointGL(float x, float y, float z) const {
  const Vec2 point = GetTransPoint(x, y);
  // Mesh positions grow upwards and drawing positions downwards, so y is measured back from the
  // baseline.
  return {point.x, MeshBaseline() - point.y, z};
}

Graphics::Quad Graphics::GetTransRectGL(const RectangleF& rect) const {
  return GetTransRectGL(rect.left, rect.top, rect.Width(), rect.Height());
}

Graphics::Quad Graphics::GetTransRectGL(float x, float y, float width, float height,
                                        bool transform) const {
  const auto corner = [&](float cornerX, float cornerY) {
    return transform ? GetTransPointGL(cornerX, cornerY) : Vec3{cornerX, MeshBaseline() - cornerY};
  };
  // The corners go round from the top left by way of the top right. The frame in DrawRect pairs
  // outer and inner corners by this order. With transform false the values are taken as target
  // pixels.
  return {corner(x, y), corner(x + width, y), corner(x + width, y + height), corner(x, y + height)};
}

// A centred box of width 7 at x 100 starts at 97, as 7 / 2 is 3 in whole numbers; with
// ANCHOR_RIGHT it starts at 93.
Vec2i Graphics::GetAnchorPosition(int x, int y, int width, int height, int anchor) {
  return {x - AnchorShift(width, width / 2, anchor & ANCHOR_CENTER, anchor & ANCHOR_RIGHT),
          y - AnchorShift(height, height / 2, anchor & ANCHOR_MIDDLE, anchor & ANCHOR_BOTTOM)};
}

Vec2 Graphics::GetAnchorPositionF(float x, float y, float width, float height, int anchor) {
  // Cuts the half to a whole number, as the integer version does, so that centring leaves a box at
  // a whole position on whole pixels.
  const float halfWidth = std::trunc(width / 2);
  const float halfHeight = std::trunc(height / 2);
  return {x - AnchorShift(width, halfWidth, anchor & ANCHOR_CENTER, anchor & ANCHOR_RIGHT),
          y - AnchorShift(height, halfHeight, anchor & ANCHOR_MIDDLE, anchor & ANCHOR_BOTTOM)};
}

}  // namespace fw
