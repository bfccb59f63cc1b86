#include "platform/gpu/held/known_draws.h"

#include "platform/gpu/content_digest.h"

namespace platform {

// A version drawn again with another digest, as a moved transform or a texture that took new
// pixels gives, starts its facts again.
namespace {

DrawFacts& WithDigest(DrawFacts& facts, uint64_t digest) {
  if (facts.digest != digest) facts = {.digest = digest};
  return facts;
}

}  // namespace

DrawFacts& KnownDraws::Of(DrawVersion version, uint64_t digest) {
  return WithDigest(facts_.Of(version), digest);
}

DrawFacts& KnownDraws::OfQuads(DrawVersion version, std::span<const uint32_t> quads,
                               uint64_t digest) {
  const uint64_t key = Digest(version).AddAll(quads).Value();
  return WithDigest(quadsFacts_.Of(key), digest);
}

void KnownDraws::EndFrame() {
  facts_.EndFrame();
  quadsFacts_.EndFrame();
}

}  // namespace platform
