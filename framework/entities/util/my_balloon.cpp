/*
 * Draws a speech balloon from sprite slices, a text and two side rooms. A draw settles the font
 * size, measures the frame into a Layout, finds the area that the clip and masks leave visible,
 * then draws frame, text and sides inside it, all placed from that same Layout. The setters only
 * store settings for the next draw. Drawing also changes the balloon: it translates the stored
 * text anew, records the rooms' rectangles and advances Frame.
 */
#include "framework/entities/util/my_balloon.h"

#include <algorithm>

#include "framework/base/hooks.h"
#include "framework/base/pelmo_math.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/util/resource_sets.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/balloon.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"

namespace ecs::ui {
namespace {

using namespace fw::balloon_piece;

constexpr int kOwnSize = -1;
constexpr int kDefaultFontSize = 9;  // what the frame is drawn for
constexpr int kSmallestFittedSize = 6;
constexpr int kTextOverlap = 3;  // of the text into the corner pieces, both together
constexpr int kTextInset = 2;    // from the top of the frame, below the tail's room
constexpr int kTailRoom = 2;
constexpr float kTailTipX = 5;
constexpr float kTailTipY = 6;
// How far past the box the side pieces and callbacks may still draw where no clip or mask sets a
// nearer limit.
constexpr float kUnclippedMargin = 200;
constexpr float kHalf = 0.5f;
constexpr float kShadowDrop = 0.5f;
constexpr float kShadowDropThin = 0.25f;
constexpr float kRoomReachAbove = 4;
constexpr float kRoomReachBelow = 5;
const fw::String kPictureTag = "<pic=";
const fw::String kPictureTagEnd = ">";
const fw::String kPictureStandIn = "  ";

fw::String Translated(const fw::String& text) { return fw::Hooks::Get().LT(text, nullptr); }

// Null while the common set or its balloon sprite is absent; the balloon then shows its text
// without a frame.
fw::SebPtr CommonBalloonSeb() {
  fw::ResourceManager* common = FindResourceSet(RSRES::COM);
  if (common == nullptr || !common->seb.HasIndex(MyBalloon::kBalloonSeb)) return nullptr;
  return common->seb[MyBalloon::kBalloonSeb];
}

// The text as it is measured: its first picture tag counts as two spaces.
fw::String MeasuredText(const fw::String& text) {
  const int start = text.IndexOf(kPictureTag);
  if (start < 0) return text;
  const int end = text.IndexOf(kPictureTagEnd, start);
  if (end < 0) return text;
  // For "ab<pic=7>c" start is 2 and end is 8, which leaves "ab", two spaces and "c". A tag that is
  // never closed was returned above as plain text.
  return text.Substring(0, start) + kPictureStandIn + text.Substring(end + 1);
}

// A missing sprite gives a default Rect, so Measure needs no null check of its own.
fw::Rect BoundsOf(const fw::SebPtr& seb, int frame) {
  return seb ? seb->GetBoundingRect(frame) : fw::Rect();
}

}  // namespace

// Sizes and places of one draw, in local drawing units.
struct MyBalloon::Layout {
  int fontSize = 0;
  int textW = 0;
  int innerW = 0;
  // The digits are the slice numbers: w0 and h0 belong to the top-left corner, w2 to the top-right
  // and h6 to the bottom-left.
  int w0 = 0;
  int h0 = 0;
  int w2 = 0;
  int h6 = 0;
  // W and H cover the whole frame with its rooms, but not the tail.
  int W = 0;
  int H = 0;
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  float textTop = 0;
  float half = 0;  // how far the text reaches beyond the room between the corners, each side
};

// The balloon's box and the limits it may be drawn within, in units divided by the scale.
struct MyBalloon::Region {
  fw::RectangleF box;
  // Becomes the clip rectangle of the draw; box only serves to judge how the masks lie.
  fw::RectangleF limits;

