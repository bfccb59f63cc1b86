#include "framework/graphics/offscreen.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "framework/base/scope_exit.h"
#include "framework/graphics/layer_fill_tally.h"
#include "framework/graphics/mesh_record.h"
#include "framework/media/image_registry.h"
#include "framework/media/texture.h"
#include "platform/gpu/page_area.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_folder.h"

namespace fw::test {
namespace {

using G = Graphics;
using Rows = std::vector<std::string>;

class OffscreenTest : public ScreenTest {
 protected:
  void Create(int density = 1) {
    const auto dynamicRender = [this](Graphics& g, Offscreen&) {
      if (dynamics_) dynamics_(g);
      return dynamics_ != nullptr;
    };
    const auto staticRender = [this](Graphics& g, Offscreen&) {
      ++staticRenders_;
      if (statics_) statics_(g);
      return true;
    };
    offscreen_ = Offscreen::CreateOffscreen(
        dynamicRender, staticRender, [this] { return layout_; }, 0, density);
  }
  Snapshot Show() {
    return Frame([this](Graphics& g) { g.DrawImage(offscreen_->GetImage(), 0, 0); });
  }
  Rows TopRow(int width) { return Show().Letters(0, 0, width, 1); }
  // With ranked depths, shows `settling` frames, then `checked` more, each of which may draw at
  // most `mostRedrawn` pixels into the target and is shown to `check`; `frame` counts them all.
  void ShowRankedFrames(int& frame, int settling, int checked, int64_t mostRedrawn,
                        const std::function<void(const Snapshot&)>& check);

  Offscreen::Layout layout_ = {60, 50};
  Painter dynamics_ = [this](Graphics&) { offscreen_->Clear(0); };  // null declines to draw
  Painter statics_;
  int staticRenders_ = 0;
  OffscreenPtr offscreen_;
};

TEST_F(OffscreenTest, KeepsItsPictureAndItsTextsWhileTheDynamicLayerDeclines) {
  dynamics_ = [](Graphics& g) {
    g.FillRect(0, 0, 2, 1, G::RED);
    g.DrawString("kept", 5, 20);
  };
  Create();
  offscreen_->SetDynamicsTransform(1, 0);
  EXPECT_TRUE(offscreen_->IsEmpty());
  EXPECT_EQ(TopRow(4), Rows{".RR."});

  dynamics_ = nullptr;
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(TopRow(4), Rows{".RR."});
  EXPECT_FALSE(offscreen_->IsEmpty());
  const auto& texts = offscreen_->GetImage()->textRenderTasks_;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ((Vec2{texts[0].X, texts[0].Y}), (Vec2{6, 20}));

  dynamics_ = [](Graphics& g) { g.FillRect(1, 0, 2, 1, G::BLUE); };
  EXPECT_EQ(TopRow(4), Rows{".RBB"});
  EXPECT_TRUE(texts.empty());
}

TEST_F(OffscreenTest, StaticLayersAreDrawnOnceAndMergedByDepthLayer) {
  statics_ = [](Graphics& g) {
    g.FillRect(0, 0, 4, 1, G::RED);
    g.GetMeshManager().SetDepthLayer(2);
    g.FillRect(3, 0, 2, 1, G::LIME);
  };
  dynamics_ = [this](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(1);
    g.FillRect(2, 0, 4, 1, G::BLUE);
  };
  Create();
  EXPECT_EQ(TopRow(8), Rows{"RRBGGB.."});
  offscreen_->SetStaticsTransform(1, 0);
  EXPECT_EQ(TopRow(8), Rows{".RBBGG.."});

  offscreen_->RenderMultiStatics(2, [](Graphics& g, Offscreen&, int) {
    g.FillRect(0, 5, 1, 1, G::WHITE);
    return true;
  });
  offscreen_->SetMultiStaticsTransform(2, 7, -5);
  layout_ = {100, 100};
  EXPECT_EQ(TopRow(8), Rows{".RBBGG.W"});
  EXPECT_EQ(offscreen_->GetHeight(), 112);
  EXPECT_EQ(staticRenders_, 1);
}

// A target takes the layout's pixels up to whole blocks of 16, so that it holds little more than
// it shows, and no side is under 32.
TEST_F(OffscreenTest, ATargetIsItsLayoutInWholeBlocks) {
  struct Case {
    int units;
    int pixels;
  };
  constexpr Case kCases[] = {{1, 32}, {32, 32}, {33, 48}, {100, 112}, {545, 560}};
  Create();
  for (const auto& [units, pixels] : kCases) {
    layout_ = {units, units};
    Show();
    EXPECT_EQ(offscreen_->GetWidth(), pixels) << units << " units";
    EXPECT_EQ(offscreen_->GetHeight(), pixels) << units << " units";
  }
}

TEST_F(OffscreenTest, StaticsCanBeRedrawnFromTheDynamicRenderAndAreWhenAnImageGoes) {
  ImagePtr tile = ImageOfLetters({"R"});
  statics_ = [&](Graphics& g) { g.DrawImage(tile, 0, 0); };
  Create();
  EXPECT_EQ(TopRow(2), Rows{"R."});

  std::exchange(tile, ImageOfLetters({"G"}))->Dispose();
  EXPECT_EQ(TopRow(2), Rows{"G."});

  tile = ImageOfLetters({"B"});
  dynamics_ = [this](Graphics& g) {
    offscreen_->RenderStatics();
    g.FillRect(1, 0, 1, 1, G::WHITE);
  };
  EXPECT_EQ(TopRow(2), Rows{"BW"});
}

// Pictures made from files, which may share pages.
class PagedPicturesTest : public OffscreenTest {
 protected:
  static constexpr int kIdleFrames = 2;

