#include "platform/engine/known_draws.h"

namespace platform {

// A version drawn again with another digest, as a moved transform or a texture that took new
// pixels gives, starts its facts again.
DrawFacts& KnownDraws::Of(DrawVersion version, uint64_t digest) {
  DrawFacts& facts = facts_.Of(version);
  if (facts.digest != digest) facts = {.digest = digest};
  return facts;
}

void KnownDraws::EndFrame() { facts_.EndFrame(); }

}  // namespace platform
