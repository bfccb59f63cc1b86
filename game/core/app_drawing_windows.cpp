// Windows, boxes, menu commands and scroll bars.

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_format.h"
#include "framework/surface/surface_base.h"
#include "game/core/app_data.h"
#include "game/core/lib_drawing.h"
#include "game/core/screen_bridge.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kOpaque = 255;

// The finger points at a row from its right.
void DrawFinger(Graphics& g, float right, float top, const FormBase* form, int frame) {
  constexpr Vec2i kOffset{7, 6};
  // A window covered by another one shows no finger, so the player sees it in the form on top
  // alone.
  if (!AppData::IsTopForm(form)) return;
  App().resCom().DrawSeb(g, right + kOffset.x, top + kOffset.y, RESCOM_SEB::FINGER_L, frame);
}

// Measures with the font in force, so a change of font has to come before this call.
BoxF TextBox(const Graphics& g, const String& text, float x, float y, int anchor) {
  const float width = g.GetFont().StringWidthF(text);
  const float height = g.GetFont().GetHeight();
  const Vec2 corner = Graphics::GetAnchorPositionF(x, y, width, height, anchor);
  return {corner.x, corner.y, width, height};
}

BoxI Truncated(float x, float y, float width, float height) {
  return {ToInt(x), ToInt(y), ToInt(width), ToInt(height)};
}

// Where a scroll bar's knob lies, measured from the start of the bar.
struct Knob {
  int start = 0;
  int length = 0;
};

std::optional<Knob> PlaceKnob(int barLength, int max, int numView, int pos) {
  // No knob is needed when everything fits. Past this line max is at least 2, so it can serve as a
  // divisor.
  if (numView <= 0 || numView >= max) return std::nullopt;
  // Hundredths keep the precision that whole pixels would lose. A bar of 102 with 40 items gives
  // 250, so showing 8 items from position 10 puts the knob at 26 with a length of 22.
  const int hundredthsPerItem = (barLength - 2) * 100 / max;
  const int start = 1 + pos * hundredthsPerItem / 100;
  // Near the end the knob is cut so that it stops before the border. In the same bar, position 32
  // starts at 81 and leaves 20 of the 22 pixels.
  const int length = std::min(numView * hundredthsPerItem / 100 + 2, barLength - 1 - start);
  return Knob{start, std::max(length, 1)};
}

template <typename DrawKnob>
void DrawTrack(Graphics& g, const BoxI& bar, int alpha, DrawKnob drawKnob) {
  // The alpha is set only below full opacity and cleared under the same condition, so an opaque
  // bar leaves the state of g alone. The knob is drawn between background and border.
  if (alpha < 1) return;
  if (alpha < kOpaque) Lib::SetAlpha(g, alpha);
  Lib::FillBox(g, bar.x + 1, bar.y + 1, bar.width - 2, bar.height - 2,
               AppDrawing::DEF_SCROLL_BAR_BG_COLOR);
  drawKnob();
  g.SetColor(AppDrawing::DEF_SCROLL_BAR_BORDER_COLOR);
  g.DrawRect2(bar.x, bar.y, bar.width, bar.height);
  if (alpha < kOpaque) Lib::ClearAlpha(g);
}

// A column of three frames from `head` on: its top, its tiled middle and its bottom.
void DrawColumn(Graphics& g, int seb, int head, int x, int y, int height) {
  ResourceManager& com = App().resCom();
  com.DrawSeb(g, x, y, seb, head);
  // height is the length of the tiled middle; the bottom piece is placed after it, at y + height.
  AppDrawing::DrawSebRepeat(g, com, x, y, seb, head + 1, AppDrawing::kOwnSize, height);
  com.DrawSeb(g, x, y + height, seb, head + 2);
}

}  // namespace

