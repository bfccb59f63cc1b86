/*
 * Draws what the screens share: shadowed text, windows with a page counter and arrows, and command
 * buttons, besides a few position and rounding helpers. DrawWindow first finds how far the window
 * must rise, passes that lift to AppData for the plate, and builds the arrows' height and the two
 * returned rectangles from the same lift, so that they all move together. The arrows are added as
 * touch regions while the form is active. The DrawCommand overloads fill in defaults and end in
 * AppData, which also gets this form and its loop counter.
 */
#include "framework/base/fast_math.h"
#include "framework/graphics/graphics.h"
#include "framework/media/text_format.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/my_form_base.h"
#include "res/com.h"

namespace game {
namespace {

// DrawWindow measures its rectangle from this value on both axes.
constexpr int kBoxCentre = AppData::VIEW_W / 2;
constexpr int kLeftArrowFrame = 3;
constexpr int kRightArrowFrame = 1;

// The page arrows step outwards, and jump back.
int ArrowStep(int frame) {
  // The steps are 0, 1, 2 and 3, held for five frames each: frame 12 gives 12 / 5 = 2, and frame
  // 20 is back at 0.
  constexpr int kCycle = 20;
  constexpr int kFramesPerStep = 5;
  return frame % kCycle / kFramesPerStep;
}

// Zero, or the way up that a window must go to end inside the view.
// The plate may be taller than the window asked for: it is the plate that must stay on screen.
int WindowLift(const Graphics& g, int height) {
  constexpr int kBottomMargin = 6;
  const int asked = height + MyFormBase::TITLE_HEIGHT + kBottomMargin;
  const int bottom = g.GetOriginY() + std::max(asked, AppData::WindowPlateHeight(height));
  // A bottom of 260 in a view 240 high gives -20, and a bottom of 200 gives 0, so a window is
  // never pushed down.
  return std::min(0, GameView::GetInstance().GetGameHeight() - bottom);
}

// Takes "5" out of "12,5,+1". The length is checked first because a format without a comma has no
// second field.
String XFieldOf(const String& format) {
  const Array<String> fields = format.Split(u',');
  return fields.Length() > 1 ? fields[1] : "";
}

}  // namespace

void MyFormBase::DrawStringShadow(Graphics& g, const String& str, int x, int y, int anchor) {
  // The shadow goes first, so that the text covers it where the two overlap.
  g.DrawString(str, x + 1, y + 1, anchor, Graphics::BLACK);
  g.DrawString(str, x, y, anchor);
}

int MyFormBase::Color(int r, int g, int b, int a) { return Graphics::GetColorOfRGB(r, g, b, a); }

WindowMetrics MyFormBase::DrawWindow(Graphics& g, int width, int height, const String& title,
                                     const WindowOptions& options) {
  String caption = title;
  int flag = options.flag;
  // Pages count from zero, so page 0 of 3 reads "1/3". A single page still shows "1/1" but adds no
  // arrows, and a pageMax of 0 leaves the title alone.
  if (options.pageMax >= 1) caption = caption + " " + (options.page + 1) + "/" + options.pageMax;
  if (options.pageMax > 1) flag |= WNDFLAG_LEFT_ARW | WNDFLAG_RIGHT_ARW;

  const int lift = WindowLift(g, height);
  AppData::DrawWindow(g, width, height, lift, caption);
  if (Active()) {
    constexpr int kArrowInset = 7;
    const int arrowY = lift + (AppData::VIEW_H - height) / 2 + kArrowInset;
    AddPageArrows(g, width, arrowY, options.barArwSpace, flag);
  }

  // The area below the title. The title's height is added to the top and taken from the height, so
  // the bottom edge stays at kBoxCentre + lift + height / 2.
  const auto window =
      Rectangle::FromSize(kBoxCentre - width / 2, lift + TITLE_HEIGHT - height / 2 + kBoxCentre,
                          width, height - TITLE_HEIGHT);
  const Rectangle box(window.left + options.sideSpace, window.top + options.topSpace,
                      window.right - options.sideSpace, window.bottom - options.bottomSpace);
  // The inner box is returned even when the flag is not set and nothing is drawn for it.
  if (Check(flag, WNDFLAG_BOX)) AppData::DrawBox(g, box.left, box.top, box.right, box.bottom);
  return {window, box};
}

void MyFormBase::AddPageArrows(Graphics& g, int width, int y, int barArwSpace, int flag) {
  CountFrame(arwFrame_);
  // A barArwSpace of -1 puts the arrows near the window's sides and steps them by draw_. Other
  // values are a gap measured from the centre, stepped by arwFrame_.
  const bool inCorners = barArwSpace == -1;
  const int step = ArrowStep(inCorners ? draw_ : arwFrame_);
  // For a width of 200 the arrows start at -85 and +80 from the centre; for a barArwSpace of 30
  // they start at -36 and +33. The step is subtracted on the left and added on the right, which
  // moves them apart.
  const int leftX = kBoxCentre + (inCorners ? 15 - width / 2 : -6 - barArwSpace) - step;
  const int rightX = kBoxCentre + (inCorners ? width / 2 - 20 : 3 + barArwSpace) + step;

  const auto addArrow = [&](int x, int frame, Key::ID key) {
    const SebPtr arrow = Res::GetSeb(RESCOM_SEB::BARW);
    GameView::AddTouch(g, Key::STATE::DLGPAGE, x, y, Deref(arrow), frame, key);
  };
  if (Check(flag, WNDFLAG_LEFT_ARW)) addArrow(leftX, kLeftArrowFrame, Key::LEFT);
  if (Check(flag, WNDFLAG_RIGHT_ARW)) addArrow(rightX, kRightArrowFrame, Key::RIGHT);
}

TextFormat MyFormBase::LF(const String& format) { return TextFormat::Create(format); }

// Looks for a format in which the text fits the width, trying the wanted one and then ever smaller
// sizes. If even size 2 is too wide, that one is returned, so a result does not prove a fit. There
// is no result when Jp() holds.
std::optional<TextFormat> MyFormBase::LF(const String& format, Graphics& g, const String& text,
                                         int width) {
  constexpr int kLineHeight = 13;
  constexpr int kSmallestFont = 2;
  if (Jp()) return std::nullopt;

  int size = g.GetFont().GetHeight();
  if (!format.IsNull()) {
    const TextFormat wanted = LF(format);
    if (g.StringWidth(wanted, text) <= width) return wanted;
    // The wanted size has just failed, so the search starts one below it. A font of -1 names no
    // size, and then the current font's height is the start.
    if (wanted.GetFont() != -1) size = wanted.GetFont() - 1;
  }

  std::optional<TextFormat> smaller;
  for (; size >= kSmallestFont; --size) {
    // The last field is half of what the size leaves of a 13-pixel line: size 9 gives +2.
    smaller = LF(String::ValueOf(size) + "," + XFieldOf(format) + ",+" + (kLineHeight - size) / 2);
    if (g.StringWidth(*smaller, text) <= width) break;
  }
  return smaller;
}

BoxI MyFormBase::DrawCommand(Graphics& g, const String& str, int x, int y, bool active,
                             bool cursor) {
  return DrawCommand(g, str, x, y, 0, active, cursor);
}

BoxI MyFormBase::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                             bool cursor) {
  constexpr int kMargin = 1;
  return DrawCommand(g, str, x, y, anchor, active, kMargin, cursor);
}