  PagedPicturesTest() { Image::SetSourceImageValidateFrames(kIdleFrames); }
  ~PagedPicturesTest() override {
    Image::SetSourceImageValidateFrames(0);
    ImageRegistry::GetInstance().recentTextures.Clear();
  }

  // A picture of one texel.
  ImagePtr Ship(const std::string& name, uint32_t color) {
    const Bytes file = ::test::PngFile(1, {color});
    assets_.Add(name, std::string(file.begin(), file.end()));
    auto image =
        std::make_shared<Image>(String(name.c_str()), Image::Format::Default, Image::Filter::Point);
    image->ShareAPage();
    return image;
  }

  static const platform::PageArea* PageAreaOf(const Image& image) {
    return dynamic_cast<const platform::PageArea*>(image.GetImage()->Gpu().get());
  }

  const ::test::TempAssets assets_;
};

// The kept static layer names only the page that its pictures share, so it keeps in use the
// pictures that it draws, and not the others of the page; one of them disposed redraws it, as a
// picture with a texture of its own does.
TEST_F(PagedPicturesTest, AStaticLayerKeepsThePicturesItDrawsFromASharedPageInUse) {
  ImagePtr drawn = Ship("drawn.png", 0xFFFF0000);
  const ImagePtr idle = Ship("idle.png", 0xFF00FF00);
  idle->Use();
  statics_ = [&](Graphics& g) { g.DrawImage(drawn, 0, 0); };
  Create();
  EXPECT_EQ(TopRow(2), Rows{"R."});
  const platform::PageArea* area = PageAreaOf(*drawn);
  ASSERT_TRUE(area);
  EXPECT_EQ(PageAreaOf(*idle)->Page(), area->Page());

  for (int frame = 0; frame <= kIdleFrames + 1; ++frame) {
    ++Config::checkCount_;
    EXPECT_EQ(TopRow(2), Rows{"R."});
    Image::UnuseExpirationImages();
  }
  EXPECT_TRUE(drawn->GetImage());
  EXPECT_FALSE(idle->GetImage());

  std::exchange(drawn, Ship("other.png", 0xFF0000FF))->Dispose();
  EXPECT_EQ(TopRow(2), Rows{"B."});
}

// The window's scale need not be whole pixels to a texel, where a page's texture coordinates
// round otherwise than a picture's own: what the window draws leaves its page, and its next
// texture is its own too.
TEST_F(PagedPicturesTest, APictureThatTheWindowDrawsKeepsATextureOfItsOwn) {
  const ImagePtr sign = Ship("sign.png", 0xFFFF0000);
  sign->Use();
  ASSERT_TRUE(PageAreaOf(*sign));
  EXPECT_EQ(Frame([&](Graphics& g) { g.DrawImage(sign, 0, 0); }).Letters(0, 0, 2, 1), Rows{"R."});
  EXPECT_FALSE(PageAreaOf(*sign));

  sign->Unuse();
  ImageRegistry::GetInstance().recentTextures.Clear();
  sign->Use();
  EXPECT_FALSE(PageAreaOf(*sign));
}

TEST_F(OffscreenTest, DeletedRecordsLeaveTheKeptMesh) {
  std::vector<MeshRecordPtr> records;
  statics_ = [&](Graphics& g) {
    for (const char letter : {'R', 'G', 'B', 'Y'}) {
      g.BeginMeshRecord();
      g.FillRect(records.size(), 0, 1, 1, ColorOfLetter(letter));
      records.push_back(g.EndMeshRecord());
    }
  };
  Create();
  EXPECT_EQ(TopRow(4), Rows{"RGBY"});
  records[1]->Delete();
  EXPECT_EQ(TopRow(4), Rows{"R.BY"});
  records[1]->Delete();
  MeshRecord::Combine(records[0], records[2])->Delete();
  EXPECT_EQ(TopRow(4), Rows{"...Y"});
  EXPECT_EQ(staticRenders_, 1);

  offscreen_->RenderStatics();
  EXPECT_FALSE(records[3]->Delete());
}

TEST_F(OffscreenTest, DensityAddsPixelsButNotSize) {
  dynamics_ = [](Graphics& g) { g.FillRect(2, 3, 10, 5, G::RED); };
  Create(2);
  EXPECT_EQ(offscreen_->GetWidth(), 128);
  EXPECT_EQ(Show().BoundsOfAllBut(G::BLACK), (BoxI{2, 3, 10, 5}));
  EXPECT_EQ(Offscreen::AdjustDensity(platform::GetGpu().MaxTextureSize() / 2, 1, 3), 2);
}

TEST_F(OffscreenTest, AShrunkLayoutDrawsFewerPixelsToTheUnitAndRedrawsTheStaticsWhenItChanges) {
  statics_ = [](Graphics& g) { g.FillRect(0, 0, 4, 4, G::BLUE); };
  dynamics_ = [this](Graphics& g) {
    offscreen_->Clear(0);
    g.FillRect(4, 0, 8, 4, G::RED);
    g.DrawString("half", 12, 8);
  };
  layout_.shrink = 0.5f;
  Create();
  EXPECT_TRUE(offscreen_->IsShrunk());
  EXPECT_EQ(offscreen_->GetWidth(), 32);  // 30 pixels for the 60 units
  EXPECT_EQ(TopRow(8), Rows{"BBRRRR.."});
  const auto& texts = offscreen_->GetImage()->textRenderTasks_;
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].X, 6);

