/*
 * Checks the game's drawing helpers by drawing on a small screen and comparing pixels as letters,
 * or the bounds of what was drawn. The fixture creates a bare AppData and gives it a common
 * resource set whose images have known colours; each test then defines the sprites it needs in
 * that set before drawing. The tests for layout, image options and motion tables need no screen.
 * The last test adds a character of the entity framework with a resource set of its own.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/world.h"
#include "framework/entities/kinds/components.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/core/lib_drawing.h"
#include "game/core/res.h"
#include "res/com.h"
#include "res/effect.h"
#include "tests/support/media_files.h"
#include "tests/support/screen_fixture.h"

namespace game {
namespace {

using fw::test::ImageOfLetters;
using fw::test::Snapshot;
using ::test::SpriteKey;
using Rows = std::vector<std::string>;
using namespace ResourceManagerExtension;

// The common set has two images: a strip in which column n has colour n of the letters below, and
// a white block.
class GameDrawingTest : public fw::test::ScreenTest {
 protected:
  static constexpr int kStrip = 0;
  static constexpr int kBlock = 1;
  static constexpr int kSeb = 0;

  // AppData has to exist before App() is used. The resource set is ready by then, because members
  // with an initializer are set up before the constructor body runs.
  GameDrawingTest() : ScreenTest(128, 128) {
    AppData::CreateBare().InitSystemSaveData();
    App().SetSysInt(SYSSAVEI::CURRENCY, 0);
    App().resCom_ = com_;
    com_->img = {ImageOfLetters({"RGBYMCRGBYWMCRYB"}),
                 ImageOfLetters(Rows(32, std::string(32, 'W')))};
    com_->seb = Array<SebPtr>(RESCOM_SEB::MAX_ID);
  }
  // The instance is global, so it is removed here to keep one test's settings out of the next.
  ~GameDrawingTest() override { AppData::DestroyInstance(); }

  // The set owns the sprite, and the returned reference lasts until the same id is defined again.
  // The id must be below MAX_ID, the size given to the table above.
  const Seb& Define(int id, int frames, const ::test::SpriteLayers& layers) {
    com_->seb[id] = std::make_shared<Seb>(::test::SebFile(frames, layers));
    com_->seb[id]->Resource = com_.get();
    return *com_->seb[id];
  }

  // Frame n is column n of the strip.
  void DefineGlyphs(int id, int y = 0) {
    std::vector<SpriteKey> keys;
    for (int frame = 0; frame < 16; ++frame)
      keys.push_back({.frame = frame, .y = y, .u = frame, .w = 1, .h = 1});
    Define(id, 16, {keys});
  }

  // Black counts as background, so sprites measured this way need another colour.
  BoxI BoundsOf(const Painter& paint) { return Frame(paint).BoundsOfAllBut(Graphics::BLACK); }

  std::shared_ptr<ResourceManager> com_ = std::make_shared<ResourceManager>();
};

TEST_F(GameDrawingTest, TypedIdsFindTheirOwnSet) {
  DefineGlyphs(RESCOM_SEB::NUM5);
  EXPECT_EQ(Res::GetSeb(RESCOM_SEB::NUM5), com_->seb[RESCOM_SEB::NUM5]);
  // The common set does have an image 0, so null shows that the lookup did not end up there.
  EXPECT_EQ(Res::GetImage(RESEFFECT_IMG::Id{}), nullptr);
}

TEST_F(GameDrawingTest, NumbersAreAnchoredAndBlanksKeepTheirCell) {
  DefineGlyphs(kSeb);
  const Snapshot shot = Frame([](Graphics& g) {
    // Four cells of 1 with gaps of 1 are 7 wide, so text ending at 8 starts at 1. The blank keeps
    // column 1, which puts the digits at 3 and 5 and the colon at 7.
    EXPECT_EQ(AppData::DrawNumImage(g, kSeb, " ", 12, ":", 8, 0, 1, Graphics::ANCHOR_RIGHT), 7);
    AppData::DrawNumImage(g, kSeb, "3/5,0", 0, 1, 1);
  });
  // In the second row the slash stands at 3 instead of 2, one pixel off the even spacing of its
  // neighbours.
  EXPECT_EQ(shot.Letters(0, 0, 9, 2), (Rows{"...G.B.W.", "Y..WC.Y.R"}));
}

TEST_F(GameDrawingTest, MoneyGroupsItsDigitsAndPicturesItsLastZeros) {
  DefineGlyphs(RESCOM_SEB::NUM5);
  // Lies one row lower, so whatever is drawn from the second set shows up in the second string.
  DefineGlyphs(RESCOM_SEB::NUM5_OPT, 1);
  const auto drawn = [&](int amount) {
    return Frame([&](Graphics& g) { AppData::DrawMoney(g, 0, 0, amount); }).Letters(0, 0, 26, 2);
  };
  // The digits 1 and 2 stand at 9 and 17 with the separator at 15, and the last two zeros are a
  // single picture at 23. For 5000000 one picture replaces all six zeros.
  EXPECT_EQ(drawn(1200), (Rows{"M........G.....W.B........", ".......................R.."}));
  EXPECT_EQ(drawn(5000000), (Rows{"M........C................", "...............M.........."}));
  App().SetSysInt(SYSSAVEI::CURRENCY, 1);
  // The other currency changes the sign in column 0. The window of 26 columns ends after the 3.
  EXPECT_EQ(drawn(12345), (Rows{"C........G.......B.......Y", ".........................."}));
}

TEST_F(GameDrawingTest, AFrameIsAnchoredOnlyWhileUnscaled) {
  Define(kSeb, 2, {{{.texId = -1, .x = 2, .y = 4, .w = 20, .h = 30}}});
  const auto drawn = [&](int image, int scale, int flip) {
    return BoundsOf([&](Graphics& g) {
      DrawSebImg(*com_, g, 100, 100, kSeb, 2, image, kAllLayers, scale,
                 Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, flip);
    });
  };
  // Centred, the left edge is 100 - 20 / 2 + 2 = 92. Scaled to half the anchor is ignored and the
  // layer's offset is halved: 100 + 1 and 100 + 2.
  EXPECT_EQ(drawn(kBlock, 100, FLIP_MODE::NONE), (BoxI{92, 78, 20, 30}));
  EXPECT_EQ(drawn(kBlock, 50, FLIP_MODE::NONE), (BoxI{101, 102, 10, 15}));
  EXPECT_EQ(drawn(kBlock, 50, FLIP_MODE::HORIZONTAL), (BoxI{101, 102, 10, 15}));
  // The layer names no image of its own, so with kOwnImage nothing can be drawn.
  EXPECT_EQ(drawn(kOwnImage, 100, FLIP_MODE::NONE), BoxI{});
  Frame([&](Graphics& g) {
    EXPECT_THROW(DrawSebImg(*com_, g, 0, 0, kSeb, -1, kBlock), IndexOutOfRangeException);
  });
}

// The strip's first four columns are RGBY.
TEST_F(GameDrawingTest, MirroringTheWholeTurnsBackALayerStoredMirrored) {
  constexpr int kStoredMirrored = 1;
  Define(kSeb, 1, {{{.texId = kStrip, .w = 4, .h = 1, .mirror = kStoredMirrored}}});
  const auto drawn = [&](int flip, int scale) {
    return Frame([&](Graphics& g) {
             DrawSebImg(*com_, g, 0, 0, kSeb, 0, kOwnImage, kAllLayers, scale,
                        Graphics::ANCHOR_DEFAULT, flip);
           })
        .Letters(0, 0, 4, 1);
  };
  EXPECT_EQ(drawn(FLIP_MODE::NONE, 100), (Rows{"YBGR"}));
  EXPECT_EQ(drawn(FLIP_MODE::HORIZONTAL, 100), (Rows{"RGBY"}));
  EXPECT_EQ(drawn(FLIP_MODE::NONE, 200).front().substr(0, 4), "YYBB");
}

TEST_F(GameDrawingTest, FramesAreScaledAboutTheirPointAndCropped) {
  const Seb& seb = Define(kSeb, 1, {{{.texId = kBlock, .x = 2, .y = 4, .w = 20, .h = 10}}});
  // The offset grows with the sprite: 30 + 2 * 2 = 34 and 40 + 4 * 2 = 48.
  EXPECT_EQ(
      BoundsOf([&](Graphics& g) { AppData::DrawScaledSprites(g, 30, 40, seb, com_->img, 0, 200); }),
      (BoxI{34, 48, 40, 20}));
  const auto bar = [&](int thousandths) {
    return BoundsOf([&](Graphics& g) {
             AppData::DrawSeb(&g, 0, 0, seb, com_->img, 0, thousandths, 1000);
           })
        .width;
  };
  EXPECT_EQ(bar(0), 0);
  // A thousandth of 20 pixels is less than one, but anything above zero must stay visible. Values
  // beyond the whole stop at the full 20.
  EXPECT_EQ(bar(1), 1);
  EXPECT_EQ(bar(5000), 20);
}

TEST_F(GameDrawingTest, SpritesWithoutASizeDrawNothing) {
  // Width and height are left out. A tile of no size cannot advance across the 50 by 50 area, so
  // the repeating calls must return instead of stepping through it.
  const Seb& empty = Define(kSeb, 1, {{{.texId = kBlock}}});
  EXPECT_EQ(BoundsOf([&](Graphics& g) {
              AppData::DrawSebRepeat(g, 0, 0, empty, 0, 50, 50);
              AppData::DrawSebRepeat(g, *com_, 0, 0, kSeb, 0, 50, 50);
              DrawScaledSeb(*com_, g, 0, 0, kSeb, 150);
            }),
            BoxI{});
}

TEST_F(GameDrawingTest, BarsBoxesAndGaugesFillTheirWidth) {
  // The frames are the left end, a middle two pixels wide and the right end, in the colours R, GB
  // and Y.
  Define(kSeb, 3,
         {{{.w = 1, .h = 1},
           {.frame = 1, .u = 1, .w = 2, .h = 1},
           {.frame = 2, .u = 3, .w = 1, .h = 1}}});
  const Snapshot shot = Frame([&](Graphics& g) {
    // Between the ends 5 pixels remain, so the middle is drawn twice whole and once cut to its
    // first column.
    Lib::DrawWide(g, *com_, kSeb, 0, 0, 7);
    // Narrower than its two ends, the bar still draws both and so takes columns 5 and 6.
    Lib::DrawWide(g, *com_, kSeb, 7, 1, 1, Graphics::ANCHOR_RIGHT);
    // One percent of 7 pixels still shows one pixel, and 150 percent in the next call stops at the
    // full 6.
    Lib::DrawGauge(g, 0, 2, 7, 1, 1, Graphics::WHITE);
    Lib::DrawGauge(g, 0, 3, 6, 1, 150, Graphics::WHITE);
    // The inner colour has no opacity, so the middle of the box keeps the background.
    Lib::FillBox(g, 0, 4, 3, 3, Array<int>{Graphics::RED, 0x00FFFFFF});
    Lib::FillBox2(g, 4, 4, 3, 3, Graphics::RED, Graphics::BLUE);
  });
  EXPECT_EQ(shot.Letters(0, 0, 7, 7),
            (Rows{"RGBGBGY", ".....RY", "W......", "WWWWWW.", "RRR.RRR", "R.R.RBR", "RRR.RRR"}));
}

TEST_F(GameDrawingTest, AGradationRepeatsItsLastBand) {
  const Snapshot shot = Frame([](Graphics& g) {
    Lib::FillGradationRectV(g, 0, 0, 4, 10, Rgb(0, 0, 0), Rgb(100, 0, 0), 2);
  });
  // Bands are 2 rows high and 20 apart, so the fifth, rows 8 and 9, would be 80 but repeats the 60
  // of the fourth.
  for (const auto& [row, red] : {std::pair{1, 0}, {2, 20}, {7, 60}, {9, 60}})
    EXPECT_TRUE(shot.Has(0, row, Rgb(red, 0, 0)));
}

TEST(GameLayout, AnchorsAndClips) {
  const auto anchored = [](int anchor) {
    return Lib::GetAnchorPos(20, 10, 0, 0, 240, 280, anchor);
  };
  EXPECT_EQ(anchored(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM), (Vec2i{110, 270}));
  // The left edge already settles x, so centring applies to y: (280 - 10) / 2 = 135.
  EXPECT_EQ(anchored(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_LEFT), (Vec2i{0, 135}));
  EXPECT_EQ(anchored(Graphics::ANCHOR_MIDDLE), (Vec2i{0, 0}));
  EXPECT_EQ(Lib::ClipArea(0, 0, 100, 100, 90, -5, 20, 20), (BoxI{90, 0, 10, 15}));
  // An area that starts exactly at the right edge shares no pixel, which gives no box rather than
  // one of width zero.
  EXPECT_EQ(Lib::ClipArea(0, 0, 100, 100, 100, 0, 10, 10), std::nullopt);

  const Vec2i centre = AppData::GetCellCenter(2, 5);
  EXPECT_EQ(AppData::GetCellLocation(centre.x, centre.y), (Vec2i{2, 5}));
}

TEST(ImageAnimations, ComeFromTheFirstOptionThatBeginsWithA) {
  ResourceManager set;
  set.img = Array<ImagePtr>(3);
  // The options follow the file name after commas. The second entry shows that a file name
  // beginning with a is not taken for an option, and an absent entry must not stop the loading.
  set.list_[ResourceManager::RES_IMAGE] = {"a.png,b5,A1,a2", "a2.png", nullptr};
  const Array<ImageAnimation> animations = LoadImageAnimationInfos(set);
  EXPECT_EQ(animations[0].kind, ImageAnimation::POP_OUT);
  EXPECT_EQ(animations[1].kind, ImageAnimation::NONE);
  EXPECT_EQ(animations[2].kind, ImageAnimation::NONE);
}

TEST(Motions, EachBodySetFacesRightThenLeftAndRunsAtItsSpeed) {
  EXPECT_EQ(AppData::GetRotateBody(AppData::BODYSET_DIE * 2, 1), 5);
  EXPECT_EQ(AppData::GetEnemyRotateBody(8, 0), 8);  // the knight walks on a set of its own
  EXPECT_EQ(AppData::GetCharaMotionLength(4), 8 * 2);
  EXPECT_EQ(AppData::GetEnemyMotionLength(2), 6 * 6);
  EXPECT_EQ(AppData::GetEnemyMotionFrame(4, 5), 20);  // the second frame of the attack
  // Body 8 exists for enemies but not for characters, and a direction other than 0 or 1 is
  // refused.
  EXPECT_THROW(AppData::GetRotateBody(8, 0), IndexOutOfRangeException);
  EXPECT_THROW(AppData::GetEnemyRotateBody(0, 2), IndexOutOfRangeException);
}

TEST_F(GameDrawingTest, AFrameworkCharacterIsDrawnFacingItsDirectionWithItsImages) {
  constexpr int kBaseSeb = 4;
  constexpr int kFacingLeft = 1;
  auto people = std::make_shared<ResourceManager>();
  App().resChara_ = people;
  people->img = {ImageOfLetters({"R"}), ImageOfLetters({"G"}), ImageOfLetters({"B"})};
  people->seb = Array<SebPtr>(kBaseSeb + 2);
  // Each of three layers shows one pixel, a column apart; the shadow layer is the first.
  const std::vector<std::vector<SpriteKey>> layers = {
      {{.x = 0, .w = 1, .h = 1}}, {{.x = 1, .w = 1, .h = 1}}, {{.x = 2, .w = 1, .h = 1}}};
  // Just the sprite for facing left is defined, so a wrong direction would find no sprite.
  people->seb[kBaseSeb + kFacingLeft] = std::make_shared<Seb>(::test::SebFile(1, layers));
  people->seb[kBaseSeb + kFacingLeft]->Resource = people.get();

  // The world is global, so anything left in it is cleared before the test and again after it.
  ecs::World::DestroyWorld();
  const ecs::EntityPtr hero = ecs::World::world().CreateEntity(ecs::EntityType::Base);
  // The list gives an image to each layer: 2 is B for the first, -1 hides the second, and 0 is R
  // for the third.
  hero->AddDirection(kFacingLeft, false)
      .AddHuman(3, 0, 1, 0, 0, 0, 0, 0, nullptr, 0, 0, 0)
      .AddImage(ecs::IntArray{2, -1, 0}, std::nullopt);
  const Snapshot shot = Frame([&](Graphics& g) {
    // This form takes the direction from the entity, the next one as an argument. At double size
    // the third layer's offset of 2 becomes 4, so its pixels start at column 5.
    AppData::DrawScaledHuman(g, 1, 1, kBaseSeb, 0, *hero, 100);
    AppData::DrawScaledHuman(g, 1, 3, kBaseSeb, kFacingLeft, 0, *hero, 200);
  });
  EXPECT_EQ(shot.Letters(0, 0, 8, 5),
            (Rows{"........", ".B.R....", "........", ".BB..RR.", ".BB..RR."}));
  ecs::World::DestroyWorld();
}

}  // namespace
}  // namespace game
