/*
 * Draws a one-line speech balloon, or hands an image a copy of it to be drawn later. On the screen
 * the font size is fitted first, then the box is measured around the text from its tip, slid,
 * clipped and masked. What may still show becomes the clip for the frame, the text and the side
 * pictures, drawn in that order. Boxes are in units that the pushed matrix scales. The reach
 * methods repeat the geometry of the drawing methods, so the two have to change together.
 */
#include "framework/media/balloon.h"

#include <algorithm>

#include "framework/base/hooks.h"
#include "framework/base/pelmo_math.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_hooks.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"

namespace fw {
namespace {

constexpr int kFrameworkBalloonSeb = 3;
using namespace balloon_piece;

constexpr int kStandardFontSize = 9;  // what the frame is drawn for
constexpr int kSmallestFontSize = 5;
constexpr int kTextOverlap = 3;  // how far the text reaches into the corners, both together
constexpr int kTextInset = 4;    // below the top of the frame
constexpr int kTailHeight = 2;   // below the frame
constexpr Vec2i kTailTip = {5, 6};
constexpr float kUnclippedMargin = 200;
// Between what a part of the balloon draws and the edge of a clip that would not cut it: the
// clip's edges are rounded to whole pixels.
constexpr float kPixelToSpare = 1;

String Translated(const String& text) { return Hooks::Get().LT(text, nullptr); }

Balloon::BalloonRender2 IgnoringFrame(const Balloon::BalloonRender& render) {
  // An empty callback has to stay empty: wrapped in the lambda it would count as set, and drawing
  // the sides would then call an empty function, which throws.
  if (!render) return {};
  return [render](Graphics& g, float y, const RectangleF& left, const RectangleF& right, int) {
    render(g, y, left, right);
  };
}

// A balloon's box, and the limits that it is cut to.
struct Visibility {
  // Right and bottom are lowered first, so that left and top can be held to them and a clip that
  // misses the limits leaves an area of no size, not an inverted one. With limits from 0 to 100
  // and a clip from 150 to 200, right stays 100 and left becomes 100.
  void ApplyClip(const RectangleF& clip) {
    limits.bottom = std::min(limits.bottom, clip.bottom);
    limits.right = std::min(limits.right, clip.right);
    limits.top = std::min(std::max(limits.top, clip.top), limits.bottom);
    limits.left = std::min(std::max(limits.left, clip.left), limits.right);
    box = {std::max(box.left, limits.left), std::max(box.top, limits.top),
           std::min(box.right, limits.right), std::min(box.bottom, limits.bottom)};
  }

  // False when the mask hides the balloon.
  bool ApplyMask(const RectangleF& mask) {
    if (PelmoMath::CheckHitRect(mask.left, mask.top, mask.Width(), mask.Height(), box.left, box.top,
                                box.Width(), box.Height())) {
      return CutOffSide(mask);
    }
    KeepClearOf(mask);
    return true;
  }

  // Each flag tells whether that edge of the box lies within the mask's span on its axis. Exactly
  // three mean that the mask covers one whole side, and the missing flag names the edge opposite
  // to it. For a box from 0 to 100 across and 0 to 20 down, a mask from 80 to 120 and -5 to 30
  // lacks just `left`, so the right edge moves to 80. Other counts, such as two for a covered
  // corner or four for the whole box, hide the balloon.
  bool CutOffSide(const RectangleF& mask) {
    const bool left = mask.left <= box.left && box.left <= mask.right;
    const bool right = mask.left <= box.right && box.right <= mask.right;
    const bool top = mask.top <= box.top && box.top <= mask.bottom;
    const bool bottom = mask.top <= box.bottom && box.bottom <= mask.bottom;
    if (left + right + top + bottom != 3) return false;
    if (!bottom) box.top = limits.top = mask.bottom;
    if (!left) box.right = limits.right = mask.left;
    if (!top) box.bottom = limits.bottom = mask.top;
    if (!right) box.left = limits.left = mask.right;
    return true;
  }