  layout_.shrink = 0.25f;
  EXPECT_EQ(TopRow(8), Rows{"BRR....."});
  EXPECT_EQ(staticRenders_, 2);
  layout_.shrink = 1;
  EXPECT_EQ(TopRow(16), Rows{"BBBBRRRRRRRR...."});
  EXPECT_FALSE(offscreen_->IsShrunk());
}

// The pixels that the last frame's draws filled in the offscreen target, besides its clears.
int64_t DrawnIntoTarget(const std::vector<platform::TargetFill>& fills) {
  int64_t drawn = 0;
  for (const platform::TargetFill& fill : fills) {
    if (!fill.isScreen) drawn += fill.pixels - fill.cleared - fill.copied;
  }
  return drawn;
}

void OffscreenTest::ShowRankedFrames(int& frame, int settling, int checked, int64_t mostRedrawn,
                                     const std::function<void(const Snapshot&)>& check) {
  offscreen_->SetDepthsRanked(true);
  for (; frame < settling; ++frame) Show();
  for (; frame < settling + checked; ++frame) {
    platform::GetGpu().TakeFilledPixels();
    const Snapshot shown = Show();
    EXPECT_LE(DrawnIntoTarget(platform::GetGpu().TakeFilledPixels()), mostRedrawn) << frame;
    check(shown);
  }
}

