/*
 * Places a speech balloon by the point its tail ends at and reveals its text as time passes.
 * SetText starts the clock, Update turns the elapsed time into a number of characters, and
 * ShownPart cuts the text to that number. Draw stores the anchor that the measuring and the tail
 * read, so the anchor must be set before the base class draws.
 */
#include "game/screens/runtime/my_balloon.h"

#include <algorithm>

#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/core/res.h"
#include "game/screens/runtime/shape.h"
#include "res/form_editor.h"

namespace game {
namespace {

constexpr int kRevealMillis = 50;
// Progress is counted in thousandths of a character, so speeds below one character per step still
// add up.
constexpr int kPerCharacter = 1000;
constexpr int kPadding = 4;  // between the frame's edge and the text

}  // namespace

void MyBalloon::SetText(const String& text) {
  const String before = Text();
  Balloon::SetText(text);
  // Setting the same text again, even on every frame, leaves a running reveal alone.
  if (Text() == before) return;
  isFinishedOneByOne_ = false;
  // Starting one step in the past lets the first Update show a character at once at the default
  // speed.
  beginTime_ = JSystem::CurrentTimeMillis() - kRevealMillis;
}

void MyBalloon::Update() {
  if (isFinishedOneByOne_) return;
  const int64_t now = JSystem::CurrentTimeMillis();
  // Zero means that the clock has not started, as with a text given to the constructor.
  if (beginTime_ == 0) beginTime_ = now - kRevealMillis;
  // At the default speed, 125 ms give 1000 * 125 / 50 = 2500, which shows two whole characters.
  const int64_t amount = SpeedOneByOne * (now - beginTime_) / kRevealMillis;
  // Length counts the characters of tags too, so a text with tags is marked finished some time
  // after its last visible character appears.
  isFinishedOneByOne_ = amount > Text().Length() * kPerCharacter;
  revealed_ = std::clamp<int64_t>(amount / kPerCharacter, 0, Text().Length());
}

// Tags do not count as characters.
String MyBalloon::ShownPart(const String& text) const {
  if (!IsDispOneByOne || isFinishedOneByOne_) return text;
  int end = 0;
  for (int shown = 0; shown < revealed_ && end < text.Length(); ++end) {
    // A '<' with no '>' after it counts as an ordinary character.
    const int tagEnd = text[end] == u'<' ? text.IndexOf(u'>', end) : -1;
    if (tagEnd == -1) {
      ++shown;
    } else {
      // The loop's own step then passes the '>'. With "<b>Hi" and one character revealed, end goes
      // from 0 to 2, then 3, counts the H and stops at 4, giving "<b>H".
      end = tagEnd;
    }
  }
  return text.Substring(0, end);
}

void MyBalloon::Draw(Graphics& g, float x, float y, int anchor, const Matrix4& matrix) {
  anchor_ = anchor;
  if (g.IsGUI()) Balloon::Draw(g, x, y, matrix);
}

bool MyBalloon::IsSideways() const { return anchor_ & Graphics::ANCHOR_MIDDLE; }

// The plain balloon's width, a height for all its lines, and a place by the anchor.
auto MyBalloon::Measure(float tipX, float tipY, int textWidth, int fontHeight) const -> Box {
  Box box = Balloon::Measure(tipX, tipY, textWidth, fontHeight);
  const int extraLines = std::ranges::count(Text(), u'\n');
  // Each line break adds one font height, so two breaks at height 12 add 24.
  box.inner.bottom += extraLines * fontHeight;
  box.outer.bottom = box.inner.bottom + 2 * kPadding;

  // The height must be final by now, because CornerFromTip places the box by it.
  const Vec2i corner = CornerFromTip(box);
  const float dx = tipX + corner.x - box.outer.left;
  const float dy = tipY + corner.y - box.outer.top;
  for (RectangleF* part : {&box.outer, &box.inner}) {
    *part = RectangleF::FromSize(part->left + dx, part->top + dy, part->Width(), part->Height());
  }
  // The text's line moves with the box, or it would stay where the base class put it.
  box.lineTop += dy;
  return box;
}

// Gives the outer box's top left corner relative to the tip. The centre anchor is tested before
// the left one, and whatever is neither counts as right.
Vec2i MyBalloon::CornerFromTip(const Box& upright) const {
  constexpr int kGapBelow = 5;
  constexpr int kGapAbove = 4;
  const int w = RoundHalfEven(upright.outer.Width());
  const int h = RoundHalfEven(upright.outer.Height());
  const int leftCap = RoundHalfEven(upright.inner.left - upright.outer.left);
  const int rightCap = RoundHalfEven(upright.outer.right - upright.inner.right);

  // With a height of 30, a top anchor puts the box 5 below the tip, and otherwise y is -34, which
  // leaves a gap of 4 above it.
  const int uprightY = anchor_ & Graphics::ANCHOR_TOP ? kGapBelow : -h - kGapAbove;
  const int y = IsSideways() ? -h / 2 : uprightY;
  if (anchor_ & Graphics::ANCHOR_CENTER) return {-w / 2, y};
  if (anchor_ & Graphics::ANCHOR_LEFT)
    return {IsSideways() ? leftCap - 1 : -LeftSpace() - leftCap, y};
  return {IsSideways() ? -w - rightCap + 3 : -w + RightSpace() + rightCap + 2, y};
}

void MyBalloon::DrawFrame(Graphics& g, const Box& box) const {
  Shape::DrawNineSlice(g, Res::GetImage(RESFORMEDITOR_IMG::NINE_SLICE_00),
                       box.ContentLeft() - kPadding, box.outer.top, box.outer.Width(),
                       box.outer.Height());
  if (HasTail()) DrawTail(g, box.tip);
}

void MyBalloon::DrawTail(Graphics& g, const Vec2& tip) const {
  constexpr int kSize = 8;
  // The values serve both as indices into kOffsets and as columns of the picture, so their order
  // must match both: kDown is 3 and reads from x = 24.
  enum Pointing : int { kLeft, kRight, kUp, kDown };
  constexpr std::array<Vec2i, 4> kOffsets = {{{0, -4}, {-7, -4}, {-4, 0}, {-4, -7}}};
  const Pointing sideways = anchor_ & Graphics::ANCHOR_LEFT ? kLeft : kRight;
  const Pointing upright = anchor_ & Graphics::ANCHOR_TOP ? kUp : kDown;
  const Pointing cell = IsSideways() ? sideways : upright;
  g.DrawImage(Res::GetImage(RESFORMEDITOR_IMG::NINE_SLICE), tip.x + kOffsets[cell].x,
              tip.y + kOffsets[cell].y, cell * kSize, 0, kSize, kSize);
}

}  // namespace game