namespace {

// These values are also the frame numbers of the window animation.
enum : int { kTallPlate, kShortPlate };

// A height of 149 still gets the short plate, 150 the tall one.
int PlateOf(int GHeight) {
  constexpr int kTallFrom = 150;
  return GHeight >= kTallFrom ? kTallPlate : kShortPlate;
}

// A tall plate stands at the top of the box. A short one lies under the window that the box
// holds, its bar over the window's title row, so that the window's rows lie on its paper.
int PlateTop(int plate, int GHeight, int GTop) {
  constexpr int kBarHeight = 22;
  constexpr int kTitleRow = 16;
  if (plate == kTallPlate) return GTop;
  // The window is centred in the view, so its top is half its height above the middle. For a
  // height of 100 the plate starts at 50 - 16 + 22 = 56 above the middle, moved by GTop.
  return GTop + AppDrawing::VIEW_H / 2 + kTitleRow - GHeight / 2 - kBarHeight;
}

}  // namespace

// The title goes on the plate's own bar, so that it moves with the plate whatever the height.
void AppDrawing::DrawWindow(Graphics& g, int /*GWidth*/, int GHeight, int GTop, const String& T_S,
                            bool /*center*/) {
  constexpr int kTitleY = 8;
  constexpr int kTitleOutline = 0xFF6B6B6B;
  const int plate = PlateOf(GHeight);
  const int plateTop = PlateTop(plate, GHeight, GTop);
  App().resCom().DrawSeb(g, 0, plateTop, RESCOM_SEB::WINDOW, plate);
  g.SetColor(COLOR_SELECT_TEXT);
  // The title is centred in the view and not in the box.
  g.DrawStringBold(T_S, VIEW_W / 2, plateTop + kTitleY, kTitleOutline, Graphics::ANCHOR_CENTER);
}

// Chooses the plate by the same rule as DrawWindow, so both agree on its size. Gives 0 while the
// animation is not there.
int AppDrawing::WindowPlateHeight(int GHeight) {
  const Array<SebPtr>& animations = App().resCom().seb;
  if (!animations.HasIndex(RESCOM_SEB::WINDOW) || !animations[RESCOM_SEB::WINDOW]) return 0;
  return animations[RESCOM_SEB::WINDOW]->GetBRect(PlateOf(GHeight)).Height;
}

void AppDrawing::DrawBox(Graphics& g, int BoxX1, int BoxY1, int BoxX2, int BoxY2, int head) {
  constexpr int kPaper = 0xFFFFFFF5;
  constexpr int kBorder = 0xFFDDC098;
  constexpr int kInnerLine = 0xFFEBE5E5;
  const auto drawLines = [&](int color, int inset) {
    g.SetColor(color);
    // Horizontal lines lie one pixel lower than BoxY1 and BoxY2 say, vertical ones exactly on
    // BoxX1 and BoxX2. An inset of 1 moves all four inwards.
    for (const int y : {BoxY1 + 1 + inset, BoxY2 + 1 - inset}) g.DrawLine(BoxX1, y, BoxX2, y);
    for (const int x : {BoxX1 + inset, BoxX2 - inset}) g.DrawLine(x, BoxY1, x, BoxY2);
  };

  Lib::FillBox(g, BoxX1 + 2, BoxY1 + 2, std::max(BoxX2 - BoxX1 - 2, 0),
               std::max(BoxY2 - BoxY1 - 2, 0), kPaper);
  drawLines(kBorder, 0);
  drawLines(kInnerLine, 1);

  // Clockwise from the upper left, matching the four frames from head on. They come last so that
  // they cover the ends of the lines.
  const Vec2i corners[] = {
      {BoxX1, BoxY1}, {BoxX2 + 1, BoxY1}, {BoxX2 + 1, BoxY2 + 3}, {BoxX1, BoxY2 + 3}};
  int frame = head;
  for (const Vec2i corner : corners) {
    App().resCom().DrawSeb(g, corner.x, corner.y, RESCOM_SEB::WINDOW_CORNER, frame++);
  }
}

void AppDrawing::DrawRect3(Graphics& g, int x, int y, int width, int height) {
  const int right = x + width - 1;
  const int bottom = y + height - 1;
  g.DrawLine(x, y, right, y);
  g.DrawLine(x, bottom, right, bottom);
  // The upright sides leave out the corner pixels, which the two lines above have already drawn;
  // drawn twice, they would stand out in a translucent colour.
  g.DrawLine(x, y + 1, x, bottom - 1);
  g.DrawLine(right, y + 1, right, bottom - 1);
}