// A red static cover of 8 x 4 in depth layer 2, over a blue square of 2 x 2 in the dynamic layer
// and a green strip of 4 x 1 that reaches beyond the cover. The square is left out only where
// the cover is sure to hide it, whether it comes before or after the strip that stays.
TEST_F(OffscreenTest, WhatAnOpaqueStaticPieceHidesWhollyIsNotDrawn) {
  struct Case {
    const char* name;
    Painter cover;
    int squareLayer;
    Rows shown;
    int64_t drawn;
    bool stripFirst = false;
  };
  const Painter opaque = [](Graphics& g) { g.FillRect(0, 0, 8, 4, G::RED); };
  constexpr int kHalf = 128;
  const auto withRenderMode = [](int op, int source, int destination) -> Painter {
    return [=](Graphics& g) {
      g.PushRenderMode(op, source, destination);
      g.FillRect(0, 0, 8, 4, G::RED);
      g.PopRenderMode();
    };
  };
  const Painter dimmed = withRenderMode(G::OP_REPL, kHalf, 0);
  const Painter translucent = withRenderMode(G::OP_ADD, kHalf, RenderMode::FULL - kHalf);
  const ImagePtr holed = ImageOfLetters({"RRRRRRRR", "RRR RRRR", "RRRRRRRR", "RRRRRRRR"});
  const Painter picture = [&](Graphics& g) { g.DrawImage(holed, 0, 0); };
  const Case cases[] = {
      {"opaque", opaque, 1, {"RRRRRRRRGG..", "RRRRRRRR...."}, 32 + 4},
      {"after the strip", opaque, 1, {"RRRRRRRRGG..", "RRRRRRRR...."}, 32 + 4, true},
      {"above the cover", opaque, 3, {"RRRRRRRRGG..", "RRBBRRRR...."}, 32 + 4 + 4},
      {"dimmed", dimmed, 1, {"????????GG..", "????????...."}, 32 + 4},
      {"see-through", translucent, 1, {"????????GG..", "????????...."}, 32 + 4 + 4},
      {"a clear texel over it", picture, 1, {"RRRRRRRRGG..", "RRRBRRRR...."}, 32 + 4 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    statics_ = [&](Graphics& g) {
      g.GetMeshManager().SetDepthLayer(2);
      c.cover(g);
    };
    const auto strip = [](Graphics& g) {
      g.GetMeshManager().SetDepthLayer(1);
      g.FillRect(6, 0, 4, 1, G::LIME);
    };
    dynamics_ = [&](Graphics& g) {
      offscreen_->Clear(0);
      if (c.stripFirst) strip(g);
      g.GetMeshManager().SetDepthLayer(c.squareLayer);
      g.FillRect(2, 1, 2, 2, G::BLUE);
      if (!c.stripFirst) strip(g);
    };
    Create();
    platform::GetGpu().TakeFilledPixels();
    const Snapshot shown = Show();
    EXPECT_EQ(DrawnIntoTarget(platform::GetGpu().TakeFilledPixels()), c.drawn);
    EXPECT_EQ(shown.Letters(0, 0, 12, 2), c.shown);
    offscreen_->Dispose();
  }
}

// What the search knows of a piece from earlier frames serves only while the piece stays as it
// was: a cover drawn again elsewhere no longer hides the square that it hid.
TEST_F(OffscreenTest, ACoverThatMovesNoLongerHidesWhatItHid) {
  int coverLeft = 0;
  bool moveTheCover = false;
  statics_ = [&](Graphics& g) {
    g.GetMeshManager().SetDepthLayer(2);
    g.FillRect(coverLeft, 0, 8, 4, G::RED);
  };
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    if (std::exchange(moveTheCover, false)) offscreen_->RenderStatics();
    g.GetMeshManager().SetDepthLayer(1);
    g.FillRect(2, 1, 2, 2, G::BLUE);
  };
  Create();
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(Show().Letters(0, 1, 12, 1), Rows{"RRRRRRRR...."}) << frame;
  }
  coverLeft = 4;
  moveTheCover = true;
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(Show().Letters(0, 1, 12, 1), Rows{"..BBRRRRRRRR"}) << frame;
  }
}

// What the search knows of a sprite serves only while the sprite's own bytes stay as they were: a
// square that moves out from under a cover is drawn there, and hidden again once it goes back.
TEST_F(OffscreenTest, ASpriteThatMovesOutFromUnderACoverIsDrawnWhereItGoes) {
  struct Step {
    int squareLeft;
    const char* shown;
  };
  const Step steps[] = {
      {2, "RRRRRRRR...."}, {9, "RRRRRRRR.BB."}, {9, "RRRRRRRR.BB."},
      {2, "RRRRRRRR...."}, {7, "RRRRRRRRB..."}, {2, "RRRRRRRR...."},
  };
  int squareLeft = 0;
  statics_ = [](Graphics& g) {
    g.GetMeshManager().SetDepthLayer(2);
    g.FillRect(0, 0, 8, 4, G::RED);
  };
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(1);
    g.FillRect(squareLeft, 1, 2, 2, G::BLUE);
  };
  Create();
  for (size_t nth = 0; nth < std::size(steps); ++nth) {
    squareLeft = steps[nth].squareLeft;
    EXPECT_EQ(Show().Letters(0, 1, 12, 1), Rows{steps[nth].shown}) << nth;
  }
}