BoxI MyFormBase::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                             int margin, bool cursor) {
  return AppData::DrawCommand(g, str, x, y, anchor, active, margin, cursor, this, loopCounter_);
}

// This overload and the one above take the same number of arguments and differ in where the bool
// stands, so `active` must be a real bool for the right one to be chosen.
BoxI MyFormBase::DrawCommand(Graphics& g, const String& str, int x, int y, int w, int anchor,
                             bool active, bool cursor) {
  return AppData::DrawCommand(g, str, x, y, static_cast<float>(w), anchor, active, cursor, this,
                              loopCounter_);
}

// The view's middle in the coordinates of the current Graphics, whose origin is therefore taken
// off. An odd width rounds up: 241 gives 121.
int MyFormBase::CenterX_() {
  return (GameView::GetInstance().GetGameWidth() + 1) / 2 -
         Deref(Graphics::GetCurrent()).GetOriginX();
}

int MyFormBase::CenterY_() {
  return (GameView::GetInstance().GetGameHeight() + 1) / 2 -
         Deref(Graphics::GetCurrent()).GetOriginY();
}

bool MyFormBase::IsLandspace_() { return GameView::GetInstance().GetGameWidth() > AppData::VIEW_W; }

bool MyFormBase::IsProtrait_() { return GameView::GetInstance().GetGameHeight() > AppData::VIEW_H; }

int MyFormBase::GetSoftKeyCalcPos(int posY) {
  constexpr int kAllowedOverlap = 14;
  // In a view no wider than VIEW_W the position moves up by the soft keys' height, less the
  // overlap.
  return IsLandspace_() ? posY : posY - GamePad::SIZE_SOFT_KEY_HEIGHT + kAllowedOverlap;
}

int MyFormBase::RoundFloat(float value) {
  // Rounding the magnitude sends halves away from zero on both sides: 2.5 gives 3 and -2.5 gives
  // -3.
  const int magnitude = ToInt(std::abs(value) + 0.5f);
  return value < 0 ? -magnitude : magnitude;
}

int MyFormBase::RotaryMotion(float angle, float scale) {
  return RoundFloat(scale * FastMath::Sin(angle));
}

}  // namespace game