void AppDrawing::BeginWindow(Graphics& g) {
  SurfaceBase& view = ScreenRuntime::View();
  // Has to be read before the view opens its window, which may change the scale.
  const float scaleBefore = g.GetScale();
  view.BeginWindow(g);
  // If the scale falls from 100 to 80 the difference is 0.2, and the origin moves right and down
  // by a fifth of the game's size. An unchanged scale moves nothing.
  const float shrinkage = (scaleBefore - g.GetScale()) / 100;
  g.SetOrigin(g.GetOriginX() + ToInt(view.GetGameWidth() * shrinkage),
              g.GetOriginY() + ToInt(view.GetGameHeight() * shrinkage));
}

void AppDrawing::EndWindow(Graphics& /*g*/) { ScreenRuntime::View().EndWindow(); }

BoxI AppDrawing::DrawCommand(Graphics& g, const String& str, float x, float y, int anchor,
                             bool active, int margin, bool cursor, const FormBase* form,
                             int frame) {
  constexpr int kHighlight = 0xFFB17550;
  const BoxF text = TextBox(g, str, x, y, anchor);
  // The margin widens the box on both sides: text at 50 with width 40 and margin 5 gives a box
  // from 45 with width 50. The highlight goes FILL_MARGIN_W further, but the returned box does
  // not.
  const float left = text.x - margin;
  const float width = text.width + 2 * margin;
  if (active)
    g.FillRect(left - FILL_MARGIN_W, text.y - 2, width + 2 * FILL_MARGIN_W, text.height + 4,
               kHighlight);
  g.DrawString(str, text.x, text.y);
  if (cursor) DrawFinger(g, left + width, text.y, form, frame);
  return Truncated(left, text.y - 1, width, text.height + 2);
}

BoxI AppDrawing::DrawCommand(Graphics& g, const String& str, float x, float y, float w, int anchor,
                             bool active, bool cursor, const FormBase* form, int frame) {
  const BoxF text = TextBox(g, str, x, y, anchor);
  // The row is centred on x with the given width whatever the anchor; the anchor places the text
  // alone.
  if (active) g.FillRect(x - w / 2, text.y - 1, w, text.height + 2, COLOR_SELECT_BG);
  g.DrawString(str, x, y, anchor);
  if (cursor) DrawFinger(g, x + w / 2, text.y, form, frame);
  return Truncated(x - w / 2, text.y - 1, w, text.height + 2);
}

BoxI AppDrawing::DrawCommand(const TextFormat* lf, Graphics& g, const String& str, int x, int y,
                             int anchor, bool active, int margin, bool cursor, const FormBase* form,
                             int frame, std::optional<int> activeColor) {
  // Saves the font, because the layout below may change its size for this one command.
  g.PushFont();
  const ScopeExit restoreFont([&] { g.PopFont(); });
  // Outside Japanese the layout can move, resize and realign the text. This must happen before the
  // text is measured, or box and highlight would not fit it.
  if (lf && !AppData::Jp()) {
    Lib::SetFontSize(g, g.GetFont(), lf->GetFont());
    x = ToInt(lf->GetX(x));
    y = ToInt(lf->GetY(y));
    anchor = lf->GetAnchor(anchor);
  }

  const int textWidth = g.GetFont().StringWidth(str);
  const int height = g.GetFont().GetHeight();
  const Vec2i text = Graphics::GetAnchorPosition(x, y, textWidth, height, anchor);
  const int left = text.x - margin;
  const int width = textWidth + 2 * margin;
  // The highlight needs the form to be on top, but the active text colour does not, so a covered
  // window still shows which command is chosen.
  if (active && AppData::IsTopForm(form))
    g.FillRect(left, text.y - 1, width, height + 2, COLOR_COMMAND_BG);
  g.DrawString(str, text.x, text.y, Graphics::ANCHOR_DEFAULT, active ? activeColor : std::nullopt);
  if (cursor) DrawFinger(g, left + width, text.y, form, frame);
  return {left - FILL_MARGIN_W, text.y - 2, width + 2 * FILL_MARGIN_W, height + 4};
}

