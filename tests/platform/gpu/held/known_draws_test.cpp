#include "platform/gpu/held/known_draws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr uint64_t kDigest = 0x1234;
constexpr uint64_t kBytes = 77;

// What a frame found of the quads that a versioned draw left in view is known again in the next
// frame only for the same quads of the same version, with the same digest, and is forgotten by a
// frame that does not ask for them.
TEST(KnownDrawsTest, TheFactsOfSomeQuadsOfADrawAreKnownAgainOnlyForTheSameQuads) {
  const DrawVersion version = NewDrawVersion();
  const DrawVersion otherVersion = NewDrawVersion();
  const std::vector<uint32_t> inView = {1, 2};
  struct Case {
    const char* asked = "";
    DrawVersion version = kUnversioned;
    std::vector<uint32_t> quads;
    uint64_t digest = kDigest;
    int framesBetween = 1;
    bool known = false;
  };
  const std::vector<Case> cases = {
      {"the same quads", version, inView, kDigest, 1, true},
      {"other quads", version, {0, 2}, kDigest, 1, false},
      {"fewer quads", version, {1}, kDigest, 1, false},
      {"another digest", version, inView, kDigest + 1, 1, false},
      {"another version", otherVersion, inView, kDigest, 1, false},
      {"after a frame without them", version, inView, kDigest, 2, false},
  };
  for (const Case& test : cases) {
    KnownDraws known;
    known.OfQuads(version, inView, kDigest).bytes = kBytes;
    for (int frame = 0; frame < test.framesBetween; ++frame) known.EndFrame();
    const DrawFacts& facts = known.OfQuads(test.version, test.quads, test.digest);
    EXPECT_EQ(facts.bytes.has_value(), test.known) << test.asked;
    EXPECT_EQ(facts.digest, test.digest) << test.asked;
  }
}

// The quads of a draw are known apart from the whole of it.
TEST(KnownDrawsTest, SomeQuadsOfADrawAreNotTheWholeDraw) {
  const DrawVersion version = NewDrawVersion();
  KnownDraws known;
  known.Of(version, kDigest).bytes = kBytes;
  known.EndFrame();
  EXPECT_FALSE(known.OfQuads(version, std::vector<uint32_t>{0}, kDigest).bytes);
  EXPECT_EQ(known.Of(version, kDigest).bytes, kBytes);
}

}  // namespace
}  // namespace platform