// At half a pixel to the unit, two covers side by side meet in the middle of a column of pixels,
// which the rasteriser gives to one of them: a square across it is still hidden.
TEST_F(OffscreenTest, CoversThatMeetInsideAPixelHideWhatLiesAcrossTheirEdge) {
  statics_ = [](Graphics& g) {
    g.GetMeshManager().SetDepthLayer(2);
    g.FillRect(0, 0, 3, 8, G::RED);
    g.FillRect(3, 0, 5, 8, G::RED);
  };
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(1);
    g.FillRect(1, 2, 4, 2, G::BLUE);
  };
  layout_.shrink = 0.5f;
  Create();
  platform::GetGpu().TakeFilledPixels();
  const Snapshot shown = Show();
  EXPECT_EQ(DrawnIntoTarget(platform::GetGpu().TakeFilledPixels()), 6 + 10);
  EXPECT_EQ(shown.Letters(0, 0, 5, 4), (Rows(4, "RRRR.")));
}

// Sprites drawn anew each frame come and go in a layer that a static rectangle shares, farther
// than it: the rectangle keeps its rank in the layer, so only the sprites are drawn again.
TEST_F(OffscreenTest, SpritesThatComeAndGoBehindAStaticPieceOfTheirLayerLeaveItAsItWas) {
  constexpr int kFrames = 6;
  constexpr int kFramesToSettle = 2;   // both counts of sprites, the first drawn whole
  constexpr int64_t kMostRedrawn = 2;  // the sprite that comes or goes, and the one beside it
  int frame = 0;
  statics_ = [](Graphics& g) {
    g.GetMeshManager().SetDepthLayer(1);
    g.FillRect(0, 10, 60, 40, G::RED);
  };
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(1);
    g.GetMeshManager().SetDepth(0, /*back=*/true);
    const int sprites = 1 + frame % 2;
    for (int sprite = 0; sprite < sprites; ++sprite) g.FillRect(2 * sprite, 0, 1, 1, G::LIME);
  };
  Create();
  ShowRankedFrames(frame, kFramesToSettle, kFrames, kMostRedrawn, [&](const Snapshot& shown) {
    EXPECT_EQ(shown.Letters(0, 0, 3, 1), Rows{frame % 2 ? "G.G" : "G.."});
    EXPECT_EQ(shown.Letters(0, 10, 3, 1), Rows{"RRR"});
  });
}

// Sprites drawn anew each frame in a layer that has nothing else, as a row of shutters: one that
// comes and goes among them leaves the later ones, nearer in depth, where they were, so that only
// it is drawn again.
TEST_F(OffscreenTest, ASpriteThatComesAndGoesAmongTheOnlySpritesOfALayerLeavesTheOthersAsTheyWere) {
  constexpr int kSprites = 6;
  constexpr int kComingAndGoing = 1;
  constexpr int kFrames = 6;
  constexpr int kFramesToSettle = 2;   // both counts of sprites, the first drawn whole
  constexpr int64_t kMostRedrawn = 2;  // the sprite that comes or goes, and the one beside it
  int frame = 0;
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(1);
    for (int sprite = 0; sprite < kSprites; ++sprite) {
      if (sprite == kComingAndGoing && frame % 2 == 0) continue;
      g.FillRect(2 * sprite, 0, 1, 1, G::LIME);
    }
  };
  Create();
  ShowRankedFrames(frame, kFramesToSettle, kFrames, kMostRedrawn, [&](const Snapshot& shown) {
    EXPECT_EQ(shown.Letters(0, 0, 4, 1), Rows{frame % 2 ? "G.G." : "G..."});
  });
}

// Sprites of two pictures that overlap in one layer come, go and move from frame to frame, or
// stay as they were for a few frames, whose ranking is then kept: the depths that keep their
// places from the last frame still cover one another in the order drawn.
TEST_F(OffscreenTest, SpritesThatKeepTheirPlacesInDepthStillCoverOneAnotherInTheirOrder) {
  struct Sprite {
    char letter;
    int x;
  };
  constexpr int kWidth = 3;
  constexpr int kRow = 10;
  const std::vector<Sprite> again = {{'B', 1}, {'R', 0}, {'R', 2}, {'B', 3}};
  const std::vector<std::vector<Sprite>> frames = {
      {{'R', 0}, {'B', 1}, {'R', 2}, {'B', 3}},
      again,
      again,
      again,
      {{'R', 0}, {'R', 2}, {'B', 3}},
      {{'B', 0}, {'R', 0}, {'R', 2}, {'B', 3}},
      {{'B', 0}, {'R', 0}, {'B', 1}, {'R', 2}, {'B', 3}, {'R', 4}},
      {{'R', 0}, {'B', 1}, {'B', 3}, {'R', 4}, {'B', 5}},
      {{'B', 1}, {'R', 0}, {'B', 3}, {'R', 2}, {'B', 5}, {'R', 4}},
      {{'R', 0}, {'B', 1}, {'R', 2}, {'B', 3}},
      again,
      again,
  };
  const std::map<char, ImagePtr> pictures = {{'R', ImageOfLetters({"RRR"})},
                                             {'B', ImageOfLetters({"BBB"})}};
  size_t frame = 0;
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(1);
    for (const Sprite& sprite : frames[frame]) g.DrawImage(pictures.at(sprite.letter), sprite.x, 0);
  };
  Create();
  offscreen_->SetDepthsRanked(true);
  for (; frame < frames.size(); ++frame) {
    std::string painted(kRow, '.');
    for (const Sprite& sprite : frames[frame]) {
      std::fill_n(painted.begin() + sprite.x, kWidth, sprite.letter);
    }
    EXPECT_EQ(Show().Letters(0, 0, kRow, 1), Rows{painted}) << frame;
  }
}

