#pragma once

#include <map>

#include "platform/gpu/gpu.h"

namespace platform {

// The variants of the one shader program, each compiled at its first use. They are variants
// rather than branches because a software renderer would pay for a branch at every pixel.
class GlPrograms {
 public:
  enum Attribute : unsigned { kPosition, kTexCoord, kColor };

  // The alpha tests share one variant, which keeps the fragments whose alpha lies in a range given
  // as a uniform: each linked program costs the renderer about a megabyte, and a comparison more a
  // pixel costs next to nothing.
  struct Variant {
    ColorSource colorSource = ColorSource::Vertex;
    bool alphaTested = false;
    bool fourTaps = false;  // average four samples around each point

    auto operator<=>(const Variant&) const = default;
  };

  struct Program {
    unsigned name = 0;
    int transform = -1;  // the locations of the uniforms
    int toDevice = -1;
    int blendColor = -1;
    int tapOffset = -1;
    int alphaRange = -1;
  };

  // The alpha that a test keeps, both ends included.
  struct AlphaRange {
    float lowest = 0;
    float highest = 0;

    bool operator==(const AlphaRange&) const = default;
  };
  static AlphaRange RangeOf(AlphaTest test);

  // A texture alone is drawn by the program that multiplies it by the tint, which costs a
  // multiplication a pixel and saves a linked program for each test and sampling: whoever draws
  // with ColorSource::Texture gives every vertex a white tint.
  static bool TintsWhite(ColorSource source) { return source == ColorSource::Texture; }

  // Throws with the driver's log when it does not compile.
  const Program& Get(const Variant& variant);
  void DeleteAll();

 private:
  std::map<Variant, Program> programs_;
};

}  // namespace platform
