/*
 * Paints a list of surfaces in order and turns raw touches into events for the rectangles
 * registered on them. A paint registers the rectangles between BeginTouchRegist and
 * EndTouchRegist; DoEvents then lets each surface begin, hit-tests the rectangles of all surfaces
 * as one ranked list, and lets each surface end. Raw events reach the surfaces at once, or wait in
 * a queue that needs a finished EndTouchRegist before DoEvents starts to empty it. The render
 * switches and the current surface are file-wide state, shared by all managers.
 */
#include "framework/surface/surface_manager_base.h"

#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/web_box.h"
#include "framework/app/zozovura.h"
#include "framework/base/class_name.h"
#include "framework/base/config.h"
#include "framework/base/profiler.h"
#include "framework/base/time_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/media/seb.h"
#include "framework/surface/paint_tool.h"
#include "framework/surface/surface_units.h"

namespace fw {
namespace {

SurfaceBase* currentSurface = nullptr;
bool autoGLRender = false;
bool autoGLRenderClipEnable = false;

template <typename Action>
void ForEachFromLast(const Vector<SurfaceBase*>& surfaces, Action action) {
  for (int i = surfaces.Size() - 1; i >= 0; --i) action(*surfaces[i]);
}

void DrawSurface(Graphics& g, SurfaceBase& surface) {
  const auto sample =
      Profiler::BeginSample(Profiler::Enabled() ? ClassName(typeid(surface)).Utf8() : "");
  // Kept in a local, so that a SetAutoGLRender call during OnDraw cannot leave BeginGLRender and
  // EndGLRender unpaired.
  const bool glRender = autoGLRender;
  g.ResetRender();
  if (glRender) g.BeginGLRender(autoGLRenderClipEnable);
  currentSurface = &surface;
  // Runs however OnDraw is left, an exception included, so no stale surface remains current.
  ScopeExit done([&] {
    currentSurface = nullptr;
    if (glRender) g.EndGLRender(false);
  });
  surface.OnDraw(g);
}

void DrawTimeSkipMarker(Graphics& g, const SurfaceBase& surface, int64_t skippedMillis) {
  constexpr int kWidth = 80;
  constexpr int kHeight = 14;
  constexpr int kTextInset = 5;
  constexpr int kBackColor = Graphics::GetColorOfRGB(0, 0, 0, 128);

  // While this object lives, coordinates are surface units. A game width of 240 puts the box at
  // left 80 and the right end of the text at 155.
  const SurfaceUnits units(g, surface);
  const int left = surface.GetGameWidth() / 2 - kWidth / 2;
  const int top = surface.GetGameHeight() / 2 - kHeight / 2;
  g.DrawRect2(left - 1, top - 1, kWidth + 2, kHeight + 2, Graphics::RED);
  g.FillRect(left, top, kWidth, kHeight, kBackColor);
  g.DrawString(TimeUtil::GetTimeDigital(skippedMillis, true, true), left + kWidth - kTextInset,
               top + kHeight / 2, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE,
               Graphics::WHITE);
}

void DrawTouchRectangle(Graphics& g, const SurfaceBase& surface, const TouchComponent& component) {
  constexpr int kTint = 32;
  // The ratio is a percentage. A surface at 10 with ratio 200 and a component at x 30 give 70 on
  // the screen.
  const float scale = surface.GetScaleRatio() / 100;
  const int x = surface.GetX() + ToInt(scale * component.x);
  const int y = surface.GetY() + ToInt(scale * component.y);
  const int width = ToInt(scale * component.width);
  const int height = ToInt(scale * component.height);
  g.SetRenderMode(Graphics::OP_ADD, kTint, RenderMode::FULL - kTint);
  g.FillRect(x, y, width, height, Graphics::AQUA);
  g.SetRenderMode();
  g.DrawRect(x, y, width - 1, height - 1, Graphics::RED);
}

}  // namespace

SurfaceManagerBase::SurfaceManagerBase() : paintTool_(std::make_unique<PaintTool>()) {}

SurfaceManagerBase::~SurfaceManagerBase() {
  Canvas* canvas = Canvas::Find();
  // Cleared only if the canvas still uses this manager, so that destroying a replaced one leaves
  // its successor installed.
  if (canvas && canvas->GetSurfaceManager() == this) canvas->SetSurfaceManager(nullptr);
}

SurfaceBase* SurfaceManagerBase::CurrentSurface() { return currentSurface; }

void SurfaceManagerBase::SetAutoGLRender(bool use, bool clipEnable) {
  autoGLRender = use;
  autoGLRenderClipEnable = clipEnable;
}

bool SurfaceManagerBase::IsAutoGLRender() { return autoGLRender; }

Rect SurfaceManagerBase::GetBoundingRect() const {
  if (surfaceList_.IsEmpty()) return {};
  // Starts from the first surface and not from 0, which would pull the origin into the result.
  // Surfaces spanning -10 to 90 and 50 to 150 give left -10 and width 160.
  int left = surfaceList_[0]->GetX();
  int top = surfaceList_[0]->GetY();
  int right = left;
  int bottom = top;
  for (const SurfaceBase* surface : surfaceList_) {
    left = std::min(left, surface->GetX());
    top = std::min(top, surface->GetY());
    right = std::max(right, surface->GetX() + surface->GetWidth());
    bottom = std::max(bottom, surface->GetY() + surface->GetHeight());
  }
  return {left, top, right - left, bottom - top};
}

void SurfaceManagerBase::Draw(Graphics& g) {
  // The size is read again on each turn, so a surface appended during OnDraw is drawn in the same
  // pass.
  for (int i = 0; i < surfaceList_.Size(); ++i) DrawSurface(g, *surfaceList_[i]);
  if (surfaceList_.IsEmpty()) return;

  if (Config::DEBUG && IApplication::IsPaintModeEnable()) paintTool_->Draw(g, *surfaceList_[0]);
  DrawWebBoxPlaceholders(g);
  if (const Canvas& canvas = Canvas::GetInstance(); canvas.IsTimeSkip()) {
    const int64_t skipped = TimeUtil::GetTimeMillis() - canvas.GetTimeSkipBeginTime();
    DrawTimeSkipMarker(g, *surfaceList_[0], skipped);
  }
}

// Over each box that shows its progress: a spinner while it loads, a red cross when it failed.
void SurfaceManagerBase::DrawWebBoxPlaceholders(Graphics& g) {
  for (const WebBox::Entry& entry : WebBox::WebList()) {
    // The list holds weak references; the lock keeps the box alive while it is drawn and is null
    // once the box is gone.
    const std::shared_ptr<WebBox> box = entry.second.lock();
    if (!box || !box->ShowProgress) continue;
    const Canvas& canvas = Canvas::GetInstance();
    const Rect area =
        box->Fullscreen ? Rect(0, 0, canvas.GetWidth(), canvas.GetHeight()) : box->DisplayRect;
    if (box->LoadingState == LoadingStates::Loading) DrawWebBoxLoading(g, area);
    if (box->LoadingState == LoadingStates::Failure) DrawWebBoxFailure(g, area);
  }
}

void SurfaceManagerBase::DrawWebBoxLoading(Graphics& g, const Rect& area) {
  constexpr int kFullSize = 100;
  g.FillRect(area.X, area.Y, area.Width, area.Height, Graphics::WHITE);
  if (!Zozovura::FindResource()) return;  // before the framework's pictures are loaded
  const Rect bounds = Zozovura::ConnectingAnim().GetBRect();
  // The largest percentage at which the picture fits both ways: an area of 50 by 200 and a picture
  // of 100 by 100 give 50, so it is drawn at half size. From 100 up it is drawn unscaled, never
  // enlarged. The lower bound of 1 keeps an empty picture from dividing by zero.
  const int fit = std::min(area.Width * kFullSize / std::max(bounds.Width, 1),
                           area.Height * kFullSize / std::max(bounds.Height, 1));
  const int cx = area.X + area.Width / 2;
  const int cy = area.Y + area.Height / 2;
  if (fit >= kFullSize) return Zozovura::DrawConnectingAnim(g, cx, cy, /*background=*/false);
  const float scale = static_cast<float>(fit) / kFullSize;
  g.PushMatrix(Matrix::Scale(scale, scale));
  Zozovura::DrawConnectingAnim(g, cx, cy, /*background=*/false);
  g.PopMatrix();
}

void SurfaceManagerBase::DrawWebBoxFailure(Graphics& g, const Rect& area) {
  constexpr int kRed = Graphics::GetColorOfRGB(255, 0, 0);
  g.FillRect(area.X, area.Y, area.Width, area.Height, kRed);
  // Inset by one on each side, this leaves a red frame one unit wide.
  g.FillRect(area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2, Graphics::WHITE);
  const int right = area.X + area.Width - 1;
  const int bottom = area.Y + area.Height - 1;
  g.SetColor(kRed);
  g.DrawLine(area.X, area.Y, right, bottom);
  g.DrawLine(right, area.Y, area.X, bottom);
}

void SurfaceManagerBase::DrawComponents(Graphics& g) {
  for (const SurfaceBase* surface : surfaceList_) {
    for (int i = surface->GetComponentLength() - 1; i >= 0; --i) {
      DrawTouchRectangle(g, *surface, *surface->GetComponent(i));
    }
  }
}

void SurfaceManagerBase::ClearTouchComponent() {
  ForEachFromLast(surfaceList_, [](SurfaceBase& surface) { surface.ClearTouchComponent(); });
}

void SurfaceManagerBase::BeginTouchRegist(Graphics& g) {
  // Must come before the surfaces register: unlocking afterwards would free the options just
  // taken, and the next Create would hand them out again.
  TouchOption::UnlockPool();
  ForEachFromLast(surfaceList_, [&](SurfaceBase& surface) { surface.BeginTouchRegist(g); });
}

void SurfaceManagerBase::EndTouchRegist(Graphics& g) {
  ForEachFromLast(surfaceList_, [&](SurfaceBase& surface) { surface.EndTouchRegist(g); });
  // Only a paint that ends with touches already waiting counts; this is what allows
  // PassOnHeldTouch to start.
  if (HoldsTouchesBack()) paintedSinceHeld_ = true;
}

void SurfaceManagerBase::ReceiveTouchEvent(const MotionEvent& event) {
  const bool isPress = event.GetAction() == MotionEvent::ACTION_DOWN;
  // Once one event waits, all later ones queue behind it, moves and releases too, so their order
  // is kept. HoldsBackPress is asked only for a press that finds the queue empty.
  if (HoldsTouchesBack() || (isPress && HoldsBackPress())) {
    heldTouches_.push_back(event);
    return;
  }
  for (SurfaceBase* surface : surfaceList_) surface->OnReceiveTouchEvent(event);
}

void SurfaceManagerBase::DoEvents() {
  PassOnHeldTouch();
  for (SurfaceBase* surface : surfaceList_) surface->DoBegin();
  HitTest();
  ForEachFromLast(surfaceList_, [](SurfaceBase& surface) { surface.DoEnd(); });
  ForgetPassedOnTouch();

  if (IApplication::IsPaintModeEnable() && !surfaceList_.IsEmpty()) {
    paintTool_->Edit(*surfaceList_[0]);
  }
}

// The oldest held event stays first among them until it has been dispatched, so that none that
// comes meanwhile overtakes it.
void SurfaceManagerBase::PassOnHeldTouch() {
  // With a down and an up waiting, nothing passes until a paint has ended. The next dispatch then
  // delivers the down and the one after it the up, with no further paint needed between them.
  heldTouchPassedOn_ = paintedSinceHeld_ && HoldsTouchesBack();
  if (!heldTouchPassedOn_) return;
  for (SurfaceBase* surface : surfaceList_) surface->OnReceiveTouchEvent(heldTouches_.front());
}

void SurfaceManagerBase::ForgetPassedOnTouch() {
  // The flag tells that the front event really was delivered. Without it, a press queued during
  // this dispatch could be erased unseen.
  if (!std::exchange(heldTouchPassedOn_, false)) return;
  heldTouches_.erase(heldTouches_.begin());
  paintedSinceHeld_ = HoldsTouchesBack();
}

// Highest priority first; among equals, what was drawn last.
void SurfaceManagerBase::HitTest() {
  components_.clear();
  for (SurfaceBase* surface : surfaceList_) {
    for (TouchComponent* component : surface->components_) components_.push_back(component);
    surface->ProcessTouchDown();
  }
  // Sorted ascending and walked backwards: A normal, B max, C normal becomes A, C, B and is tried
  // as B, C, A. The sort has to be stable, or equals would lose their drawing order. The first
  // DoEvent that returns true ends the search for all surfaces.
  std::ranges::stable_sort(components_, {}, &TouchComponent::GetPriority);
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
    if (Deref((*it)->surface_).DoEvent(**it)) break;
  }
}

void SurfaceManagerBase::OnKeyDown(int key) {
  // Every surface gets the key, from the last drawn to the first; none can stop it.
  ForEachFromLast(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyDown(key); });
}

void SurfaceManagerBase::OnKeyDown(int keyCode, const KeyEvent& event) {
  ForEachFromLast(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyDown(keyCode, event); });
}

void SurfaceManagerBase::OnKeyUp(int keyCode, const KeyEvent& event) {
  ForEachFromLast(surfaceList_, [&](SurfaceBase& surface) { surface.OnKeyUp(keyCode, event); });
}

}  // namespace fw
