// Sprites, text and balloons, drawn through OpenGL ES and read back.
#include "framework/base/log.h"
#include "framework/media/balloon.h"
#include "framework/media/render_contents.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_contents.h"
#include "tests/framework/media/media_test.h"
#include "tests/support/screen_fixture.h"

namespace fw {
namespace {

using Rows = std::vector<std::string>;
using test::Snapshot;
using ::test::SpriteKey;
using ::test::SpriteLayers;

constexpr int kBackground = Graphics::BLACK;

// The set holds one image of nine pixels, each a letter for its colour, so a picture can be
// checked as rows of text and every letter tells which pixel was sampled. A dot stands for the
// untouched background.
class DrawingTest : public MediaFixture<test::ScreenTest> {
 protected:
  DrawingTest() { set_.img = {test::ImageOfLetters({"RGB", "YMC", "WRG"})}; }

  // Adds an animation over the one image to the set.
  Seb& AddSeb(int frames, const SpriteLayers& layers) {
    const int index = set_.seb.Length();
    // The array holds pointers, so growing it leaves earlier animations where they are and the
    // references already returned stay valid.
    set_.seb.Resize(index + 1);
    set_.seb[index] = std::make_shared<Seb>(::test::SebFile(frames, layers));
    // The animation finds its images through this link back to the set.
    set_.seb[index]->Resource = &set_;
    return *set_.seb[index];
  }

  // The pixel of the image at that place, counting row by row.
  static SpriteKey Dot(int place, int x = 0, int y = 0, int frame = 0) {
    // Place 4, for example, is u = 1 and v = 1, the M in the middle.
    return {.frame = frame, .x = x, .y = y, .u = place % 3, .v = place / 3, .w = 1, .h = 1};
  }

  // Both ways of drawing must give these rows at the top-left corner.
  void ExpectPicture(const Rows& rows, const Painter& paint) {
    // The first row sets the width for all, so rows must be equally long. Trailing dots widen the
    // area that is read back and so prove that nothing was drawn there.
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    EXPECT_EQ(Frame(paint).Letters(0, 0, width, height), rows);
    EXPECT_EQ(BatchedFrame(paint).Letters(0, 0, width, height), rows);
  }