BoxI AppDrawing::DrawSelect(const TextFormat* lf, Graphics& g, const String& str, int x, int y,
                            int w, int anchor, bool active, bool cursor, const FormBase* form,
                            int frame) {
  const int height = g.GetFont().GetHeight();
  if (active) {
    g.FillRect(x, y - 1, w, height + 2, COLOR_SELECT_BG);
    // Grey marks a row that cannot be chosen, and it stays grey when the cursor is on it.
    const bool isDisabled = g.GetColor() == Graphics::GRAY;
    if (!isDisabled) g.SetColor(COLOR_COMMAND_TEXT);
  }
  // x, y is the corner of the row, while the text wants its anchor point. Reversing the shift
  // finds it: for a right anchor and w = 80 the shift is -80, so the text ends at x + 80.
  const Vec2i cornerFromAnchor = Graphics::GetAnchorPosition(0, 0, w, height, anchor);
  g.DrawString(lf ? *lf : TextFormat(), str, x - cornerFromAnchor.x, y - cornerFromAnchor.y,
               anchor);
  if (cursor) DrawFinger(g, x + w, y, form, frame);
  return {x, y, w, height};
}

void AppDrawing::DrawScrollBar(Graphics& g, int x, int y, int width, int height, int max,
                               int numView, int pos, int alpha) {
  DrawTrack(g, {x, y, width, height}, alpha, [&] {
    const std::optional<Knob> knob = PlaceKnob(height, max, numView, pos);
    if (knob)
      Lib::FillBox(g, x + 1, y + knob->start, width - 2, knob->length, DEF_SCROLL_BAR_COLOR);
  });
}

void AppDrawing::DrawHorizontalScrollBar(Graphics& g, int x, int y, int width, int height, int max,
                                         int numView, int pos, int alpha) {
  DrawTrack(g, {x, y, width, height}, alpha, [&] {
    const std::optional<Knob> knob = PlaceKnob(width, max, numView, pos);
    if (!knob) return;
    Lib::FillBox(g, x + knob->start, y + 1, knob->length, height - 2,
                 DEF_SCROLL_BAR_KNOB_BORDER_COLOR);
    // The second box is one pixel smaller on each side, which leaves the first visible as the
    // knob's border.
    Lib::FillBox(g, x + knob->start + 1, y + 2, knob->length - 2, height - 4,
                 DEF_SCROLL_BAR_KNOB_BG_COLOR);
  });
}

void AppDrawing::DrawVerticalScrollSeb(Graphics& g, int x, int y, int h, int value, int maximum,
                                       int largeChange, int seb, int type) {
  constexpr int kFramesPerColumn = 3;
  // Each type owns six frames, three for the track and three for the knob: type 1 has its track at
  // 6 to 8 and its knob at 9 to 11.
  const int trackHead = type * 2 * kFramesPerColumn;
  DrawColumn(g, seb, trackHead, x + 1, y, h);

  // maximum is the last index, hence the + 1; the 1 keeps the divisor above zero. With h = 100,
  // value 10, maximum 39 and largeChange 10, the 40 items give a knob from 25 with length 25.
  const int items = std::max({maximum + 1, largeChange, 1});
  const int knobStart = h * value / items;
  const int knobLength = std::min(h * largeChange / items, h - knobStart);
  if (knobLength >= 1)
    DrawColumn(g, seb, trackHead + kFramesPerColumn, x + 1, y + knobStart, knobLength);
}

void AppDrawing::DrawVerticalScroll(Graphics& g, int x, int y, int /*w*/, int h, int value,
                                    int maximum, int largeChange) {
  DrawVerticalScrollSeb(g, x, y, h - 1, value, maximum, largeChange, RESCOM_SEB::SCROLL_UI, 0);
}

void AppDrawing::DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, int value,
                                     int maximum, int largeChange) {
  DrawVerticalScroll(g, x, y, w, h - 1, value, maximum, largeChange);
}

}  // namespace game
