/*
 * Reads sprite animations from files made by SebFile or written out in hex, and queries them by
 * frame and layer. A file holds key sprites for each layer; lookups interpolate between them, and
 * rectangles, pixels and depth runs are derived from the result. Other tests cover mirroring, the
 * older format, optional chunks after the keys and damaged input. The last two drive automatic
 * animation, which works through static state of Seb and the media hooks.
 */
#include "framework/media/seb.h"

#include "tests/framework/media/media_test.h"
#include "tests/support/byte_literals.h"
#include "tests/support/damage.h"

namespace fw {
namespace {

using SebTest = MediaTest;
using test::FromHex;
using test::SebFile;

// Goes through hex text so that the added bytes can be written as spaced literals.
Bytes Joined(const Bytes& head, const std::string& hexTail) {
  return FromHex(test::ToHex(head) + hexTail);
}

TEST_F(SebTest, InterpolatesThePositionAndHoldsTheRest) {
  Seb seb(SebFile(12, {{{.frame = 0, .w = 4}, {.frame = 10, .x = 100, .w = 8}},
                       {{.frame = 0}, {.frame = 3, .x = -10}}}));
  // Three tenths of the way from 0 to 100. The width is not interpolated: it stays 4 until the key
  // at frame 10.
  EXPECT_EQ(seb.GetSprite(3, 0).X(), 30);
  EXPECT_EQ(seb.GetSprite(9, 0).W(), 4);
  EXPECT_EQ(seb.GetSprite(10, 0).W(), 8);
  // A third of -10 is -3.33, cut to -3.
  EXPECT_EQ(seb.GetSprite(1, 1).X(), -3);
  // Frame 11 lies inside the animation but after the layer's last key, so there is no sprite. A
  // layer index out of range, in contrast, throws.
  EXPECT_FALSE(seb.GetSprite(11, 0));
  EXPECT_FALSE(seb.GetSprite(-1, 0));
  EXPECT_THROW(seb.GetSprite(0, 2), IndexOutOfRangeException);
}

TEST_F(SebTest, AMissingSpriteReadsAsAPlaceholder) {
  Seb seb(SebFile(2, {{{.x = 3, .w = 4, .h = 4}}}));
  EXPECT_FALSE(seb.CheckEmpty(0));
  EXPECT_TRUE(seb.CheckEmpty(1));
  EXPECT_EQ(seb.GetBRect(1, 0), Rect(0, 0, 0, 0));
  EXPECT_EQ(seb.GetPixel(1, 0, 0, 0), 0);
  EXPECT_TRUE(seb.GetDepthInfo(1, 1).empty());
  // Frame 1 exists and is merely empty; frame 2 is beyond the animation and throws.
  EXPECT_THROW(seb.GetBRect(2), IndexOutOfRangeException);
}

TEST_F(SebTest, MirrorsByFrameNumberAndByFlagAlsoThroughTheCache) {
  Seb seb(SebFile(1, {{{.x = 10, .y = 1, .w = 5, .h = 2}}}));
  // With room for a single entry, the plain and the mirrored query must still not receive each
  // other's rectangle.
  seb.SetCacheSize(1);
  EXPECT_EQ(seb.GetBRect(0, 0), Rect(10, 1, 5, 2));
  // Columns 10 to 14 become -14 to -10, so x is -14 and not -15.
  EXPECT_EQ(seb.GetBRect(Seb::kMirrorFrame, 0), Rect(-14, 1, 5, 2));
  EXPECT_EQ(seb.GetSprite(Seb::kMirrorFrame, 0).ReverseU(), 1);

  seb.Reverse(true, true);
  // The flag's horizontal mirroring cancels that of the mirror frame. The vertical one remains:
  // -(1 + 2) = -3.
  EXPECT_EQ(seb.GetBRect(Seb::kMirrorFrame, 0), Rect(10, -3, 5, 2));
  EXPECT_EQ(seb.GetBRect(0), Rect(-14, -3, 5, 2));
  // A copy starts without the mirror flags of its source.
  EXPECT_EQ(Seb(seb).GetBRect(0), Rect(10, 1, 5, 2));
}

TEST_F(SebTest, KeepsMoreThan256LargeKeysApart) {
  std::vector<test::SpriteKey> keys;
  for (int frame = 0; frame < 300; ++frame)
    keys.push_back({.frame = frame, .x = 1000 + frame, .w = 1, .h = 1});
  const Seb seb(SebFile(300, {keys}));
  EXPECT_EQ(seb.GetSprite(299, 0).X(), 1299);
  EXPECT_EQ(seb.GetBRect(299).X, 1299);
  // The union over all frames runs from 1000 to the right edge of the last sprite, 1299 + 1, hence
  // a width of 300.
  EXPECT_EQ(seb.GetBRect(), Rect(1000, 0, 300, 1));
}

TEST_F(SebTest, ReadsVersionZeroWithTheColourInTheMirrorWords) {
  const Seb seb(FromHex("0001 0001  0001 0000  0000 FFFE 0000 0000 0004 0005 FFFF 0002 4011 2233"));
  const Sprite sprite = seb.GetSprite(0, 0);
  EXPECT_EQ(sprite.Blend(), Sprite::BLEND_ADD);
  // The words 4011 2233 give this colour; the leading 0x40 reads as an alpha of 0x80.
  EXPECT_EQ(static_cast<uint32_t>(sprite.Color()), 0x80112233);
  EXPECT_EQ(seb.GetBRect(0), Rect(-1, 2, 4, 5));
}

TEST_F(SebTest, ReadsPixelRectanglesAndSkipsUnknownChunks) {
  const Bytes keys = SebFile(2, {{{.w = 8, .h = 8}, {.frame = 1, .x = 8, .w = 8, .h = 8}}});
  // A chunk's length counts its four-byte tag and its body but not itself: 4 + 1 = 5 for the
  // unknown chunk, 4 + 10 = 14 for "RECT". The reader needs it to step over the first.
  const Seb seb(Joined(keys, "00000005 58585858 00  0000000E 52454354 0001 0001 0002 0003 0004"));
  EXPECT_EQ(seb.GetPixelRect(0), Rect(1, 2, 3, 4));
  // The chunk covers frame 0 only; frame 1 falls back to the bounds of its sprites.
  EXPECT_EQ(seb.GetPixelRect(1), Rect(8, 0, 8, 8));
  EXPECT_EQ(seb.GetPixelRect(), Rect(1, 0, 15, 8));
}

TEST_F(SebTest, RefusesDamagedFiles) {
  const Bytes intact = SebFile(2, {{{.w = 8}, {.frame = 1, .texId = Sprite::TEXID_FRECT}}});
  for (const Bytes& file : {Bytes(), FromHex("FE 0000 0000"), FromHex("FF FFFF 0001"),
                            FromHex("FF 0000 FFFF"), FromHex("FF 0001 0001 8000"),
                            Joined(intact, "00000003 000000"), Joined(intact, "FFFFFFFF")}) {
    EXPECT_THROW(Seb{file}, IOException) << test::ToHex(file);
  }
  EXPECT_GE(test::CountRefusedCopies(intact, [](const Bytes& file) { Seb(file).GetSprites(1); }),
            intact.Length() - 1);
}

TEST_F(SebTest, MarkersSplitAFrameIntoDepthRuns) {
  constexpr int kMarker = Sprite::TEXID_HIDERECT;
  Seb seb(SebFile(1, {{{.texId = Sprite::TEXID_NONE}},
                      {{.w = 4, .h = 4}},
                      {{.texId = kMarker, .h = 7}},
                      {{.texId = kMarker, .y = 40, .w = 6, .h = 1}},
                      {{}},
                      {{}},
                      {{.texId = kMarker, .h = 30}},
                      {{}}}));
  const auto summary = [&](int scale) {
    std::vector<std::array<int, 3>> runs;
    for (const DepthInfo& run : seb.GetDepthInfo(0, scale, 5))
      runs.push_back({run.start, run.length, run.depth});
    return runs;
  };
  // The run before the first marker has the depth passed in, 5, times the scale. Marker 2 is
  // followed directly by marker 3 and yields no run. Marker 3 gives layers 4 and 5 the depth 40,
  // marker 6 gives layer 7 the depth 30. Layer 0, without a texture, belongs to no run.
  EXPECT_EQ(summary(2), (std::vector<std::array<int, 3>>{{1, 1, 10}, {4, 2, 80}, {7, 1, 60}}));
  EXPECT_EQ(summary(1), (std::vector<std::array<int, 3>>{{1, 1, 5}, {4, 2, 40}, {7, 1, 30}}));
  EXPECT_EQ(seb.GetDepthInfo(0, 1)[0].GetBoundingRect(1, 2), Rect(1, 2, 5, 5));
}

TEST_F(SebTest, AutomaticAnimationAdvancesWhatWasDrawnAndRestartsAfterAGap) {
  int now = 0;
  MediaHooks::GetInstance().totalFrames = [&] { return now; };
  Seb::AutoAnimation = true;
  // The flag is static and the fixture does not reset it, so it would leak into later tests.
  const ScopeExit switchOff([] { Seb::AutoAnimation = false; });
  const auto seb = std::make_shared<Seb>(SebFile(10, {}));
  std::vector<int> shown;
  for (const int frame : {1, 2, 3, 6}) {
    now = frame;
    // Advances what the previous round pushed, so it must precede the reset and the new push.
    // Round 1 finds nothing pushed and shows 0, rounds 2 and 3 show 1 and 2, and the jump from 3
    // to 6 starts over at 0.
    Seb::ThisFrameRenderAnimation();
    Seb::ResetThisFrameRender();
    seb->PushThisFrameRender();
    seb->Frame();
    shown.push_back(seb->GetCurFrame());
  }
  EXPECT_EQ(shown, (std::vector{0, 1, 2, 0}));
}

TEST_F(SebTest, AutomaticAnimationStandsStillWhileCommonFramesDo) {
  const auto seb = std::make_shared<Seb>(test::SebFile(4, {}));
  Seb::AutoAnimation = true;
  const ScopeExit switchOff([] { Seb::AutoAnimation = false; });
  MediaHooks::GetInstance().isCommonFramesUpdate = [] { return false; };
  seb->PushThisFrameRender();
  Seb::ThisFrameRenderAnimation();
  Seb::ResetThisFrameRender();
  // The animation was pushed as drawn and would have moved to 1 but for the hook.
  EXPECT_EQ(seb->GetCurFrame(), 0);
}

}  // namespace
}  // namespace fw