  // What the callbacks draw beyond the box must not reach a mask that lies straight beside it.
  void KeepClearOf(const RectangleF& mask) {
    const bool above = mask.bottom < box.top;
    const bool below = mask.top > box.bottom;
    const bool left = mask.right < box.left;
    const bool right = mask.left > box.right;
    // A mask off a corner sets two flags. Cutting for it would take away a whole strip, most of
    // which the mask does not cover.
    if (above + below + left + right != 1) return;
    if (above) limits.top = std::max(limits.top, mask.bottom);
    if (below) limits.bottom = std::min(limits.bottom, mask.top);
    if (left) limits.left = std::max(limits.left, mask.right);
    if (right) limits.right = std::min(limits.right, mask.left);
  }

  RectangleF box;
  RectangleF limits;
};

// Puts the smaller edge first on both axes, since a matrix that mirrors gives the edges swapped.
RectangleF Upright(const RectangleF& area) {
  return {std::min(area.left, area.right), std::min(area.top, area.bottom),
          std::max(area.left, area.right), std::max(area.top, area.bottom)};
}

RectangleF Union(const RectangleF& a, const RectangleF& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// Whether `inner` lands inside `outer` on the target with a pixel to spare on every side, so that
// a clip to `outer` would cut nothing that is drawn within `inner`. Never under a matrix that
// turns, where the clip is not the box that `outer` lands on.
bool LandsWithin(const Graphics& g, const RectangleF& inner, const RectangleF& outer) {
  // Three corners are enough to find a turn or a slant: the top edge has to stay level and the
  // left edge upright.
  const Vec2 topLeft = g.GetTransPoint(inner.left, inner.top);
  const Vec2 topRight = g.GetTransPoint(inner.right, inner.top);
  const Vec2 bottomLeft = g.GetTransPoint(inner.left, inner.bottom);
  if (topLeft.y != topRight.y || topLeft.x != bottomLeft.x) return false;
  const RectangleF drawn = Upright(g.GetTransRect(inner));
  const RectangleF clip = Upright(g.GetTransRect(outer));
  return clip.left + kPixelToSpare <= drawn.left && clip.top + kPixelToSpare <= drawn.top &&
         drawn.right + kPixelToSpare <= clip.right && drawn.bottom + kPixelToSpare <= clip.bottom;
}

bool IsEmpty(const Rectangle& region) { return region.Width() <= 0 || region.Height() <= 0; }

}  // namespace

// The text is translated before it is stored, so `Text` answers the translation and not what was
// passed in.
Balloon::Balloon(const String& text, int color)
    : TextColor(color),
      Seb(Deref(MediaHooks::GetInstance().frameworkResource()).seb[kFrameworkBalloonSeb]),
      text_(Translated(text)) {}

void Balloon::Init(const String& text, int color) {
  // The assignment below replaces each field, the masks, spaces, scale and frame count included,
  // so the width limit has to be carried across by hand.
  const int widthMax = WidthMax;
  *this = Balloon(text, color);
  WidthMax = widthMax;
}

void Balloon::SetText(const String& text) { text_ = Translated(text); }

void Balloon::SetShadow(bool show, int color) {
  isShadow_ = show;
  shadowColor_ = color;
}

void Balloon::SetClip(float x, float y, float width, float height) {
  clip_ = RectangleF::FromSize(x, y, width, height);
}

// Masks add up until `Init` or an assignment replaces the list. Each one is judged against what
// the masks before it left of the box.
void Balloon::AddMask(int x, int y, int width, int height) {
  maskList_.push_back(RectangleF::FromSize(x, y, width, height));
}

void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender2 render) {
  // Assigning whole sides also clears a picture that an earlier call with sprite sets left there.
  left_ = {.space = left};
  right_ = {.space = right};
  topSpace_ = top;
  bottomSpace_ = bottom;
  render_ = std::move(render);
}

void Balloon::SetSpace(int left, int right, int top, int bottom, const BalloonRender& render) {
  SetSpace(left, right, top, bottom, IgnoringFrame(render));
}

void Balloon::SetSpace(SebPtr leftSeb, int leftFrame, SebPtr rightSeb, int rightFrame, int top,
                       int bottom, BalloonRender2 render) {
  const auto sideShowing = [](const SebPtr& seb, int frame) {
    // One unit more than the picture is wide, as a gap towards the text: a picture 10 wide
    // reserves 11. A side without a picture takes no room.
    return Side{seb ? seb->GetBoundingRect(frame).Width + 1 : 0, seb, frame};
  };
  // This has to come before the sides are set, because it resets both of them.
  SetSpace(0, 0, top, bottom, std::move(render));
  left_ = sideShowing(leftSeb, leftFrame);
  right_ = sideShowing(rightSeb, rightFrame);
}

void Balloon::SetSpace(SebPtr leftSeb, int leftFrame, SebPtr rightSeb, int rightFrame, int top,
                       int bottom, const BalloonRender& render) {
  SetSpace(std::move(leftSeb), leftFrame, std::move(rightSeb), rightFrame, top, bottom,
           IgnoringFrame(render));
}

void Balloon::Draw(Graphics& g, float x, float y) { Draw(g, x, y, Matrix4()); }

// The count goes up after drawing, so a recorded copy carries the number of the draw that made it.
// It also goes up when masks hide the balloon, but not when there is neither a screen nor an image
// to draw to.
void Balloon::Draw(Graphics& g, float x, float y, const Matrix4& m) {
  if (g.IsGUI()) {
    DrawOnScreen(g, x, y, m);
  } else if (g.GetRenderImage()) {
    Record(g, x, y);
  } else {
    return;
  }
  ++Frame;
}

void Balloon::Record(Graphics& g, float x, float y) const {
  constexpr Vec2 kProbe = {60, 20};
  auto copy = std::make_shared<Balloon>(*this);
  const RectangleF probe = g.GetTransRectGUI(0, 0, kProbe.x, kProbe.y);
  // The probe shows how much the current transform enlarges. The smaller ratio is taken, so that
  // uneven scaling does not make the balloon too large on one axis: a probe that lands on 120 by
  // 30 gives 2 and 1.5, and `Scale` is multiplied by 1.5.
  copy->Scale *= std::min(probe.Width() / kProbe.x, probe.Height() / kProbe.y);
  // A clip in force on the graphics takes the place of the balloon's own in the copy. The image's
  // clip is asked for just when no clip is enabled, and with neither the copy keeps what `SetClip`
  // gave it.
  if (g.IsClipEnable()) {
    const BoxI clip = g.GetClip();
    copy->SetClip(clip.x, clip.y, clip.width, clip.height);
  } else if (const std::optional<BoxF> clip = g.GetImageClip()) {
    copy->SetClip(ToInt(clip->x), ToInt(clip->y), ToInt(clip->width), ToInt(clip->height));
  }
  // The task takes its position in the offscreen's real pixels, so a density of 2 doubles both
  // coordinates.
  const float density = g.GetOffscreen() ? g.GetOffscreen()->GetUseDensity() : 1;
  g.GetRenderImage()->AddBalloonRenderTask(
      {std::move(copy), density * x, density * y, g.GetOffscreen()});
}

void Balloon::DrawOnScreen(Graphics& g, float x, float y, const Matrix4& m) const {
  const String text = Translated(text_);
  const int fontSize = FittingFontSize(g, text);
  g.PushMatrix(Matrix::Scale(Scale * scale2_, Scale * scale2_));
  g.PushFont(fontSize);
  // Scope guards run in reverse order: the clip is popped first, then the local coordinates end,
  // then the font and the matrix go. The early returns below rely on this to leave the graphics as
  // they were.
  const ScopeExit restore([&] {
    g.PopFont();
    g.PopMatrix();
  });
  Vec2 tip = {x, y};
  const LocalCoordinateScope local(g, tip.x, tip.y);

  // Measured after the font is pushed, so that the width belongs to the size that was fitted.
  const int textWidth = g.GetFont().StringWidth(text);
  const Box measured = Measure(tip.x, tip.y, textWidth, g.GetFont().GetHeight());
  const Box box = keepsInsideClip_ ? SlidInsideClip(g, measured) : measured;
  const std::optional<RectangleF> visible = VisibleArea(box, x, y, m);
  if (!visible) return;
  // The visible area comes back divided by `Scale`, and this brings it into the units of the box.
  const BoxF limits = {visible->left * Scale, visible->top * Scale, visible->Width() * Scale,
                       visible->Height() * Scale};
  g.ClipRect(limits.x, limits.y, limits.width, limits.height, /*push=*/true);
  const ScopeExit popClip([&] { g.PopClip(); });
  // This needs the balloon's clip to be in force already, since the test intersects with it.
  if (!ShowsWithinClip(g, box, text, textWidth)) return;
  if (Seb) DrawFrameWithin(g, box, limits);
  // The box was measured for the whole text, so a balloon that shows just a part of it keeps its
  // full size.
  DrawText(g, box, ShownPart(text), fontSize);
  DrawSides(g, box, g.GetFont().GetHeight());
}

// Goes down one size at a time until the text fits the limit, which is scaled: a `WidthMax` of 60
// with scales of 1 and 2 allows 120. It stops at the smallest size even if the text is still too
// wide, and a `FontSize` at or below that is used as it is.
int Balloon::FittingFontSize(Graphics& g, const String& text) const {
  Font font = g.GetFont();
  font.SetSize(FontSize);
  while (WidthMax > 0 && font.GetSize() > kSmallestFontSize &&
         font.StringWidth(text) > WidthMax * (Scale * scale2_)) {
    font.SetSize(font.GetSize() - 1);
  }
  return font.GetSize();
}

Balloon::Box Balloon::Measure(float tipX, float tipY, int textWidth, int /*fontHeight*/) const {
  const auto piece = [this](int frame) { return Seb ? Seb->GetBoundingRect(frame) : Rect(); };
  const int leftWidth = piece(kTopLeft).Width;
  const int rightWidth = piece(kTopRight).Width;
  const int topHeight = piece(kTopLeft).Height;
  const int bottomHeight = piece(kBottomLeft).Height;
  // Even, so that the tail stays in the middle.
  const int textRoom = std::max((textWidth - kTextOverlap) / 2 * 2, 0);
  const int width = leftWidth + left_.space + textRoom + right_.space + rightWidth;
  const int height = topHeight + topSpace_ + bottomSpace_ + bottomHeight;

  // A box 48 wide and 20 high with its tip at (100, 100) runs from 75 to 123 across and from 78 to
  // 98 down, which leaves 2 units for the tail.
  const RectangleF outer =
      RectangleF::FromSize(tipX - width / 2 - 1, tipY - height - kTailHeight, width, height);
  return {.tip = {tipX, tipY},
          .outer = outer,
          .inner = {outer.left + leftWidth, outer.top + topHeight, outer.right - rightWidth,
                    outer.bottom - bottomHeight},
          .overlap = (textWidth - textRoom) / 2.0f,
          .lineTop = outer.top + kTextInset + topSpace_};
}

// The clip and the box are compared on the target, and the slide is made in the box's units. A
// speaker outside the clip is not brought into it.
Balloon::Box Balloon::SlidInsideClip(const Graphics& g, const Box& box) const {
  const RectangleF onTarget = Upright(g.GetTransRect(box.outer));
  const BoxF clip = g.GetRenderRect();
  const float clipRight = clip.x + clip.width;
  const float tipOnTarget = g.GetTransPoint(box.tip.x, box.tip.y).x;
  const bool speakerInside = clip.x <= tipOnTarget && tipOnTarget <= clipRight;
  // A box of no width would make the division further down one by zero.
  if (onTarget.Width() <= 0 || !speakerInside) return box;

  float wanted = 0;  // in target pixels
  // The left edge goes first, so a box wider than the clip shows its beginning if the tail allows
  // it.
  if (onTarget.left < clip.x) {
    wanted = clip.x - onTarget.left;
  } else if (onTarget.right > clipRight) {
    wanted = clipRight - onTarget.right;
  }
  // For a box from 74 to 122 that lands on pixels -12 to 84, with the clip starting at 0, 12
  // pixels are wanted at half a unit each, so 6 units. With the tip at 100 and the straight part
  // from 82 to 116, the shift may run from -11 to 13, and 6 is taken whole.
  const float unitsPerPixel = box.outer.Width() / onTarget.Width();
  // The tail keeps to the straight part of the box's bottom edge.
  const float most = box.tip.x - kTailTip.x - box.inner.left;
  const float least = box.tip.x + kTailTip.x - box.inner.right;
  // The straight part is narrower than the 10 units that the tail needs. `std::clamp` must not be
  // given a lower bound above the upper one.
  if (least > most) return box;
  const float shift = std::clamp(wanted * unitsPerPixel, least, most);

  // The tip stays where it is, and with it the tail. Text and side pictures are placed from
  // `inner`, so they move along.
  Box slid = box;
  slid.outer = {box.outer.left + shift, box.outer.top, box.outer.right + shift, box.outer.bottom};
  slid.inner = {box.inner.left + shift, box.inner.top, box.inner.right + shift, box.inner.bottom};
  return slid;
}

// Worked out, and answered, in units divided by `Scale`.
std::optional<RectangleF> Balloon::VisibleArea(const Box& box, float x, float y,
                                               const Matrix4& m) const {
  const auto toLocal = [&](const RectangleF& area) {
    const auto convert = [this](float mapped, float tip) {
      // With `Scale` 2, `scale2_` 1 and a tip at 40, an edge mapped to 60 gives 15 - 10 = 5.
      // `DrawOnScreen` makes that 10 units of the box, which its matrix enlarges to the 20 between
      // the tip and the edge.
      return mapped / Scale / Scale - tip / Scale / Scale / scale2_;
    };
    const Vec3 first = m.MultiplyPoint({area.left, area.top, 0});
    const Vec3 last = m.MultiplyPoint({area.right, area.bottom, 0});
    return RectangleF(convert(first.x, x), convert(first.y, y), convert(last.x, x),
                      convert(last.y, y));
  };
  const float bottom = box.outer.bottom + (isTail_ ? kTailHeight : 0);
  const RectangleF own(box.outer.left / Scale, box.outer.top / Scale, box.outer.right / Scale,
                       bottom / Scale);
  // The limits start well outside the box, because callbacks may draw beyond it. The clip and the
  // masks then narrow them.
  Visibility visibility{own,
                        {own.left - kUnclippedMargin, own.top - kUnclippedMargin,
                         own.right + kUnclippedMargin, own.bottom + kUnclippedMargin}};
  // The clip goes before the masks, so that a mask is judged by the part of the box that the clip
  // left.
  if (clip_) visibility.ApplyClip(toLocal(*clip_));
  for (const RectangleF& mask : maskList_) {
    if (!visibility.ApplyMask(toLocal(mask))) return std::nullopt;
  }
  return visibility.limits;
}

// Where the whole balloon can put pixels, in the units of the box; none where a caller draws
// beside the text, or the text holds pictures. A glyph may reach a line's height beyond its
// advance, and a small text, whose advances are rounded to whole pixels, may come to twice its
// measured width.
std::optional<RectangleF> Balloon::Reach(const Box& box, const String& text, int textWidth,
                                         int fontHeight) const {
  if (render_ || text.Contains(u'<')) return std::nullopt;
  const float textLeft = box.ContentLeft() + left_.space;
  // A text 40 wide from 10, in a font 9 high, is taken to reach from 1 to 99.
  RectangleF reach = {textLeft - fontHeight, box.lineTop - fontHeight,
                      textLeft + 2 * textWidth + fontHeight, box.lineTop + 2 * fontHeight};
  if (const std::optional<RectangleF> frame = FrameReach(box)) {
    reach = Union(reach, *frame);
  } else if (Seb) {
    // There is a frame, but where it draws is not known, so no bound can be given. Without a
    // sprite set no frame is drawn, and the text and pictures decide alone.
    return std::nullopt;
  }
  const auto [leftPicture, rightPicture] = SidePictureLefts(box);
  if (left_.seb) reach = Union(reach, SideReach(left_, leftPicture, box.lineTop, fontHeight));
  if (right_.seb) reach = Union(reach, SideReach(right_, rightPicture, box.lineTop, fontHeight));
  return reach;
}

std::pair<float, float> Balloon::SidePictureLefts(const Box& box) const {
  // The added 1 puts the right picture's gap on the side of the text; on the left the gap follows
  // the picture by itself.
  return {box.ContentLeft(), box.ContentRight() - right_.space + 1};
}

// Where a side's picture lands: its bounds stand centred on the text line from `x`.
RectangleF Balloon::SideReach(const Side& side, float x, float lineTop, int fontHeight) {
  const Rect bounds = side.seb->GetBoundingRect(side.frame);
  return RectangleF::FromSize(x, lineTop + (fontHeight - bounds.Height) / 2, bounds.Width,
                              bounds.Height);
}

// Whether anything of the balloon can land inside the clip, which is then the balloon's own.
bool Balloon::ShowsWithinClip(Graphics& g, const Box& box, const String& text,
                              int textWidth) const {
  const std::optional<RectangleF> reach = Reach(box, text, textWidth, g.GetFont().GetHeight());
  // With no known reach the balloon is drawn, as skipping it might lose something visible.
  if (!reach) return true;
  // Pushing the reach narrows the clip to what both share, and an empty region then means that
  // nothing can show. It is popped at once, as this is just a question.
  g.ClipRect(reach->left, reach->top, reach->Width(), reach->Height(), /*push=*/true);
  const bool shows = !IsEmpty(g.GetClipRegion());
  g.PopClip();
  return shows;
}

// The stencil that the balloon's clip is kept in is written as large as the limits, in every
// frame that the balloon moves; a frame that lies wholly inside them is cut alike by the clip
// outside the balloon's.
void Balloon::DrawFrameWithin(Graphics& g, const Box& box, const BoxF& limits) const {
  const std::optional<RectangleF> reach = FrameReach(box);
  const RectangleF clip = RectangleF::FromSize(limits.x, limits.y, limits.width, limits.height);
  if (!reach || !LandsWithin(g, *reach, clip)) {
    DrawFrame(g, box);
    return;
  }
  // The caller's guard will still pop one clip, and the text and the sides need it too, so the
  // same limits are pushed again after the frame.
  g.PopClip();
  DrawFrame(g, box);
  g.ClipRect(limits.x, limits.y, limits.width, limits.height, /*push=*/true);
}

// Corners are drawn whole, edges are tiled along one axis and the centre along both. Drawing and
// reach both use this list, so they cannot disagree about a piece's place.
std::vector<Balloon::PlacedPiece> Balloon::FramePieces(const Box& box) const {
  constexpr int kOwn = Seb::kOwnSize;
  const RectangleF& outer = box.outer;
  const RectangleF& inner = box.inner;
  const int width = RoundHalfEven(inner.Width());
  const int height = RoundHalfEven(inner.Height());
  std::vector<PlacedPiece> pieces = {
      {kTopLeft, {outer.left, outer.top}},
      {kTop, {inner.left, outer.top}, Vec2i{width, kOwn}},
      {kTopRight, {inner.right, outer.top}},
      {kLeft, {outer.left, inner.top}, Vec2i{kOwn, height}},
      {kCentre, {inner.left, inner.top}, Vec2i{width, height}},
      {kRight, {inner.right, inner.top}, Vec2i{kOwn, height}},
      {kBottomLeft, {outer.left, inner.bottom}},
      {kBottom, {inner.left, inner.bottom}, Vec2i{width, kOwn}},
      {kBottomRight, {inner.right, inner.bottom}},
  };
  // The tail comes last, to lie over the bottom edge. Its origin is set back so that its point
  // meets the tip: for a tip at (100, 50) it is drawn at (95, 44), while the measured frame ends
  // at 48.
  if (isTail_) pieces.push_back({kTail, {box.tip.x - kTailTip.x, box.tip.y - kTailTip.y}});
  return pieces;
}

void Balloon::DrawFrame(Graphics& g, const Box& box) const {
  for (const PlacedPiece& placed : FramePieces(box)) {
    if (placed.tiled) {
      DrawRepeat(g, placed.at.x, placed.at.y, placed.tiled->x, placed.tiled->y, *Seb, placed.piece);
    } else {
      Seb->DrawFrame(g, placed.at.x, placed.at.y, Seb->img(), placed.piece);
    }
  }
}

// An anchor's offset of the sprite set lasts only for its own draw, so a piece lands at its place
// plus its layers' own offsets.
RectangleF Balloon::ReachOf(const PlacedPiece& placed) const {
  // A piece drawn whole keeps its own offset, which the bounds include. A tiled one ignores it, as
  // `DrawRepeat` does.
  if (!placed.tiled) {
    const Rect bounds = Seb->GetBoundingRect(placed.piece);
    return RectangleF::FromSize(placed.at.x + bounds.X, placed.at.y + bounds.Y, bounds.Width,
                                bounds.Height);
  }
  const Sprite sprite = Seb->GetSprite(placed.piece, 0);
  const int width = placed.tiled->x == Seb::kOwnSize ? sprite.W() : placed.tiled->x;
  const int height = placed.tiled->y == Seb::kOwnSize ? sprite.H() : placed.tiled->y;
  return RectangleF::FromSize(placed.at.x, placed.at.y, width, height);
}

std::optional<RectangleF> Balloon::FrameReach(const Box& box) const {
  if (!Seb) return std::nullopt;
  std::optional<RectangleF> reach;
  for (const PlacedPiece& placed : FramePieces(box)) {
    const RectangleF piece = ReachOf(placed);
    // The first piece starts the union; starting from an empty rectangle would pull in the origin.
    reach = reach ? Union(*reach, piece) : piece;
  }
  return reach;
}

void Balloon::DrawText(Graphics& g, const Box& box, const String& text, int fontSize) const {
  const float x = box.ContentLeft() + left_.space;
  // A smaller font is moved down by half the difference to stay in the middle of the line: size 5
  // goes down by 2.
  const float y = box.lineTop + (kStandardFontSize - fontSize) / 2.0f;
  const auto draw = [&](const String& shown, float drop) {
    // The full text decides, not the one shown, so that the shadow, which has lost its colour
    // tags, is laid out by the same call as the text above it.
    if (text.Contains(u'<')) {
      g.DrawString2(shown, x, y + drop);
    } else {
      g.DrawString(shown, x, y + drop);
    }
  };
  if (isShadow_) {
    // This setting is shared by all text layout, so it is put back when the block ends, before the
    // text itself is drawn with its pictures.
    const bool pictographsVisible = TextLayout::IsPictographVisible();
    TextLayout::SetPictographVisible(false);
    const ScopeExit restore([&] { TextLayout::SetPictographVisible(pictographsVisible); });
    // Colour tags left in would draw parts of the shadow in the colours of the text.
    const String uncoloured = TextLayout::RemoveColorTag(text);
    g.SetColor(shadowColor_);
    draw(uncoloured, 0.5f);
    // A second shadow closer to the text, which a weak device is spared.
    if (!MediaHooks::GetInstance().isWeakDrawDevice()) draw(uncoloured, 0.25f);
  }
  g.SetColor(TextColor);
  draw(text, 0);
}

void Balloon::DrawSides(Graphics& g, const Box& box, int fontHeight) const {
  const auto drawPicture = [&](const Side& side, float x) {
    if (!side.seb) return;
    const Rect bounds = side.seb->GetBoundingRect(side.frame);
    // Taking off the bounds' own offset makes the visible part start at `x`. `SideReach` counts on
    // this placing.
    side.seb->DrawFrame(g, x - bounds.X, box.lineTop - bounds.Y + (fontHeight - bounds.Height) / 2,
                        side.seb->img(), side.frame);
  };
  const auto [leftPicture, rightPicture] = SidePictureLefts(box);
  drawPicture(left_, leftPicture);
  drawPicture(right_, rightPicture);
  if (!render_) return;

  constexpr int kReachAbove = 4;
  constexpr int kReachBelow = 5;
  const float top = box.inner.top - kReachAbove;
  const float bottom = box.inner.bottom + kReachBelow;
  const float leftX = box.ContentLeft();
  const float rightX = box.ContentRight() - right_.space;
  // The areas are the reserved spaces without the pictures' gap of 1. A callback is called even
  // where both spaces are 0 wide.
  render_(g, box.lineTop, {leftX, top, leftX + left_.space, bottom},
          {rightX, top, rightX + right_.space, bottom}, Frame);
}

void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, const fw::Seb& seb,
                         int frame) {
  const Sprite sprite = seb.GetSprite(frame, 0);
  // Besides having nothing to draw, a sprite of no size would keep the loops below from ever
  // advancing.
  if (!sprite.IsImage() || sprite.W() < 1 || sprite.H() < 1) return;
  if (width == Seb::kOwnSize) width = sprite.W();
  if (height == Seb::kOwnSize) height = sprite.H();
  std::vector<Graphics::ImageTile> tiles;
  for (int row = 0; row < height; row += sprite.H()) {
    for (int column = 0; column < width; column += sprite.W()) {
      // The last tile of a row or column is cut in both source and destination, so it is not
      // squeezed: a width of 20 with a sprite 8 wide gives tiles of 8, 8 and 4.
      const float tileWidth = std::min(sprite.W(), width - column);
      const float tileHeight = std::min(sprite.H(), height - row);
      tiles.push_back({.destination = {x + column, y + row, tileWidth, tileHeight},
                       .source = {float(sprite.U()), float(sprite.V()), tileWidth, tileHeight}});
    }
  }
  g.DrawImageTiles(seb.GetImage(sprite.TexId()), tiles);
}

}  // namespace fw