// An early depth layer changes each frame under a large rectangle of a later layer, which keeps
// its place in depth and so its draw, and is not drawn again.
class LaterLayerTest : public OffscreenTest {
 protected:
  static constexpr int kFrames = 8;
  static constexpr int kFramesToSettle = 2;  // the first draws the target whole, and clears it

  // What each frame draws into the target once the early layer has changed, with `early`
  // drawing that layer in the frame given, and the later layer at this depth layer.
  std::vector<int64_t> DrawnEachFrame(const std::function<void(Graphics&, int)>& early,
                                      int laterLayer = 2) {
    int frame = 0;
    dynamics_ = [&](Graphics& g) {
      offscreen_->Clear(0);
      g.GetMeshManager().SetDepthLayer(1);
      early(g, frame);
      g.GetMeshManager().SetDepthLayer(laterLayer);
      g.FillRect(0, 10, 60, 40, G::RED);
    };
    Create();
    offscreen_->SetDepthsRanked(true);
    for (int settling = 0; settling < kFramesToSettle; ++settling) Show();
    std::vector<int64_t> drawn;
    for (frame = 1; frame <= kFrames; ++frame) {
      platform::GetGpu().TakeFilledPixels();
      const Snapshot shown = Show();
      drawn.push_back(DrawnIntoTarget(platform::GetGpu().TakeFilledPixels()));
      EXPECT_EQ(shown.Letters(0, 0, 3, 1), Rows{"BB."});
      EXPECT_EQ(shown.Letters(0, 10, 3, 1), Rows{"RRR"});
    }
    return drawn;
  }
};

// A sprite alone in its layer that drifts in depth keeps its rank there: nothing is drawn again.
TEST_F(LaterLayerTest, ASpriteThatDriftsAloneInItsLayerIsNotDrawnAgain) {
  constexpr int kDriftPerFrame = 1000;
  const auto drifting = [](Graphics& g, int frame) {
    g.GetMeshManager().SetDepth(-kDriftPerFrame * frame);
    g.FillRect(0, 0, 2, 2, G::BLUE);
  };
  EXPECT_EQ(DrawnEachFrame(drifting), std::vector<int64_t>(kFrames, 0));
}

// Two sprites closer in depth than a rank step are drawn at their own depths, which drift: they
// are drawn again, and the later layer keeps its move in depth while that still sets it nearer.
TEST_F(LaterLayerTest, ALayerThatDriftsAtItsOwnDepthsIsAllThatIsDrawn) {
  constexpr int kDriftPerFrame = 1000;
  constexpr int kCloserThanAStep = 50;
  constexpr int64_t kBothSprites = 2 * 2 + 1;
  const auto drifting = [](Graphics& g, int frame) {
    g.GetMeshManager().SetDepth(-kDriftPerFrame * frame);
    g.FillRect(0, 0, 2, 2, G::BLUE);
    g.GetMeshManager().SetDepth(-kDriftPerFrame * frame + kCloserThanAStep);
    g.FillRect(10, 0, 1, 1, G::LIME);
  };
  EXPECT_EQ(DrawnEachFrame(drifting), std::vector<int64_t>(kFrames, kBothSprites));
}

