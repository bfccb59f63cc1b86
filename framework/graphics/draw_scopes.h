// State that a single draw sets up, and that must be undone also when an exception passes.
#pragma once

#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"

namespace fw {

class DrawScope {
 public:
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;

 protected:
  DrawScope(Graphics& g, bool active) : g_(g), active_(active) {}

  Graphics& g_;
  const bool active_;
};

// Makes the local matrices act about (x, y), which may become (0, 0).
class RenderMatrixScope : DrawScope {
 public:
  RenderMatrixScope(Graphics& g, float& x, float& y) : DrawScope(g, g.CheckLocalMatrix()) {
    if (active_) g.BeginRenderMatrix(x, y);
  }
  ~RenderMatrixScope() {
    if (active_) g_.EndRenderMatrix();
  }
};

class LocalMatrixScope : DrawScope {
 public:
  LocalMatrixScope(Graphics& g, const Matrix& matrix) : DrawScope(g, true) { g.PushMatrix(matrix); }
  ~LocalMatrixScope() { g_.PopMatrix(); }
};

// Adds an image's own offset to the render queue.
class RenderQueueScope : DrawScope {
 public:
  RenderQueueScope(Graphics& g, int offset) : DrawScope(g, offset != 0) {
    if (active_) g.PushRenderQueue(g.GetRenderQueue() + offset);
  }
  ~RenderQueueScope() {
    if (active_) g_.PopRenderQueue();
  }
};

// Every primitive lies a step nearer than the one before, so a drawing that took fewer steps than
// the last time would move all that follows it in depth, and a GPU that compares frames would
// find each of those draws changed. What this scope encloses takes at least the most depth that
// it has ever taken, which `most` keeps from draw to draw.
class KeptDepthScope : DrawScope {
 public:
  KeptDepthScope(Graphics& g, float& most, bool active)
      : DrawScope(g, active),
        most_(most),
        manager_(active ? g.FindMeshManager() : nullptr),
        start_(manager_ ? manager_->CurrentDepth : 0) {}
  ~KeptDepthScope() {
    if (manager_ && g_.FindMeshManager() == manager_) manager_->TakeDepthOfMost(start_, most_);
  }

 private:
  float& most_;
  MeshManager* manager_ = nullptr;
  float start_ = 0;
};

class ColorScope : DrawScope {
 public:
  ColorScope(Graphics& g, Graphics::CallColor color)
      : DrawScope(g, color.has_value()), previous_(g.GetColor()) {
    if (active_) g.SetColor(*color);
  }
  ~ColorScope() {
    if (active_) g_.SetColor(previous_);
  }

 private:
  int previous_;
};

}  // namespace fw