  ResourceManager set_;
};

TEST_F(DrawingTest, LayersStackAndMirror) {
  const Seb& seb = AddSeb(
      1, {{{.w = 2, .h = 2}},
          {{.texId = Sprite::TEXID_FRECT, .x = 1, .y = 1, .w = 2, .h = 1, .color = 0xFFFFFFFF}}});
  ExpectPicture({"...RG.", "...YWW"}, [&](Graphics& g) { seb.Draw(g, 3, 0, 0); });
  // Mirrored about x = 3: the picture's columns 3 and 4 go to 2 and 1, and the white bar, reaching
  // from 4 to 6, lands on 0 and 1. Frame 5 lies past the single frame and still shows it.
  ExpectPicture({".GR...", "WWY..."},
                [&](Graphics& g) { seb.Draw(g, 3, 0, Seb::kMirrorFrame + 5); });
  // Drawn as one layer, the picture comes without the white bar, and the mirror frame does not
  // turn it.
  ExpectPicture({"...RG.", "...YM."},
                [&](Graphics& g) { set_.DrawSeb(g, 3, 0, 0, Seb::kMirrorFrame, 0); });
  ExpectPicture({".RG...", ".YWW.."}, [&](Graphics& g) {
    // The layers together cover 3 by 2 pixels, so a right and bottom anchor at (4, 2) puts the
    // corner at (1, 0).
    set_.DrawSebAnchor(g, 4, 2, 0, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
  });
}

TEST_F(DrawingTest, OffsetsScaleWithALocalMatrixAndCustomImagesWin) {
  const Seb& seb = AddSeb(1, {{Dot(0, 1)}});
  set_.CustomImages[0] = test::ImageOfLetters({"B"});
  ExpectPicture({"...BB.", "...BB."}, [&](Graphics& g) {
    g.PushMatrix(Matrix::Scale(2, 2));
    // The matrix scales the sprite's own offset and size, not the position given here: 1 + 2 * 1 =
    // 3 is the first column. The letter is B and not R because the custom image takes the place of
    // the set's image.
    seb.Draw(g, 1, 0, 0);
  });
}

TEST_F(DrawingTest, CustomImagesAlsoFillAreas) {
  const Seb& seb = AddSeb(1, {{Dot(0)}});
  set_.CustomImages[0] = test::ImageOfLetters({"B"});
  ExpectPicture({"BBB."}, [&](Graphics& g) { seb.DrawRepeat(g, 0, 0, 3, 1, 0); });
}

// A repeat lays many tiles of one picture: they go out as one draw, whether as quads of the GUI
// pass or, under a local matrix, as drawn quads, and show what each tile drawn alone would.
TEST_F(DrawingTest, TheTilesOfARepeatAreOneDraw) {
  constexpr const char* kName = "letters";
  // The draw call log counts by image name, and the count is looked up under this one.
  set_.img[0]->SetName(kName);
  const Seb& seb = AddSeb(1, {{{.w = 2, .h = 1}}});
  const struct {
    const char* name;
    float scale;
    // A tile is 2 wide and the area 5, so the third tile is cut after its first column. Under the
    // matrix the same area becomes 10 wide.
    Rows rows;
  } cases[] = {{"unscaled", 1, {"RGRGR", "RGRGR"}}, {"scaled", 2, {"RRGGRRGGRR", "RRGGRRGGRR"}}};
  for (const auto& [name, scale, rows] : cases) {
    SCOPED_TRACE(name);
    const auto paint = [&](Graphics& g) {
      g.PushMatrix(Matrix::Scale(scale, 1));
      seb.DrawRepeat(g, 0, 0, 5, 2, 0);
    };
    ExpectPicture(rows, paint);
    Log::StartLogDrawCall();
    Frame(paint);
    EXPECT_EQ(Log::EndLogDrawCall().at(kName), 1);
  }
}

TEST_F(DrawingTest, RenderContentsBlendTheirSpriteAndTheirOwnDrawing) {
  AddSeb(1, {{Dot(0, 1)}});
  // Given the area that the sprite covers, this fills the pixel right after it. It is painted red
  // but must appear blue, since the blend colour holds for the contents' own drawing too.
  const auto besideIt = [](Graphics& g, const RectF& area) {
    g.FillRect(area.X + area.Width, area.Y, 1, 1, Graphics::RED);
  };
  const RenderContents contents(set_.seb[0], 0, besideIt, Graphics::BLEND_COLOR, Graphics::BLUE);
  ExpectPicture({"R.BB."}, [&](Graphics& g) {
    contents.Draw(g, 1, 0);
    // Stays red, which shows that the blend mode was put back after the contents were drawn.
    g.FillRect(0, 0, 1, 1, Graphics::RED);
  });
}

TEST_F(DrawingTest, SpritesBlend) {
  // The red sprite has half alpha over 0x404040. Blended, red is 0xFF / 2 + 0x40 / 2 = 0xA0 and
  // the rest 0x20; added, 0x40 + 0x80 = 0xC0; subtracted, red would be negative and stops at 0.
  const std::pair<int, int> cases[] = {{Sprite::BLEND_ALPHA, 0xA02020},
                                       {Sprite::BLEND_ADD, 0xC04040},
                                       {Sprite::BLEND_SUBTRACT, 0x004040}};
  for (const auto& [blend, expected] : cases) {
    const Seb& seb = AddSeb(1, {{{.w = 1, .h = 1, .blend = blend, .color = 0x80000000}}});
    EXPECT_TRUE(Frame([&](Graphics& g) { seb.Draw(g, 0, 0, 0); }, 0xFF404040).Has(0, 0, expected))
        << blend;
  }
  EXPECT_TRUE(Frame([&](Graphics& g) {
                g.SetRenderMode(Graphics::OP_REPL, 128);
                // The first animation's half alpha multiplies with the half of the render mode, so
                // a quarter of the red is left: 255 / 4 is about 0x40.
                set_.DrawSeb(g, 0, 0, 0);
              }).Has(0, 0, 0x400000));
}

TEST_F(DrawingTest, DepthRunsInterleaveWithOtherDrawing) {
  // The hidden rectangle of height 20 draws nothing but lifts the layers after it. The first dot
  // stays near depth 5, under the blue fill at 15, while the second ends up above it.
  Seb& seb = AddSeb(1, {{Dot(0)}, {{.texId = Sprite::TEXID_HIDERECT, .h = 20}}, {Dot(1, 1)}});
  const Snapshot shot = BatchedFrame([&](Graphics& g) {
    seb.Render(g, 0, 0, 5.0f, 0);
    g.SetDepth(15);
    g.FillRect(0, 0, 2, 1, Graphics::BLUE);
  });
  EXPECT_EQ(shot.Letters(0, 0, 2, 1), Rows{"BG"});
}

TEST_F(DrawingTest, WrapModesFillAnArea) {
  using Wrap = Seb::WrapModes;
  // The second frame has a key without a size, which the case for frame 1 below uses: no tile can
  // fill the area, so nothing is drawn.
  const Seb& seb = AddSeb(2, {{{.w = 2, .h = 2}, {.frame = 1}}});
  const auto filled = [&](float width, float height, Wrap mode, int frame = 0) {
    // The sizes and the mode are captured by value, as the returned painter outlives this call and
    // its parameters.
    return [=, &seb](Graphics& g) { seb.DrawRect(g, 0, 0, width, height, frame, mode, mode); };
  };
  ExpectPicture({"RGR.", "YMY.", "RGR.", "...."}, filled(3, 3, Wrap::Repeat));
  // Clamp carries on the last column and row, where Scale stretches every pixel alike.
  ExpectPicture({"RGGG", "YMMM", "YMMM"}, filled(4, 3, Wrap::Clamp));
  ExpectPicture({"RRGG", "YYMM"}, filled(4, 2, Wrap::Scale));
  ExpectPicture({"RRGG", "...."}, filled(4, 1, Wrap::Magnify));
  // For Ratio the numbers are percentages of the 2 by 2 picture: 200 and 50 make an area of 4 by
  // 1.
  ExpectPicture({"RRGG", "...."}, filled(200, 50, Wrap::Ratio));
  ExpectPicture({"...."}, filled(4, 4, Wrap::Repeat, 1));
  // 150 and 50 percent give 3 by 1, which is filled by repeating and not by stretching.
  ExpectPicture({"RGR.", "...."}, [&](Graphics& g) { seb.DrawRatio(g, 0, 0, 150, 50, 0); });
}

TEST_F(DrawingTest, BarsAndPanels) {
  // Three ways to hold the same nine pieces: as layers placed from the corner at 0, as layers
  // placed around the centre, with the border at -1, and as nine frames of a single layer.
  SpriteLayers inside;
  SpriteLayers hanging;
  SpriteLayers inFrames(1);
  for (int piece = 0; piece < 9; ++piece) {
    inside.push_back({Dot(piece, piece % 3, piece / 3)});
    hanging.push_back({Dot(piece, piece % 3 - 1, piece / 3 - 1)});
    inFrames[0].push_back(Dot(piece, 0, 0, piece));
  }
  const Seb& layers = AddSeb(1, inside);
  const Seb& hangingLayers = AddSeb(1, hanging);
  const Seb& frames = AddSeb(9, inFrames);

  // The corners keep their size, the edges stretch along one direction and the middle in both.
  const Rows panel = {"RGGB.", "YMMC.", "YMMC.", "WRRG.", "....."};
  ExpectPicture(panel, [&](Graphics& g) { layers.DrawRectLayer(g, 0, 0, 4, 4, 0, 0); });
  // The border hangs outside the given area, so 2 by 2 at (1, 1) makes the same picture as 4 by 4
  // at the corner.
  ExpectPicture(panel, [&](Graphics& g) { hangingLayers.DrawRectLayer(g, 1, 1, 2, 2, 0, 0); });
  ExpectPicture(panel, [&](Graphics& g) { frames.DrawRect(g, 0, 0, 4, 4, 0); });
  // A width of 1 is less than the two ends need. They are still drawn whole, side by side, and the
  // middle is dropped.
  ExpectPicture({"RB."}, [&](Graphics& g) { layers.DrawHorizontalLayer(g, 0, 0, 1, 0, 0); });
  ExpectPicture({"RGGB", "RGGB"},
                [&](Graphics& g) { layers.DrawHorizontalRectLayer(g, 0, 0, 4, 2, 0, 0); });
  ExpectPicture({"RR", "GG", "GG", "BB"},
                [&](Graphics& g) { frames.DrawVerticalRect(g, 0, 0, 2, 4, 0); });
}

// "■" is solid in the middle of its 12 by 12 cell.
TEST_F(DrawingTest, JapaneseTextWrapsWithColoursAndPictographs) {
  AddSeb(1, {{{.u = 2, .w = 1, .h = 1}}});
  TextLayout::AddPictograph("dot", set_.seb[0], 0, 1, 2, 3, 0);
  TextLayout layout;
  // Two cells of 12 fit in a line, so the four signs make two lines, with the pictograph last, in
  // the lower right cell.
  layout.SetSize(24, 64);
  layout.SetColor(Graphics::WHITE);
  layout.SetText("■<co=ff0000>■■</co><pic=dot>");
  const Painter paint = [&](Graphics& g) { layout.Draw(g, 0, 0); };
  // Nothing is visible until the layout's first Frame call, which lets out one sign; Flush below
  // shows the rest at once.
  EXPECT_EQ(Frame(paint).BoundsOfAllBut(kBackground), BoxI{});

  layout.Frame();
  EXPECT_TRUE(Frame(paint).Has(6, 6, Graphics::WHITE));
  EXPECT_EQ(Frame(paint).Count(Graphics::RED), 0);

  layout.Flush();
  for (const Snapshot& shot : {Frame(paint), BatchedFrame(paint)}) {
    EXPECT_TRUE(shot.Has(18, 6, Graphics::RED));
    EXPECT_TRUE(shot.Has(6, 18, Graphics::RED));
    // The pictograph's cell starts at (12, 12), and its own offset of (2, 3) comes on top.
    EXPECT_TRUE(shot.Has(12 + 2, 12 + 3, Graphics::BLUE));
    EXPECT_LE(shot.BoundsOfAllBut(kBackground).width, 24);
  }
}

TEST_F(DrawingTest, EnglishTextWrapsByWordsAndIsOutlined) {
  SwitchToEnglish();
  const auto draw = [&](const String& text) {
    return Frame([&](Graphics& g) {
      g.PushFont(20);
      TextLayout::Draw(g, text, 4, 4, 50, 56, Graphics::WHITE, 2, 0);
    });
  };
  const BoxI word = draw("HH").BoundsOfAllBut(kBackground);
  const BoxI wrapped = draw("HH HH").BoundsOfAllBut(kBackground);
  // The second word starts a new line, which lies the font's 20 plus the spacing of 2 lower. The
  // width stays that of one word, so the space at the break takes up no ink.
  EXPECT_EQ(wrapped, (BoxI{word.x, word.y, word.width, word.height + 20 + 2}));

  const Snapshot outlined = draw("<bo=0,0,255>HH");
  // The outline adds one pixel on each side, hence 1 less at the corner and 2 more in size.
  EXPECT_EQ(outlined.BoundsOfAllBut(kBackground),
            (BoxI{word.x - 1, word.y - 1, word.width + 2, word.height + 2}));
  EXPECT_GT(outlined.Count(Graphics::BLUE), 0);
  EXPECT_GT(outlined.Count(Graphics::WHITE), 0);
}

TEST_F(DrawingTest, TextBlinksAndIsCutToItsBox) {
  TextLayout layout;
  // Each sign needs a line of its own, so the text is 36 high. The box ends at 18, in the middle
  // of the second line.
  layout.SetSize(12, 18);
  layout.SetColor(Graphics::WHITE);
  layout.SetText("<bl=2>■■■");
  layout.Flush();
  std::vector<int> bottoms;
  for (int step = 0; step < 5; ++step) {
    const BoxI ink = Frame([&](Graphics& g) { layout.Draw(g, 0, 0); }).BoundsOfAllBut(kBackground);
    bottoms.push_back(ink.y + ink.height);
    layout.Frame();
  }
  // Two steps shown, two hidden. A hidden step has empty bounds and so gives 0.
  EXPECT_EQ(bottoms, (std::vector{18, 18, 0, 0, 18}));
}

TEST_F(DrawingTest, GlyphsStayInTheirLineAndAreRasterisedOnce) {
  const Painter paint = [](Graphics& g) {
    g.PushFont(24);
    g.DrawString2("<co=ffffff>漢gj|", 0, 10);
  };
  const BoxI ink = Frame(paint).BoundsOfAllBut(kBackground);
  EXPECT_NEAR(ink.y, 10, 1);
  EXPECT_NEAR(ink.y + ink.height, 10 + 24, 1);

  const int64_t rasterised = platform::RasterisedGlyphCount();
  // The text has four different glyphs. The counter is shared by the whole process, so the check
  // that follows compares it with the value after the first drawing and not with a fixed number.
  EXPECT_GE(rasterised, 4);
  Frame(paint);
  EXPECT_EQ(platform::RasterisedGlyphCount(), rasterised);
}

TEST_F(DrawingTest, ALabelShrinksToItsWidthButNeverIntoAPreset) {
  TextContents label("■■■■", Graphics::WHITE);
  // Four signs at size 12 take 48. A limit of 32 needs size 8, while a limit of 1 cannot be met
  // and the shrinking stops at size 3.
  for (const auto& [widthMax, size] : {std::pair(32, 8), std::pair(1, 3)}) {
    label.WidthMax = widthMax;
    const BoxI ink = Frame([&](Graphics& g) {
                       label.Draw(g, 0, 0, Graphics::ANCHOR_DEFAULT);
                     }).BoundsOfAllBut(kBackground);
    EXPECT_NEAR(ink.x + ink.width, 4 * size, 1);
  }
}

// Corners are red, edges green and the tail blue.
class BalloonTest : public DrawingTest {
 protected:
  BalloonTest() {
    set_.img = {test::ImageOfColors(4, std::vector(4 * 8, Graphics::RED)),
                test::ImageOfColors(4, std::vector(4 * 8, Graphics::LIME))};
    std::vector<SpriteKey> pieces;
    // Odd pieces are the edges and take the green image; even ones are the corners and the middle,
    // which are red.
    for (int piece = 0; piece < 9; ++piece)
      pieces.push_back({.frame = piece, .texId = piece % 2, .w = 4, .h = 8});
    pieces.push_back({.frame = 9,
                      .texId = Sprite::TEXID_FRECT,
                      .x = 4,
                      .y = 4,
                      .w = 2,
                      .h = 2,
                      .color = 0xFF0000FF});
    for (int index = 0; index <= 3; ++index) AddSeb(10, {pieces});
    // The balloon takes its frame from the framework's resources, so the hook hands it this set.
    MediaHooks::GetInstance().frameworkResource = [this] { return &set_; };
  }

  // The text is 27 wide, so the frame is 4 + 24 + 4 by 16.
  static constexpr BoxI kFrameAndTail = {32 - 16 - 1, 40 - 16 - 2, 32, 18};
  static Balloon Speech() { return Balloon("■■■", Graphics::WHITE); }
  Snapshot Drawn(Balloon& balloon) {
    return Frame([&](Graphics& g) { balloon.Draw(g, 32, 40); });
  }
};

TEST_F(BalloonTest, SitsAboveItsTailAndFitsItsText) {
  Balloon balloon = Speech();
  const Snapshot shot = Drawn(balloon);
  EXPECT_EQ(shot.BoundsOfAllBut(kBackground), kFrameAndTail);
  // The top row of the frame: a 4 wide corner, 24 of edge and the other corner.
  EXPECT_EQ(shot.Letters(15, 22, 32, 1), Rows{"RRRR" + std::string(24, 'G') + "RRRR"});
  EXPECT_TRUE(shot.Has(32, 39, Graphics::BLUE));
  EXPECT_TRUE(shot.Has(31, 30, Graphics::WHITE));

  balloon.WidthMax = 1;  // stops at size 5
  // At size 5 the three signs are 15 wide, which gives a middle of 12, as 27 gives 24 at the
  // normal size.
  EXPECT_EQ(Drawn(balloon).BoundsOfAllBut(kBackground).width, 4 + 12 + 4);
}

TEST_F(BalloonTest, AMaskCutsOffASideOrHidesIt) {
  Balloon cut = Speech();
  // This mask spans the whole upper side of the balloon, so only that side is cut off and rows 28
  // to 39 remain.
  cut.AddMask(0, 0, 64, 28);
  EXPECT_EQ(Drawn(cut).BoundsOfAllBut(kBackground), (BoxI{15, 28, 32, 12}));

  Balloon hidden = Speech();
  // A small mask in the middle cannot be avoided by cutting one side, so the whole balloon goes.
  // Its frame counter advances all the same.
  hidden.AddMask(30, 28, 2, 2);
  EXPECT_EQ(Drawn(hidden).BoundsOfAllBut(kBackground), BoxI{});
  EXPECT_EQ(hidden.Frame, 1);
}

// Its own clip costs a stencil write as large as its limits, so it is written only where the
// limits cut the frame; a balloon that shows nothing draws nothing.
TEST_F(BalloonTest, WritesItsClipOnlyWhereTheLimitsCutTheFrame) {
  // With a fill under the clip outside after it, which needs that clip written again.
  const auto drawCalls = [&](Balloon* balloon, const BoxI& outerClip) {
    Log::StartLogDrawCall();
    Frame([&](Graphics& g) {
      g.ClipRect(outerClip.x, outerClip.y, outerClip.width, outerClip.height);
      // A null balloon leaves just the clip and the fill, the log to compare with.
      if (balloon) balloon->Draw(g, 32, 40);
      g.FillRect(0, 0, 1, 1);
    });
    return Log::EndLogDrawCall();
  };
  const auto clipWrites = [](const std::map<String, int>& log) {
    const auto found = log.find("* UpdateGLClip");
    // An entry that is not in the log means that no clip was written.
    return found == log.end() ? 0 : found->second;
  };
  constexpr BoxI kScreen = {0, 0, 64, 64};
  constexpr BoxI kCornerAway = {0, 0, 8, 8};
  Balloon whole = Speech();
  Balloon cut = Speech();
  cut.AddMask(0, 0, 64, 28);
  // The one write is for the outer clip. The cut balloon adds its own, while the balloon in the
  // far corner leaves the same log as none at all.
  EXPECT_EQ(clipWrites(drawCalls(&whole, kScreen)), 1);
  EXPECT_EQ(clipWrites(drawCalls(&cut, kScreen)), 2);
  EXPECT_EQ(drawCalls(&whole, kCornerAway), drawCalls(nullptr, kCornerAway));
}

TEST_F(BalloonTest, DrawnIntoAnImageItAppearsWhereTheImageLands) {
  const ImagePtr image = Image::CreateImage(64, 64);
  const std::shared_ptr<Graphics> into = image->GetGraphics();
  // Its coordinates are those of the image, so drawing the image at (3, 5) moves the frame and
  // tail by just that much.
  Speech().Draw(*into, 32, 40);
  const Snapshot shot = Frame([&](Graphics& g) { g.DrawImage(image, 3, 5); });
  EXPECT_EQ(shot.BoundsOfAllBut(kBackground),
            (BoxI{kFrameAndTail.x + 3, kFrameAndTail.y + 5, 32, 18}));
}

// A speaker by an edge of the clip keeps the whole box in sight, his tail still under it; one
// outside the clip is left where he is.
TEST_F(BalloonTest, KeptInsideTheClipItSlidesAwayFromTheEdgeWithItsTailInPlace) {
  constexpr int kHeight = 18;
  struct Case {
    const char* name;
    float tipX;
    BoxI bounds;
  };
  // Left alone, the box starts 17 left of the tip. For a tip at 12 that is -5, so it slides to 0;
  // for 54 it would end at 37 + 32 = 69, so it slides back to 64 - 32 = 32.
  const Case cases[] = {
      {"by the left edge", 12, {0, 22, 32, kHeight}},
      {"by the right edge", 54, {32, 22, 32, kHeight}},
      {"in the middle", 32, kFrameAndTail},
      {"outside the clip", -20, {}},
  };
  for (const Case& speaker : cases) {
    Balloon balloon = Speech();
    balloon.SetKeepInsideClip(true);
    const Snapshot shot = Frame([&](Graphics& g) { balloon.Draw(g, speaker.tipX, 40); });
    EXPECT_EQ(shot.BoundsOfAllBut(kBackground), speaker.bounds) << speaker.name;
    // A balloon that is not shown has no tail to look for.
    if (speaker.bounds.width > 0) {
      EXPECT_TRUE(shot.Has(ToInt(speaker.tipX), 39, Graphics::BLUE)) << speaker.name;
    }
  }
}

// Drawn into the store's picture, it stays inside where that picture lands on the screen.
TEST_F(BalloonTest, KeptInsideTheClipItStaysInsideTheImageItWasDrawnInto) {
  const ImagePtr image = Image::CreateImage(64, 64);
  Balloon balloon = Speech();
  balloon.SetKeepInsideClip(true);
  balloon.Draw(*image->GetGraphics(), 12, 40);
  const Snapshot shot = Frame([&](Graphics& g) { g.DrawImage(image, -3, 5); });
  // The image lands 3 to the left, so the box has to start at 3 within the image for all 32
  // columns to show. Held only to the image's own edge, it would lose three of them.
  EXPECT_EQ(shot.BoundsOfAllBut(kBackground), (BoxI{0, 22 + 5, 32, 18}));
}

TEST_F(BalloonTest, TilingAPieceWithoutSizeDrawsNothing) {
  // A tile 0 wide would never get across the area, so the repeat has to stop before it starts
  // stepping.
  const Seb& flat = AddSeb(1, {{{.w = 0, .h = 4}}});
  ExpectPicture({".."}, [&](Graphics& g) { Balloon::DrawRepeat(g, 0, 0, 8, 8, flat, 0); });
}

}  // namespace
}  // namespace fw