// A sprite more in the early layer moves every later primitive a step nearer, but within a layer
// only the order of the depths counts: only the new sprite is drawn, and the pixel of the one
// before, which the target, not cleared in the same pass, may have kept changed.
TEST_F(LaterLayerTest, ASpriteMoreInAnEarlierLayerIsAllThatIsDrawn) {
  constexpr int64_t kNewAndLastSprite = 2;
  const auto growing = [](Graphics& g, int frame) {
    g.FillRect(0, 0, 2, 2, G::BLUE);
    for (int sprite = 0; sprite < frame; ++sprite) g.FillRect(4 + sprite, 0, 1, 1, G::LIME);
  };
  const std::vector<int64_t> drawn = DrawnEachFrame(growing);
  EXPECT_LE(std::ranges::max(drawn), kNewAndLastSprite);
}

// Many sprites more come at once in the early layer, whose room grows: the later layer keeps
// the step to spare that it took, and so its place, and its rectangle is not drawn again.
TEST_F(LaterLayerTest, AnEarlierLayerThatGrowsALittleLeavesTheLaterOneWhereItWas) {
  constexpr int kFirstSprites = 10;
  constexpr int kMoreSprites = 40;
  constexpr int kFrameOfGrowth = 4;
  constexpr int kSpritesToARow = 50;
  constexpr int64_t kLaterRectangle = 60 * 40;
  const auto growing = [](Graphics& g, int frame) {
    g.FillRect(0, 0, 2, 2, G::BLUE);
    const int sprites = frame < kFrameOfGrowth ? kFirstSprites : kMoreSprites;
    for (int sprite = 0; sprite < sprites; ++sprite) {
      g.FillRect(4 + sprite % kSpritesToARow, 3 + sprite / kSpritesToARow, 1, 1, G::LIME);
    }
  };
  const std::vector<int64_t> drawn = DrawnEachFrame(growing);
  EXPECT_LT(std::ranges::max(drawn), kLaterRectangle);
}

// A layer that goes and comes back between the early layer and the later one, and spans more
// depth than a later layer may keep to spare: the later layer keeps its place while the layer in
// between is gone, and is not drawn again when it comes back.
TEST_F(LaterLayerTest, ALayerThatComesAndGoesBeforeALaterOneLeavesItWhereItWas) {
  constexpr int kBetween = 2;
  constexpr int kLater = 3;
  constexpr int kWideSpan = 4 * static_cast<int>(LayerMeshRenderer::kMostKeptSlack);
  constexpr int kCloserThanAStep = 50;  // so that the layer is drawn at its own depths
  constexpr int64_t kMostComing = 2 * 2 + 2 * 1 + 1;  // what comes, and the pixel beside it
  const auto comingAndGoing = [](Graphics& g, int frame) {
    g.FillRect(0, 0, 2, 2, G::BLUE);
    if (frame % 2 == 1) return;
    g.GetMeshManager().SetDepthLayer(kBetween);
    g.GetMeshManager().SetDepth(0);
    g.FillRect(20, 0, 2, 2, G::LIME);
    g.GetMeshManager().SetDepth(kCloserThanAStep);
    g.FillRect(24, 0, 1, 1, G::LIME);
    g.GetMeshManager().SetDepth(kWideSpan);
    g.FillRect(26, 0, 1, 1, G::LIME);
  };
  const std::vector<int64_t> drawn = DrawnEachFrame(comingAndGoing, kLater);
  EXPECT_LE(std::ranges::max(drawn), kMostComing);
}

// Shutters come down one by one, each among the others of a layer that has nothing else, as
// shops close: the room that the first ones made keeps places to spare among them, so that each
// new one moves at most the one beside it.
TEST_F(OffscreenTest, NewSpritesAmongTheOthersOfALayerFindPlacesFree) {
  constexpr int kFirstSprites = 12;
  constexpr int kComing[] = {5, 1, 9};  // after which of the first; fewer than there are to spare
  constexpr int64_t kMostRedrawn = 3;   // the new one, one beside it, and a pixel kept changed
  std::vector<int> columns;
  for (int sprite = 0; sprite < kFirstSprites; ++sprite) columns.push_back(2 * sprite);
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(1);
    for (const int x : columns) g.FillRect(x, 0, 1, 1, G::LIME);
  };
  Create();
  offscreen_->SetDepthsRanked(true);
  constexpr int kFramesToSettle = 2;  // the first draws the target whole
  for (int settling = 0; settling < kFramesToSettle; ++settling) Show();
  for (const int after : kComing) {
    const int column = 2 * after + 1;
    columns.insert(std::ranges::upper_bound(columns, column), column);
    platform::GetGpu().TakeFilledPixels();
    const Snapshot shown = Show();
    EXPECT_LE(DrawnIntoTarget(platform::GetGpu().TakeFilledPixels()), kMostRedrawn) << after;
    EXPECT_EQ(shown.Letters(column - 1, 0, 3, 1), Rows{"GGG"}) << after;
  }
}

