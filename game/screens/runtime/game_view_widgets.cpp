// What the view draws for some kinds of region as they are registered.

#include "framework/app/application.h"
#include "framework/base/fast_math.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/frame_counter.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/region_handlers.h"
#include "res/com.h"

namespace game {
namespace {

using STATE = Key::STATE;

// Used for both the pulsing fill and the blinking outline in DrawHighlights.
constexpr int kHighlightColor = Rgb(239, 59, 19);

// The first frames of the scroll animation's three bars. Each is a cap, a middle and a cap.
enum : int { kTrackFrames = 0, kThumbFrames = 3, kPressedThumbFrames = 6 };
// The top cap is drawn this far above the middle, and DrawVerticalScroll takes it off both ends of
// a bar to get its track.
constexpr int kCapHeight = 2;

// The caps lie outside `top` and `length`.
void DrawCappedBar(Graphics& g, const Seb& seb, int firstFrame, int x, int top, int length) {
  seb.Draw(g, x, top - kCapHeight, firstFrame);
  seb.Draw(g, x, top + length, firstFrame + 2);
  const Sprite middle = seb.GetSprite(firstFrame + 1, 0);
  // With a middle of no height the loop below would never advance.
  if (middle.H() <= 0) return;
  const ImagePtr image = seb.GetImage(middle.TexId());
  // Tiles the middle and cuts the last piece: a length of 25 with a middle 10 high gives 10, 10
  // and 5. A length of 0 leaves just the two caps.
  for (int done = 0; done < length; done += middle.H()) {
    g.DrawImage(image, x + middle.X(), top + done + middle.Y(), middle.U(), middle.V(), middle.W(),
                std::min(middle.H(), length - done));
  }
}

// Gives the box of its knob.
BoxI DrawTrackBar(Graphics& g, const BoxI& box, int positions, int position) {
  constexpr int kThickness = 4;
  constexpr int kKnobReach = 15;
  constexpr int kKnobWidth = 32;
  const int top = box.y + (box.height - kThickness) / 2;
  g.SetColor(AppData::COLOR_FONT_BLACK);
  // The full-thickness fill stops a pixel short at both ends and the thinner one runs the whole
  // width, which leaves out the corner pixels and makes the ends look rounded.
  g.FillRect(box.x + 1, top, box.width - 2, kThickness);
  g.FillRect(box.x, top + 1, box.width, kThickness - 2);

  // Positions count from 0, with one step fewer than there are positions: a box 202 wide with 5
  // positions steps by 50, so position 4 puts the knob at box.x + 200.
  const int knobX = box.x + Div(box.width - 2, positions - 1) * position;
  GameView::DrawImage(g, knobX, top + kThickness / 2, GameView::TEX_TRACK_BAR);
  // DrawWidget makes this the touch region, so a touch must land around the knob; elsewhere on the
  // bar it misses. The height is that of the whole box.
  return {knobX - kKnobReach, box.y, kKnobWidth, box.height};
}

// Stretches three pieces around the box: the sides stay 5 wide and the centre takes the rest. A
// box 100 wide at x 20 with no growth gives a frame from 17 to 123, of which the centre fills 96.
void DrawMarkerFrame(Graphics& g, const BoxI& box, int growth) {
  constexpr int kSideWidth = 5;
  const int outset = 3 + growth;
  const int left = box.x - outset;
  const int right = box.x + box.width + outset;
  const int top = box.y - outset;
  const int height = box.height + 2 * outset;
  GameView::DrawScaledImage(g, left, top, kSideWidth, height, GameView::TEX_MARKER_LEFT);
  GameView::DrawScaledImage(g, left + kSideWidth, top, right - left - 2 * kSideWidth, height,
                            GameView::TEX_MARKER_CENTER);
  GameView::DrawScaledImage(g, right - kSideWidth, top, kSideWidth, height,
                            GameView::TEX_MARKER_RIGHT);
}

// A frame, and a copy of it that spreads as both fade.
void DrawMarker(Graphics& g, BoxI box, int frame) {
  constexpr std::array kAlphas = {255, 224, 192, 160, 128, 96};
  constexpr int kLargeRegion = 30;
  const bool large = box.width > kLargeRegion && box.height > kLargeRegion;
  // Pulls the frame in on a large region. With its outset of 3 it then lies 1 inside the left and
  // right edges and level with the top and bottom.
  if (large) box = {box.x + 4, box.y + 3, box.width - 8, box.height - 6};
  // Six steps of 3 frames make a cycle of 18 on a large region, and six of 2 make 12 on a small
  // one. The step picks the alpha and is also the distance by which the copy spreads.
  const int step = frame / (large ? 3 : 2) % std::ssize(kAlphas);

  g.SetRenderMode(Graphics::OP_ADD, kAlphas[step], 255 - kAlphas[step]);
  DrawMarkerFrame(g, box, 0);
  // At step 0 the copy would fall exactly on the frame and be blended in twice.
  if (step > 0) DrawMarkerFrame(g, box, step);
  g.SetRenderMode();
}

void DrawPulsingFill(Graphics& g, const BoxI& box, int frame) {
  constexpr int kCycle = 45;
  constexpr int kPeakAlpha = 96;
  // Half a sine wave, 4 degrees a frame from 0 to 176, so the fill swells and fades once in 45
  // frames. The division is of integers, so a cycle that does not divide 180 would end its wave
  // early: 50 would give 3 degrees and stop at 147.
  const int alpha = ToInt(FastMath::Sin(180 / kCycle * (frame % kCycle)) * kPeakAlpha);
  g.SetRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.FillRect(box.x, box.y, box.width, box.height, kHighlightColor);
  g.SetRenderMode();
}

}  // namespace

// Leaves in the request the part of the widget that takes touches.
void GameView::DrawWidget(Graphics& g, Request& request) {
  constexpr int kButtonInset = 15;
  const BoxI box = request.box;
  const int middle = box.y + box.height / 2;
  if (IsScrollBar(request.id)) {
    DrawScrollBar(g, request);
  } else if (request.id == STATE::TRACKBAR) {
    // The number of knob positions is the column count of the region's drag cells.
    const int positions = Deref(request.opt).dragCell[TouchOption::CELL_COLUMNS];
    request.box = DrawTrackBar(g, box, positions, Get(request.value));
  } else if (request.id == STATE::PLUS) {
    const bool pressed = CheckTouch(request.id, request.value);
    DrawImage(g, box.x + kButtonInset, middle, pressed ? TEX_PLUS_L : TEX_PLUS);
  } else if (request.id == STATE::MINUS) {
    const bool pressed = CheckTouch(request.id, request.value);
    DrawImage(g, box.x + box.width - kButtonInset, middle, pressed ? TEX_MINUS_L : TEX_MINUS);
  }
}

void GameView::DrawScrollBar(Graphics& g, Request& request) {
  constexpr int kThumbWidth = 5;
  // While it drags, the finger may stray far from the bar.
  constexpr BoxI kDragStrip = {-30, -1000, 125, 2000};
  const BoxI box = request.box;
  const ScrollArgs args(request.opt);
  TouchOption& opt = *request.opt;
  // Rows that all fit leave nothing to drag. The test also keeps the divisor of dragGridH below
  // above zero.
  const bool dragging = args.rows > args.shown && CheckFirstTouch(request.id, request.value);
  addScrollMargin_ = (opt.flag & TouchOption::FLAG_SCROLL_BAR_ADD_MARGIN) != 0;

  Thumb thumb;
  if (request.id != STATE::VSCROLLBAR3) {
    thumb = DrawVerticalScroll(g, box.x, box.y, box.width, box.height, Get(request.value),
                               args.rows - 1, args.shown, dragging,
                               request.id == STATE::VSCROLLBAR2 ? 1 : 0);
  }
  // At rest the region shrinks from the whole bar to its thumb, so this has to follow the draw
  // that works out where the thumb is.
  if (!dragging) {
    request.box = {box.x, thumb.top, kThumbWidth, thumb.length};
    return;
  }

  ClearMarker();
  opt.flag |= TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
  // With one row shown, the drag is laid out as cells over the whole bar, counted by rows. The
  // origin is added because the box is relative to it.
  if (args.shown == 1) {
    opt.dragCell = {
        box.x + g.GetOriginX(), box.y + g.GetOriginY(), box.width, box.height, 0, args.rows};
  } else {
    // The thumb's travel for one row: a bar 200 high with 10 of 50 rows shown has a thumb of 39,
    // so (200 - 39) / 40 gives 4. In a very long list this would come to 0, hence the floor of 1.
    opt.dragGridH = std::max(1, (box.height - thumb.length) / (args.rows - args.shown));
  }
  // The strip follows the bar sideways, but its vertical range is the same wherever the bar
  // stands.
  request.box = {box.x + kDragStrip.x, kDragStrip.y, kDragStrip.width, kDragStrip.height};
}

GameView::Thumb GameView::DrawVerticalScroll(Graphics& g, int x, int y, int /*w*/, int h, int value,
                                             int maximum, int largeChange, bool touch, int type) {
  if (type == 1) {
    x += 1;
    h -= 3;
  }
  const SebPtr seb = Res::GetSeb(RESCOM_SEB::SCROLL_UI);
  const int trackTop = y + kCapHeight;
  const int trackLength = std::max(h - 2 * kCapHeight, 0);
  DrawCappedBar(g, Deref(seb), kTrackFrames, x, trackTop, trackLength);

  // Counting at least as many rows as are shown makes the thumb of a short list fill the track,
  // with a range of 0 and so no offset.
  const int rows = std::max(maximum + 1, largeChange);
  const int range = rows - largeChange;
  Thumb thumb = {trackTop, trackLength};
  if (rows > 0) thumb.length = std::clamp(largeChange * trackLength / rows, 0, trackLength);
  // With a track of 100 and 10 of 50 rows shown, the thumb is 20 long and has 80 to travel over a
  // range of 40, so value 20 moves it down by 40. A value past the range stops at the end of the
  // track.
  if (range > 0 && rows > 1)
    thumb.top += std::min(value, range) * (trackLength - thumb.length) / range;
  DrawCappedBar(g, *seb, touch ? kPressedThumbFrames : kThumbFrames, x - 1, thumb.top,
                thumb.length);
  return thumb;
}

// Centres an arrow on the request's box, which becomes the arrow's. Gives where it was drawn.
Vec2i GameView::DrawArrow(Graphics& g, Request& request, Vec2i at, int frame) const {
  constexpr int kReach = 10;
  constexpr int kOuterReach = 30;
  const bool pointsLeft = IsLeftArrowFrame(frame);
  const int resting = pointsLeft ? TEX_LEFT_ARW : TEX_RIGHT_ARW;
  const int pressed = pointsLeft ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L;
  const int texture = CheckTouch(request.id, request.value) ? pressed : resting;

  BoxI& box = request.box;
  const BoxF image = GetImageRect(texture);
  // The incoming position cancels out but for rounding. What remains is the box's centre less the
  // image's centre, which is measured from the point where the texture is drawn.
  at.x += ToInt(box.x - at.x + box.width / 2 - (image.x + image.width * 0.5f));
  at.y += ToInt(box.y - at.y + box.height / 2 - (image.y + image.height * 0.5f));
  DrawImage(g, at.x, at.y, texture);

  box = {ToInt(at.x + image.x), ToInt(at.y + image.y), ToInt(image.width), ToInt(image.height)};
  // The region reaches 30 beyond the arrow on its outer side and 10 on the other three, so a 20 by
  // 30 image takes touches over 60 by 50. The two ARROWPRESS kinds fix the outer side themselves;
  // for other kinds it is the side the arrow points to.
  if (request.id != STATE::DLGPAGE) {
    const bool onLeft =
        request.id == STATE::ARROWPRESS_L || (pointsLeft && request.id != STATE::ARROWPRESS_R);
    box = {box.x - (onLeft ? kOuterReach : kReach), box.y - kReach,
           box.width + kReach + kOuterReach, box.height + 2 * kReach};
  }
  return at;
}

void GameView::DrawHighlights(Graphics& g, const Request& request) {
  constexpr int kBlinkFrames = 12;
  const TouchOption& opt = *request.opt;
  const BoxI& box = request.box;
  // Markers are queued for PaintMarkers. The origin is added to the box and the scale stored with
  // it, because other values may be in force by then.
  if ((opt.flag & TouchOption::FLAG_MARKER) && CheckMarker(request.id, request.value) &&
      !IsTouch()) {
    const BoxI inView = {box.x + g.GetOriginX(), box.y + g.GetOriginY(), box.width, box.height};
    delayPaintBuffer_.push_back({inView, g.GetScale()});
  }
  // The fill needs a value whose high half is not zero, which means one that carries a type beside
  // its item. Four numbers in the option's args replace the region's own box.
  if ((opt.flag & TouchOption::FLAG_TOUCH_F_RECT) &&
      Get(request.value) != (request.value & Key::kItemMask)) {
    const Array<int>& own = opt.args;
    DrawPulsingFill(g, own.IsEmpty() ? box : BoxI{own[0], own[1], own[2], own[3]}, loopFrame_);
  }
  if (opt.flag & TouchOption::FLAG_TOUCH_RECT) {
    // The outline jumps in by one pixel and back every 12 frames.
    const int inset = loopFrame_ / kBlinkFrames % 2;
    g.DrawRect(box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset,
               kHighlightColor);
  }
}

void GameView::PaintMarkers(Graphics& g) {
  if (delayPaintBuffer_.empty()) return;
  const float outerScale = g.GetScale();
  const float ratio = IApplication::GetCurrentApp().GetScaleRatio();
  // Queued boxes are measured from the view's corner, so that corner becomes the origin.
  g.PushOrigin(ToUnits(x_, ratio), ToUnits(y_, ratio));
  // The exchange empties the queue as it is read, so the next frame starts without these markers.
  for (const MarkerFrame& marker : std::exchange(delayPaintBuffer_, {})) {
    g.Scale(marker.scale);
    DrawMarker(g, marker.box, markComponentFrame_);
    CountFrame(markComponentFrame_);
  }
  g.Scale(outerScale);
  g.PopOrigin();
}

}  // namespace game
