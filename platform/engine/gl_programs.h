#pragma once

#include <map>

#include "platform/engine/gpu.h"

namespace platform {

// The variants of the one shader program, each compiled at its first use. They are variants
// rather than branches because a software renderer would pay for a branch at every pixel.
class GlPrograms {
 public:
  enum Attribute : unsigned { kPosition, kTexCoord, kColor };

  struct Variant {
    ColorSource colorSource = ColorSource::Vertex;
    AlphaTest alphaTest = AlphaTest::Off;
    bool fourTaps = false;  // average four samples around each point

    auto operator<=>(const Variant&) const = default;
  };

  struct Program {
    unsigned name = 0;
    int transform = -1;  // the locations of the uniforms
    int toDevice = -1;
    int blendColor = -1;
    int tapOffset = -1;
  };

  // Throws with the driver's log when it does not compile.
  const Program& Get(const Variant& variant);
  void DeleteAll();

 private:
  std::map<Variant, Program> programs_;
};

}  // namespace platform
