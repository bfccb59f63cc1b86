// Speech balloons.

#include "framework/base/graph.h"
#include "framework/graphics/graphics.h"
#include "framework/language/language.h"
#include "framework/media/balloon.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/core/data/balloon_data.h"
#include "game/core/data/data.h"
#include "res/com.h"

namespace game {
namespace {

// Draws balloons in two ways. Lines of balloon records and free texts go through one Balloon
// object that App keeps and that is set up again for each draw. The fixed balloons come from a
// table indexed by id: their motion first shifts y, then either a picture frame is drawn, or a
// window of two caps, a tiled middle and a tail with the text on top. The unscaled methods are the
// scaled ones at 100.
enum class Motion { kStill, kHopBriefly, kRise, kSink, kHop };

// A balloon with a built-in text. One without a text is a picture.
struct FixedBalloon {
  const char* text = nullptr;
  Motion motion = Motion::kStill;
  bool isWarning = false;
  bool hasTail = true;
};

// The position in the table is the FUKIDASHI_ id, so the rows must keep the order of those
// constants.
constexpr FixedArray<FixedBalloon, AppDrawing::FUKIDASHI_END> kFixedBalloons{{
    {"どこいく？"},
    {"かえる"},
    {"かえない", Motion::kHop, true},
    {"いらっしゃいませ"},
    {"ほかには？"},
    {"ありがとうございます"},
    {"こんにちは"},
    {"また来ます"},
    {"ﾀｯﾁでMP回復"},
    {"装備中"},
    {"　　+1 "},
    {"　　+2 "},
    {"　　+3 "},
    {"　　+4 "},
    {"　　+5 "},
    {"ｽﾃｰｼﾞ発見!!"},
    {"お金ない"},
}};

// The frames of FUKIDASHI_BASE.
enum : int { kLeftCap, kRightCap, kMiddle, kTail };

constexpr int kTextShadow = 0xFFD0D6C0;
constexpr int kTextColor = 0xFF224E57;
constexpr int kWarningColor = 0xFFE1374B;
constexpr int kTextHeightAboveTail = 15;

int MotionOffset(Motion motion, int time) {
  constexpr int kBriefHopFrames = 15;
  constexpr int kDriftDistance = 3;
  constexpr int kDriftFrames = 3;
  // Both divisions drop their remainder: frames 0 to 3 give 0, 4 to 7 give 0 - 1 = -1, 8 to 11
  // give 2 - 2 = 0.
  const int hop = time / 8 * 2 - time / 4;  // one unit up in every other four frames
  const int drift = Graph::Easing(0, kDriftDistance, kDriftFrames, time, 0);
  switch (motion) {
    case Motion::kHopBriefly:
      // Frames 0 to 15 hold two whole hops, 4 to 7 and 12 to 15, so it stops where the hop is back
      // at 0 anyway.
      return time <= kBriefHopFrames ? hop : 0;
    case Motion::kHop:
      return hop;
    case Motion::kRise:
      return -drift;
    case Motion::kSink:
      return drift;
    default:
      return 0;
  }
}

// balloon_() hands the same object to every caller, so the settings are made again before each
// draw instead of relying on what the last one left.
void DrawSharedBalloon(Graphics& g, int x, int y, const String& text, int color) {
  Balloon& balloon = AppDrawing::balloon_();
  balloon.SetText(text);
  balloon.TextColor = color;
  balloon.SetShadow(true, AppDrawing::COLOR_FUKIDASHI2);
  balloon.SetSpace(0, 0, 0, 0);
  // Someone who speaks by an edge of the view keeps his words in sight.
  balloon.SetKeepInsideClip(true);
  balloon.Draw(g, x, y);
}

void DrawFixedText(Graphics& g, const FixedBalloon& balloon, int x, int y, int scale) {
  Font font = g.GetFont();
  if (scale != 100) font.SetSize(scale * font.GetHeight() / 100);
  g.PushFont(font);
  // The lift shrinks with the scale: at 50 it is 50 * 15 / 100 = 7 units above y.
  const int top = y - scale * kTextHeightAboveTail / 100;
  g.SetColor(kTextShadow);
  g.DrawString(balloon.text, x, top + 1, Graphics::ANCHOR_CENTER);
  g.SetColor(balloon.isWarning ? kWarningColor : kTextColor);
  g.DrawString(balloon.text, x, top, Graphics::ANCHOR_CENTER);
  g.PopFont();
}

void TileMiddle(Graphics& g, const Sprite& piece, int left, int y, int length, int scale) {
  const int step = scale * piece.W() / 100;
  // A small scale can round the step down to 0, as 10 * 8 / 100 does, and the loop below would
  // then never end.
  if (step < 1) return;
  const ImagePtr& image = App().resCom().img[piece.TexId()];
  const int top = y + scale * piece.Y() / 100;
  for (int done = 0; done < length; done += step) {
    const int width = std::min(step, length - done);
    // The last tile is cut, and its source is cut to match: with a step of 8, a length of 20 and a
    // scale of 200, it is 4 wide and takes 2 from the image. At least 1 is taken, even where the
    // division gives 0.
    const int sourceWidth = std::max(1, width * 100 / scale);
    g.DrawScaledImage(image, left + done + scale * piece.X() / 100, top, width,
                      scale * piece.H() / 100, piece.U(), piece.V(), sourceWidth, piece.H());
  }
}

}  // namespace

Array<int> AppDrawing::getFukidashiList(int flag) {
  Vector<int> ids;
  for (const BalloonData& line : Data::balloonData()) {
    if (line.Check(flag)) ids.AddElement(line.id_);
  }
  return ids.ToArray();
}

Balloon& AppDrawing::balloon_() {
  std::unique_ptr<Balloon>& balloon = App().sharedBalloon_;
  if (!balloon) balloon = std::make_unique<Balloon>("", Balloon::COLOR_BLUE);
  return *balloon;
}

void AppDrawing::DrawFukidashi(Graphics& g, int dx, int dy, int fukidashiId) {
  const BalloonData& line = Data::balloonData()[fukidashiId];
  DrawSharedBalloon(g, dx, dy, line.text_,
                    line.Check(BalloonData::FLG_RED) ? Graphics::RED : COLOR_FUKIDASHI1);
}

void AppDrawing::DrawFukidashi(Graphics& g, int dx, int dy, const String& text) {
  // Free text passes through Language::LT here, while a record's text_ is handed over as it is.
  DrawSharedBalloon(g, dx, dy, Language::LT(text), COLOR_FUKIDASHI1);
}

void AppDrawing::DrawFukidashi(Graphics& g, int x, int y, int fukidashiId, int time) {
  DrawScaledFukidashi(g, x, y, fukidashiId, time, 100);
}

void AppDrawing::DrawScaledFukidashi(Graphics& g, int x, int y, int fukidashiId, int time,
                                     int scale) {
  if (fukidashiId >= FUKIDASHI_END) return;
  const FixedBalloon& balloon = kFixedBalloons[fukidashiId];
  // The window and the text share this one height, so they move together.
  const int movedY = GetScaledFukidashiY(y, fukidashiId, time, scale);
  if (!balloon.text) {
    const ResourceManager& com = App().resCom();
    DrawScaledSprites(g, x, movedY, Deref(com.seb[RESCOM_SEB::FUKIDASI]), com.img, fukidashiId,
                      scale);
    return;
  }
  // The width is measured unscaled, because the window method applies the scale itself.
  DrawScaledFukidashiWindow(g, x, movedY, g.GetFont().StringWidth(balloon.text), balloon.hasTail,
                            scale);
  DrawFixedText(g, balloon, x, movedY, scale);
}

int AppDrawing::GetFukidashiY(int y, int fukidashiId, int time) {
  return GetScaledFukidashiY(y, fukidashiId, time, 100);
}

int AppDrawing::GetScaledFukidashiY(int y, int fukidashiId, int time, int scale) {
  // The offset is scaled as well: a hop of -1 becomes -2 at 200, and rounds to 0 at any scale
  // below 100.
  return y + scale * MotionOffset(kFixedBalloons[fukidashiId].motion, time) / 100;
}

void AppDrawing::DrawFukidashiWindow(Graphics& g, int x, int y, int width, bool tail) {
  DrawScaledFukidashiWindow(g, x, y, width, tail, 100);
}

void AppDrawing::DrawScaledFukidashiWindow(Graphics& g, int x, int y, int width, bool tail,
                                           int scale) {
  constexpr int kPadding = 4;
  ResourceManager& com = App().resCom();
  const Seb& pieces = Deref(com.seb[RESCOM_SEB::FUKIDASHI_BASE]);
  // An odd width is rounded up so that at 100 both halves are equal: 31 gives 31 + 1 + 4 = 36,
  // which is 18 to each side of x.
  const int length = scale * (width + width % 2 + kPadding) / 100;

  DrawScaledSprites(g, x - length / 2 + 1, y, pieces, com.img, kLeftCap, scale);
  DrawScaledSprites(g, x + length / 2 - 1, y, pieces, com.img, kRightCap, scale);
  // Drawn over the caps, which sit one unit inside the ends: for x = 100 and a length of 36 they
  // are at 83 and 117, and the middle fills 82 to 117.
  TileMiddle(g, pieces.GetSprite(kMiddle, 0), x - length / 2, y, length, scale);
  if (tail) com.DrawSeb(g, x, y, RESCOM_SEB::FUKIDASHI_BASE, kTail);
}

}  // namespace game
