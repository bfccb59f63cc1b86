#pragma once

#include "framework/graphics/graphics.h"
#include "framework/surface/surface_base.h"

namespace fw {

// Draws in a surface's place and units for the length of a scope, from outside its own drawing.
class SurfaceUnits {
 public:
  SurfaceUnits(Graphics& g, const SurfaceBase& surface) : g_(g) {
    g.SetRenderRect(surface.GetX(), surface.GetY(), surface.GetWidth(), surface.GetHeight());
    g.Scale(surface.GetScaleRatio());
  }
  SurfaceUnits(const SurfaceUnits&) = delete;
  SurfaceUnits& operator=(const SurfaceUnits&) = delete;
  ~SurfaceUnits() {
    g_.Scale(100);
    g_.ClearRenderRect();
  }

 private:
  Graphics& g_;
};

}  // namespace fw
