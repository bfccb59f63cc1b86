#include "framework/surface/paint_tool.h"

#include <algorithm>

#include "framework/media/font.h"
#include "framework/surface/surface_units.h"
#include "platform/input/input.h"
#include "platform/window/window.h"

namespace fw {
namespace {

using platform::Input;
using platform::MouseButton;

constexpr float kHandleReach = 6;
constexpr float kHandleSize = 2;
constexpr int kLabelFontSize = 6;
constexpr int kHandleColor = Graphics::GetColorOfRGB(255, 150, 255);
constexpr int kLabelBackColor = Graphics::GetColorOfRGB(0, 0, 0, 150);

float ToUnits(const SurfaceBase& surface, float pixels) {
  return pixels * 100 / surface.GetScaleRatio();
}

Vec2 MousePoint(const SurfaceBase& surface) {
  const platform::Position mouse = Input::GetInstance().MousePosition();
  const float y = platform::Window::Current().Height() - mouse.y;
  return {ToUnits(surface, mouse.x - surface.GetX()), ToUnits(surface, y - surface.GetY())};
}

Vec2 ClampedMousePoint(const SurfaceBase& surface) {
  const Vec2 point = MousePoint(surface);
  return {std::clamp(point.x, 0.0f, ToUnits(surface, surface.GetWidth())),
          std::clamp(point.y, 0.0f, ToUnits(surface, surface.GetHeight()))};
}

std::array<Vec2, 4> ClockwiseCorners(float left, float top, float right, float bottom) {
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

void DrawLabel(Graphics& g, const String& text, int x, int y) {
  g.FillRect(x, y, g.StringWidth(text) + 1, g.GetFont().GetHeight() + 1, kLabelBackColor);
  g.DrawString(text, x, y, Graphics::ANCHOR_DEFAULT, Graphics::WHITE);
}

void DrawLabels(Graphics& g, const Rect& rect, int surfaceHeight) {
  g.PushFont(kLabelFontSize);
  const int lineHeight = g.GetFont().GetHeight();
  DrawLabel(g, String::ValueOf(rect.X) + "," + rect.Y, rect.X,
            std::max(rect.Y - lineHeight - 1, 0));
  const String size = String::ValueOf(rect.Width) + "x" + rect.Height;
  DrawLabel(g, size, rect.Right() - g.StringWidth(size),
            std::min(rect.Bottom() + 1, surfaceHeight - lineHeight));
  g.PopFont();
}

}  // namespace

Rect PaintTool::GetPaintRect(const Corners& corners) {
  const auto snap = [](float value) { return ToInt(value + 0.1f); };
  const auto [left, right] = std::minmax(corners.fixed.x, corners.moving.x);
  const auto [top, bottom] = std::minmax(corners.fixed.y, corners.moving.y);
  return {snap(left), snap(top), snap(right) - snap(left), snap(bottom) - snap(top)};
}

std::array<Vec2, 4> PaintTool::GetPaintHandlePoint(const Corners& corners) {
  const Rect rect = GetPaintRect(corners);
  return ClockwiseCorners(rect.X - 1, rect.Y - 1, rect.Right(), rect.Bottom());
}

std::optional<PaintTool::Handle> PaintTool::GetSelectPaintPoint(Vec2 point) const {
  std::optional<Handle> nearest;
  float nearestSquared = kHandleReach * kHandleReach;
  for (size_t rect = 0; rect < paintRects_.size(); ++rect) {
    const auto handles = GetPaintHandlePoint(paintRects_[rect]);
    for (size_t corner = 0; corner < handles.size(); ++corner) {
      const float dx = handles[corner].x - point.x;
      const float dy = handles[corner].y - point.y;
      if (dx * dx + dy * dy > nearestSquared) continue;
      nearestSquared = dx * dx + dy * dy;
      nearest = Handle{rect, corner};
    }
  }
  return nearest;
}

void PaintTool::Edit(const SurfaceBase& surface) {
  const Input& input = Input::GetInstance();
  // The buttons are polled after the dispatch, so this looks for their changes itself.
  const bool left = input.IsMouseDown(MouseButton::Left);
  const bool right = input.IsMouseDown(MouseButton::Right);
  const bool leftPressed = !std::exchange(leftWasDown_, left) && left;
  const bool rightPressed = !std::exchange(rightWasDown_, right) && right;

  if (!input.IsShiftDown()) {
    currentPaintRect_.reset();
  } else if (leftPressed) {
    BeginDrag(surface);
  } else if (rightPressed) {
    RemoveCurrent();
  } else if (left && currentPaintRect_) {
    paintRects_[*currentPaintRect_].moving = ClampedMousePoint(surface);
  } else {
    currentPaintRect_.reset();
  }
}

void PaintTool::BeginDrag(const SurfaceBase& surface) {
  if (const auto handle = GetSelectPaintPoint(MousePoint(surface))) {
    const Rect rect = GetPaintRect(paintRects_[handle->rect]);
    const auto corners = ClockwiseCorners(rect.X, rect.Y, rect.Right(), rect.Bottom());
    const size_t opposite = (handle->corner + 2) % corners.size();
    paintRects_[handle->rect] = {corners[opposite], corners[handle->corner]};
    currentPaintRect_ = handle->rect;
    return;
  }
  const Vec2 point = ClampedMousePoint(surface);
  currentPaintRect_ = paintRects_.size();
  paintRects_.push_back({point, point});
}

void PaintTool::RemoveCurrent() {
  if (paintRects_.empty()) return;
  paintRects_.erase(paintRects_.begin() + currentPaintRect_.value_or(paintRects_.size() - 1));
  currentPaintRect_.reset();
}

void PaintTool::Draw(Graphics& g, const SurfaceBase& surface) const {
  if (paintRects_.empty()) return;
  const SurfaceUnits units(g, surface);
  const auto hovered = currentPaintRect_ ? std::nullopt : GetSelectPaintPoint(MousePoint(surface));
  for (size_t index = 0; index < paintRects_.size(); ++index) {
    const Rect rect = GetPaintRect(paintRects_[index]);
    g.DrawRect2(rect.X - 1, rect.Y - 1, rect.Width + 2, rect.Height + 2, Graphics::RED);
    if (index != currentPaintRect_ && Input::GetInstance().IsShiftDown()) {
      DrawHandles(g, index, hovered);
    }
    DrawLabels(g, rect, surface.GetGameHeight());
  }
}

void PaintTool::DrawHandles(Graphics& g, size_t rect, const std::optional<Handle>& hovered) const {
  const auto handles = GetPaintHandlePoint(paintRects_[rect]);
  for (size_t corner = 0; corner < handles.size(); ++corner) {
    const int color = hovered == Handle{rect, corner} ? Graphics::WHITE : kHandleColor;
    g.FillRect(handles[corner].x - 0.5f, handles[corner].y - 0.5f, kHandleSize, kHandleSize, color);
  }
}

}  // namespace fw