TEST_F(OffscreenTest, TheTallyOfLayersCountsThePixelsOfEachDepthLayer) {
  statics_ = [](Graphics& g) {
    g.GetMeshManager().SetDepthLayer(2);
    g.FillRect(0, 0, 8, 4, G::RED);
  };
  dynamics_ = [&](Graphics& g) {
    offscreen_->Clear(0);
    g.GetMeshManager().SetDepthLayer(3);
    g.FillRect(6, 0, 4, 1, G::LIME);
  };
  Create();
  platform::GetGpu().TakeFilledPixels();
  LayerFillTally::Start();
  Show();
  // The GPU's count, by the labels that the tally gave the draws, names the same layers.
  const std::vector<LayerFillTally::Share> filled =
      LayerFillTally::SharesOf(platform::GetGpu().TakeFilledPixels());
  const std::vector<LayerFillTally::Share> shares = LayerFillTally::Stop();
  for (const std::vector<LayerFillTally::Share>& counted : {shares, filled}) {
    ASSERT_EQ(counted.size(), 2u);
    EXPECT_EQ(counted[0].layer, 2);
    EXPECT_EQ(counted[0].pixels, 32);
    EXPECT_EQ(counted[1].layer, 3);
    EXPECT_EQ(counted[1].pixels, 4);
    EXPECT_FALSE(counted[0].onScreen);
  }
}

TEST_F(OffscreenTest, BlurSpreadsAnEdgeAndThenStandsStill) {
  dynamics_ = [](Graphics& g) {
    g.FillRect(0, 0, 64, 64, G::BLACK);
    g.FillRect(32, 0, 32, 64, G::WHITE);
  };
  Create();
  offscreen_->SetBlurEffectEnabled(true);
  // At a quarter of the size the taps weigh 1:2:1, which leaves 1/4 and 3/4 beside the edge.
  // Scaled back, that is a straight ramp of 1/16 a pixel, twice as steep across the edge itself.
  const std::pair<int, double> ramp[] = {{25, 0},        {28, 5.0 / 32},  {31, 7.0 / 16},
                                         {32, 9.0 / 16}, {35, 27.0 / 32}, {38, 1}};
  for (int frame = 0; frame < 3; ++frame) {
    const Snapshot shot = Show();
    for (const auto& [x, light] : ramp) {
      EXPECT_TRUE(shot.Has(x, 30, 0x010101 * RoundHalfEven(light * 255)));
    }
    dynamics_ = nullptr;
  }
}

TEST_F(OffscreenTest, AFailingOrSelfDisposingRenderEndsOnlyThatFrame) {
  dynamics_ = [](Graphics&) { throw InvalidOperationException("broken"); };
  Create();
  Show();
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
  EXPECT_FALSE(Offscreen::IsRendering());

  dynamics_ = [this](Graphics& g) {
    offscreen_->Dispose();
    g.FillRect(0, 0, 1, 1, G::RED);
  };
  EXPECT_EQ(TopRow(1), Rows{"R"});
  EXPECT_EQ(TopRow(1), Rows{"."});
  EXPECT_EQ(offscreen_->GetImage(), nullptr);
}

TEST_F(OffscreenTest, AOneShotRenderReachesTheImageUpright) {
  const ImagePtr image = Image::CreateImage(3, 2, Image::Format::ARGB32);
  Offscreen::Render(image, [](Graphics& g, Offscreen&) {
    g.FillRect(0, 0, 2, 1, G::RED);
    return true;
  });
  EXPECT_EQ(image->GetARGBPixel(1, 0), G::RED);
  EXPECT_EQ(image->GetARGBPixel(1, 1), 0);
}

TEST_F(OffscreenTest, AnImagesOwnContextPaintsOverItsPixels) {
  const ImagePtr image = ImageOfLetters({"RRR", "GGG"});
  const std::shared_ptr<Graphics> into = image->GetGraphics();
  into->BeginPaint();
  into->FillRect(1, 0, 1, 1, Graphics::BLUE);
  into->SetClipEnable(true);
  into->DrawImage(ImageOfLetters({"Y"}), 2, 1);
  into->EndPaint();

  const Snapshot shot = Frame([&](Graphics& g) { g.DrawImage(image, 0, 0); });
  EXPECT_EQ(shot.Letters(0, 0, 3, 2), (std::vector<std::string>{"RBR", "GGY"}));
}

}  // namespace
}  // namespace fw::test