  void ApplyClip(const fw::RectangleF& clip) {
    limits.left = std::max(limits.left, clip.left);
    limits.top = std::max(limits.top, clip.top);
    limits.right = std::min(limits.right, clip.right);
    limits.bottom = std::min(limits.bottom, clip.bottom);
    // A clip wholly outside the limits would leave top below bottom or left beyond right. Pulling
    // these edges back gives an empty area instead of a negative size, and must come before the
    // box is cut to the limits.
    limits.top = std::min(limits.top, limits.bottom);
    limits.left = std::min(limits.left, limits.right);
    box.right = std::min(box.right, limits.right);
    box.top = std::max(box.top, limits.top);
    box.left = std::max(box.left, limits.left);
    box.bottom = std::min(box.bottom, limits.bottom);
  }

  // False when the mask hides the balloon.
  bool ApplyMask(const fw::RectangleF& m) {
    const bool touches = fw::PelmoMath::CheckHitRect(m.left, m.top, m.Width(), m.Height(), box.left,
                                                     box.top, box.Width(), box.Height());
    if (touches) return CutOffCoveredEnd(m);
    KeepClearOf(m);
    return true;
  }

  // Each flag says that the mask spans that edge's coordinate. Three flags mean that one whole end
  // is covered and the edge without a flag stays visible. Four mean full cover; fewer, such as a
  // covered corner or a band across the middle, also hide the whole balloon.
  bool CutOffCoveredEnd(const fw::RectangleF& m) {
    const bool left = m.left <= box.left && box.left <= m.right;
    const bool right = m.left <= box.right && box.right <= m.right;
    const bool top = m.top <= box.top && box.top <= m.bottom;
    const bool bottom = m.top <= box.bottom && box.bottom <= m.bottom;
    if (left + right + top + bottom != 3) return false;
    // For a box from 0 to 40 across and 0 to 20 down, a mask from -5 to 45 across and -10 to 8
    // down misses only the bottom edge, so box and limits now start at 8.
    if (!bottom) box.top = limits.top = m.bottom;
    if (!left) box.right = limits.right = m.left;
    if (!top) box.bottom = limits.bottom = m.top;
    if (!right) box.left = limits.left = m.right;
    return true;
  }

  // A mask straight beside the box moves the limit on that side to its near edge.
  void KeepClearOf(const fw::RectangleF& m) {
    const bool onLeft = m.right < box.left;
    const bool onRight = box.right < m.left;
    const bool above = m.bottom < box.top;
    const bool below = box.bottom < m.top;
    // A mask that lies diagonally off a corner sets two flags and changes nothing; cutting a limit
    // for it would also cut room that it does not cover.
    if (onLeft + onRight + above + below != 1) return;
    if (onLeft && m.right > limits.left) limits.left = m.right;
    if (onRight && m.left < limits.right) limits.right = m.left;
    if (above && m.bottom > limits.top) limits.top = m.bottom;
    if (below && m.top < limits.bottom) limits.bottom = m.top;
  }
};

MyBalloon::MyBalloon(const fw::String& text, int color) { Init(text, color); }

// WidthMax starts at 0 here because Init leaves it out, so a copy does not fit its text until it
// is given a width. Frame is taken over, so the copy counts on from there.
MyBalloon::MyBalloon(const MyBalloon& balloon) { Init(balloon); }

void MyBalloon::Init(const fw::String& text, int color) {
  SetText(text);
  TextColor = color;
  shadowColor_ = COLOR_SHADOW;
  isShadow_ = true;
  Scale = 1;
  isTail_ = true;
  leftSpaceSeb_ = nullptr;
  rightSpaceSeb_ = nullptr;
  render_ = nullptr;
  render2_ = nullptr;
  SetRooms(0, 0, 0, 0);
  // clip_ keeps its old rectangle, which is read only while isClip_ is true.
  isClip_ = false;
  // Looked up here and not again while drawing: a balloon set up before the common set is loaded
  // stays frameless until Seb is assigned or Init runs again.
  Seb = CommonBalloonSeb();
  Frame = 0;
  FontSize = kDefaultFontSize;
  maskList_.clear();
}

void MyBalloon::Init(const MyBalloon& from) {
  SetText(from.text_);
  TextColor = from.TextColor;
  shadowColor_ = from.shadowColor_;
  isShadow_ = from.isShadow_;
  Scale = from.Scale;
  isTail_ = from.isTail_;
  leftSpaceSeb_ = from.leftSpaceSeb_;
  leftSpaceSebFrame_ = from.leftSpaceSebFrame_;
  rightSpaceSeb_ = from.rightSpaceSeb_;
  rightSpaceSebFrame_ = from.rightSpaceSebFrame_;
  SetRooms(from.leftSpace_, from.rightSpace_, from.topSpace_, from.bottomSpace_);
  render_ = from.render_;
  render2_ = from.render2_;
  isClip_ = from.isClip_;
  Seb = from.Seb;
  FontSize = from.FontSize;
  Frame = from.Frame;
  clip_ = from.clip_;
  // The list is copied but its rectangles are shared, so a later AddMask on either balloon does
  // not reach the other.
  maskList_ = from.maskList_;
}

void MyBalloon::SetText(const fw::String& text) { text_ = Translated(text); }

void MyBalloon::SetRooms(int left, int right, int top, int bottom) {
  leftSpace_ = left;
  rightSpace_ = right;
  topSpace_ = top;
  bottomSpace_ = bottom;
}

// Masks add up until an Init clears or replaces the list. The size is turned into right and bottom
// edges here.
void MyBalloon::AddMask(int x, int y, int width, int height) {
  maskList_.push_back(std::make_shared<fw::Rectangle>(x, y, x + width, y + height));
}

// A second call replaces the first clip; only Init can switch clipping off again.
void MyBalloon::SetClip(int x, int y, int width, int height) {
  clip_ = fw::RectangleF(x, y, x + width, y + height);
  isClip_ = true;
}

void MyBalloon::SetSpace(int left, int right, int top, int bottom, BalloonRender render) {
  SetRooms(left, right, top, bottom);
  render_ = std::move(render);
  render2_ = nullptr;
  leftSpaceSeb_ = nullptr;
  rightSpaceSeb_ = nullptr;
}

void MyBalloon::SetSpace(int left, int right, int top, int bottom, BalloonRender2 render) {
  SetRooms(left, right, top, bottom);
  render2_ = std::move(render);
  render_ = nullptr;
  leftSpaceSeb_ = nullptr;
  rightSpaceSeb_ = nullptr;
}

void MyBalloon::SetSpace(fw::SebPtr leftSeb, int leftFrame, fw::SebPtr rightSeb, int rightFrame,
                         int top, int bottom, BalloonRender render) {
  const auto room = [](const fw::SebPtr& seb, int frame) {
    return seb ? seb->GetBoundingRect(frame).Width + 1 : 0;
  };
  // This call must come before the pieces are stored, since it clears both of them. A piece 12
  // wide gets a room of 13, a null piece a room of 0.
  SetSpace(room(leftSeb, leftFrame), room(rightSeb, rightFrame), top, bottom, std::move(render));
  leftSpaceSeb_ = std::move(leftSeb);
  leftSpaceSebFrame_ = leftFrame;
  rightSpaceSeb_ = std::move(rightSeb);
  rightSpaceSebFrame_ = rightFrame;
}

void MyBalloon::SetSpace(fw::SebPtr leftSeb, int leftFrame, fw::SebPtr rightSeb, int rightFrame,
                         int top, int bottom, BalloonRender2 render) {
  SetSpace(leftSeb, leftFrame, rightSeb, rightFrame, top, bottom, BalloonRender());
  // Set last because the call above resets render2_; the empty BalloonRender it passes leaves
  // render_ unset, so no more than one callback is held.
  render2_ = std::move(render);
}

void MyBalloon::SetShadow(bool show, int color) {
  isShadow_ = show;
  shadowColor_ = color;
}

void MyBalloon::Draw(fw::Graphics& g, float x, float y, int layer) {
  Draw(g, x, y, fw::Matrix4(), layer);
}

void MyBalloon::Draw(fw::Graphics& g, float x, float y, const fw::Matrix4& m, int layer) {
  SetText(text_);
  if (layer != kKeepLayer) g.GetMeshManager().SetDepthLayer(layer);
  // The caller's point, kept from before the coordinate switch: clip and masks are mapped from the
  // caller's side and are made relative to this point, while the layout uses x and y.
  const float x0 = x;
  const float y0 = y;
  const bool local = g.BeginLocalCoordinationIfNeeded(x, y);
  const int fontSize = FittingFontSize(g);
  // Pushed before measuring, because Measure and DrawSides both take their sizes from the current
  // font of g.
  g.PushFont(fontSize);

  const Layout layout = Measure(g, x, y, fontSize);
  Region region;
  if (FindVisibleRegion(layout, x, y, x0, y0, m, region)) {
    // The region is worked out from the tip, which is (x, y) here.
    const fw::RectangleF& limits = region.limits;
    g.ClipRect(x + limits.left * Scale, y + limits.top * Scale, limits.Width() * Scale,
               limits.Height() * Scale, true);
    if (Seb) DrawFrame(g, layout, x, y);
    DrawText(g, layout);
    DrawSides(g, layout);
    g.PopClip();
  }

  // The font and the local coordinates are undone for a hidden balloon too, so nothing above may
  // return early.
  g.PopFont();
  if (local) g.EndLocalCoordination();
  // Counts hidden draws as well, so an animation that follows Frame keeps running behind a mask.
  ++Frame;
}

int MyBalloon::FittingFontSize(fw::Graphics& g) const {
  int size = FontSize;
  if (WidthMax < 1) return size;
  fw::Font font = g.GetFont();
  font.SetSize(size, true);
  // Size 6 is the last one tested: a text still too wide at 6 leaves with 5. A FontSize already
  // below 6 is returned unchanged.
  while (size >= kSmallestFittedSize && font.StringWidth(text_) > WidthMax * Scale) {
    --size;
    font.SetSize(size, true);
  }
  return size;
}

MyBalloon::Layout MyBalloon::Measure(fw::Graphics& g, float x, float y, int fontSize) const {
  Layout layout;
  layout.fontSize = fontSize;
  layout.textW = g.StringWidth(MeasuredText(text_));
  // Rounded down to an even number and never negative. A text 40 wide gives 37 / 2 * 2 = 36, so
  // half becomes 2 and the text reaches 2 units over each corner; an empty text gives 0.
  layout.innerW = std::max((layout.textW - kTextOverlap) / 2 * 2, 0);
  layout.w0 = BoundsOf(Seb, kTopLeft).Width;
  layout.h0 = BoundsOf(Seb, kTopLeft).Height;
  layout.w2 = BoundsOf(Seb, kTopRight).Width;
  layout.h6 = BoundsOf(Seb, kBottomLeft).Height;
  layout.W = layout.w0 + layout.innerW + layout.w2 + leftSpace_ + rightSpace_;
  layout.H = layout.h0 + layout.h6 + topSpace_ + bottomSpace_;
  // W / 2 is a whole-number division. With W = 46 the frame runs from x - 24 to x + 22.
  layout.left = x - layout.W / 2 - 1;
  layout.top = y - layout.H - kTailRoom;
  layout.right = layout.left + layout.W;
  layout.bottom = layout.top + layout.H;
  // With y = 100, H = 20 and no top room, top is 78, bottom is 98 and the text line starts at 82.
  layout.textTop = y - layout.H + kTextInset + topSpace_;
  layout.half = (layout.textW - layout.innerW) * kHalf;
  return layout;
}

bool MyBalloon::FindVisibleRegion(const Layout& layout, float x, float y, float x0, float y0,
                                  const fw::Matrix4& m, Region& region) const {
  const float s = Scale;
  const auto mapped = [&](float px, float py) {
    // With an identity matrix and Scale 1, a clip edge at 80 for a balloon at x0 = 100 becomes
    // -20, the same measure from the tip that the box uses.
    const fw::Vec3 point = m.MultiplyPoint({px, py, 0});
    return std::pair(point.x / (s * s) - x0 / (s * s), point.y / (s * s) - y0 / (s * s));
  };
  const auto mappedRect = [&](float left, float top, float right, float bottom) {
    // Only two opposite corners are mapped, so the result bounds the area only while m keeps left
    // before right and top above bottom; a turned or mirrored matrix breaks that.
    const auto [l, t] = mapped(left, top);
    const auto [r, b] = mapped(right, bottom);
    return fw::RectangleF(l, t, r, b);
  };

  // The clip and the masks map to places relative to the tip, so the box is measured from it too.
  const float bottom = layout.bottom + (isTail_ ? kTailRoom : 0);
  // At Scale 1 the box ends at 0, the tip itself, with a tail and at -2 without one.
  region.box = {(layout.left - x) / s, (layout.top - y) / s, (layout.right - x) / s,
                (bottom - y) / s};
  region.limits = {region.box.left - kUnclippedMargin, region.box.top - kUnclippedMargin,
                   region.box.right + kUnclippedMargin, region.box.bottom + kUnclippedMargin};
  if (isClip_) region.ApplyClip(mappedRect(clip_.left, clip_.top, clip_.right, clip_.bottom));
  bool visible = true;
  // Order matters: each mask is judged against the box as the clip and the earlier masks have
  // already cut it.
  for (const std::shared_ptr<fw::Rectangle>& mask : maskList_) {
    const fw::RectangleF area = mappedRect(mask->left, mask->top, mask->right, mask->bottom);
    if (!region.ApplyMask(area)) visible = false;  // the other masks are still looked at
  }
  return visible;
}

void MyBalloon::DrawFrame(fw::Graphics& g, const Layout& layout, float x, float y) const {
  const fw::Seb& seb = *Seb;
  const auto whole = [&](int piece, float px, float py) {
    seb.DrawFrame(g, px, py, seb.img(), piece);
  };
  // Equals innerW plus both side rooms. The inner height is just the top and bottom rooms, so it
  // is 0 for a plain one-line balloon.
  const int innerWidth = layout.W - layout.w0 - layout.w2;
  const int innerHeight = layout.H - layout.h0 - layout.h6;
  const float innerLeft = layout.left + layout.w0;
  const float innerTop = layout.top + layout.h0;
  // One corner's width places the whole right column, and one corner's height the whole bottom
  // row, so the slices of a column or row must match in size to line up.
  const float rightColumn = layout.right - layout.w2;
  const float bottomRow = layout.bottom - layout.h6;

  whole(kTopLeft, layout.left, layout.top);
  DrawRepeat(g, innerLeft, layout.top, innerWidth, kOwnSize, seb, kTop);
  whole(kTopRight, rightColumn, layout.top);
  DrawRepeat(g, layout.left, innerTop, kOwnSize, innerHeight, seb, kLeft);
  DrawRepeat(g, innerLeft, innerTop, innerWidth, innerHeight, seb, kCentre);
  DrawRepeat(g, rightColumn, innerTop, kOwnSize, innerHeight, seb, kRight);
  whole(kBottomLeft, layout.left, bottomRow);
  DrawRepeat(g, innerLeft, bottomRow, innerWidth, kOwnSize, seb, kBottom);
  whole(kBottomRight, rightColumn, bottomRow);
  // Drawn last so that it lies over the bottom edge; the point (5, 6) of the piece lands on the
  // tip.
  if (isTail_) whole(kTail, x - kTailTipX, y - kTailTipY);
}

void MyBalloon::DrawText(fw::Graphics& g, const Layout& layout) const {
  // Keeps a resized text centred on the line of a size 9 text: size 7 moves it down by 1, size 11
  // up by 1.
  const float textY = layout.textTop + (kDefaultFontSize - layout.fontSize) * kHalf;
  const float textX = layout.left + layout.w0 + leftSpace_ - layout.half;
  // Decided once from the full text, so the shadow takes the same drawing call as the text even
  // after its colour tags are gone.
  const bool marked = text_.Contains(u'<');
  const auto draw = [&](const fw::String& shown, float y) {
    if (marked) {
      g.DrawString2(shown, textX, y);
    } else {
      g.DrawString(shown, textX, y);
    }
  };
  if (isShadow_) {
    // The switch belongs to TextLayout as a whole, not to this balloon, so the old value is kept
    // and put back before the coloured text is drawn.
    const bool pictographs = fw::TextLayout::IsPictographVisible();
    fw::TextLayout::SetPictographVisible(false);
    const fw::String plain = fw::TextLayout::RemoveColorTag(text_);
    g.SetColor(shadowColor_);
    draw(plain, textY + kShadowDrop);
    draw(plain, textY + kShadowDropThin);
    fw::TextLayout::SetPictographVisible(pictographs);
  }
  g.SetColor(TextColor);
  draw(text_, textY);
}

void MyBalloon::DrawSides(fw::Graphics& g, const Layout& layout) {
  const float leftX = layout.left + layout.w0 - layout.half;
  // This is exactly where the text ends, as leftX + leftSpace_ is where it starts: half widens the
  // gap between the rooms to the full text width.
  const float rightX = layout.right - layout.w2 - rightSpace_ + layout.half;
  const int fontHeight = g.GetFont().GetHeight();
  const auto drawPiece = [&](const fw::SebPtr& seb, int frame, float x) {
    if (!seb) return;
    const fw::Rect bounds = seb->GetBoundingRect(frame);
    // Centres the visible part of the piece on the text line; taking off bounds.Y and bounds.X
    // cancels the empty margin inside its frame.
    const float y = layout.textTop - bounds.Y + (fontHeight - bounds.Height) * kHalf;
    seb->DrawFrame(g, x - bounds.X, y, seb->img(), frame);
  };
  drawPiece(leftSpaceSeb_, leftSpaceSebFrame_, leftX);
  // The spare unit of a piece's room faces the text on both sides: after the left piece, before
  // the right one.
  drawPiece(rightSpaceSeb_, rightSpaceSebFrame_, rightX + 1);

  // Without top and bottom rooms the corners meet, and the rectangles are still 4 + 5 = 9 high.
  const float top = layout.top + layout.h0 - kRoomReachAbove;
  const float bottom = layout.bottom - layout.h6 + kRoomReachBelow;
  // Stored before the callback runs and readable afterwards through the getters. A hidden draw
  // does not get here, so they then keep the values of the last visible one.
  leftSpaceRect_ = {leftX, top, leftX + leftSpace_, bottom};
  rightSpaceRect_ = {rightX, top, rightX + rightSpace_, bottom};
  if (render2_) {
    render2_(g, layout.textTop, leftSpaceRect_, rightSpaceRect_, Frame);
  } else if (render_) {
    render_(g, layout.textTop, leftSpaceRect_, rightSpaceRect_);
  }
}

void MyBalloon::DrawRepeat(fw::Graphics& g, float x, float y, int width, int height,
                           const fw::Seb& seb, int frame) {
  fw::Balloon::DrawRepeat(g, x, y, width, height, seb, frame);
}

float MyBalloon::Clamp(float val, float min, float max) {
  return fw::Balloon::Clamp(val, min, max);
}

float MyBalloon::ClampMin(float val, float min) { return fw::Balloon::ClampMin(val, min); }

float MyBalloon::ClampMax(float val, float max) { return fw::Balloon::ClampMax(val, max); }

}  // namespace ecs::ui
