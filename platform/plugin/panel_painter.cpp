/*
 * Draws windows, plates, buttons' captions and wrapped text for one frame, building every shape
 * from filled rectangles. Lengths start as units and pass through Pixels, which scales them to the
 * screen's short side. Later fills cover earlier ones, so the order of calls makes the outlines,
 * bevels and shadows. Wrap and Measure let callers work out a height before DrawWindow, which
 * returns the rectangle for their content. Text that is drawn is also recorded in texts_ with its
 * place.
 */
#include "platform/plugin/panel_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/plugin/utf.h"
#include "platform/text/label.h"

namespace platform {
namespace {

using namespace palette;

constexpr float kShortSideUnits = 240;
constexpr int kWindowUnits = 204;
constexpr int kFrameUnits = 3;
constexpr int kTitleUnits = 19;
constexpr int kAwningUnits = 5;
constexpr int kAwningStripes = 17;
constexpr int kPaddingUnits = 9;
constexpr int kScreenMarginUnits = 6;
// The 2 makes room for the two scallop rows that DrawAwning paints below the awning's own height.
// The sum is 35 units.
constexpr int kAboveContentUnits = kTitleUnits + kAwningUnits + 2 + kPaddingUnits;
constexpr int kBelowContentUnits = kPaddingUnits + kFrameUnits;
constexpr std::u16string_view kNeverStartsALine = u"、。，．！？）」』ー.,!?)";

PixelRect Moved(const PixelRect& area, int right, int down) {
  return {area.x + right, area.y + down, area.width, area.height};
}

}  // namespace

// scale_ is computed from screen_, so screen_ must stay declared before it. A short side of 720
// pixels gives 3 pixels per unit.
PanelPainter::PanelPainter()
    : screen_{0, 0, GetGpu().ScreenWidth(), GetGpu().ScreenHeight()},
      scale_(std::min(screen_.width, screen_.height) / kShortSideUnits),
      white_(GetGpu().CreateTexture(1, 1)) {
  // Never destroyed: it must not outlive the font library at exit.
  static const auto& gameTypeface = *new TypefacePtr(LoadTypeface("Fonts/default"));
  typeface_ = gameTypeface;
  constexpr uint8_t kWhitePixel[] = {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
  white_->Upload(kWhitePixel);
  GetGpu().SetGuiGroup(std::nullopt);
}

// Each call rounds by itself, so the pixels of a sum can differ from the sum of the pixels: at a
// scale of 1.5, Pixels(3) twice is 10 but Pixels(6) is 9. Code that must line up has to group its
// units the same way.
int PanelPainter::Pixels(float units) const {
  return std::max(1, static_cast<int>(std::lround(units * scale_)));
}

PixelRect PanelPainter::Inset(const PixelRect& area, float units) const {
  const int by = Pixels(units);
  return {area.x + by, area.y + by, area.width - 2 * by, area.height - 2 * by};
}

void PanelPainter::Fill(const PixelRect& area, const Color& color) {
  const GuiQuad quad = {.left = float(area.x),
                        .top = float(area.y),
                        .right = float(area.x + area.width),
                        .bottom = float(area.y + area.height)};
  GetGpu().DrawGui(*white_, {&quad, 1}, true, color);
}

void PanelPainter::FillRounded(const PixelRect& area, const Color& color) {
  const int dot = Pixels(1);
  Fill({area.x + dot, area.y, area.width - 2 * dot, dot}, color);
  Fill({area.x, area.y + dot, area.width, area.height - 2 * dot}, color);
  Fill({area.x + dot, area.y + area.height - dot, area.width - 2 * dot, dot}, color);
}

void PanelPainter::DrawPlate(const PixelRect& area, const Ramp& ramp, bool sunken) {
  const int dot = Pixels(1);
  const PixelRect face = Inset(area, 1);
  FillRounded(area, ramp.darkest);
  // Fills the face with the shade of the right and bottom edges; the next fill is one dot shorter
  // both ways and leaves just those edges showing. Sinking swaps the two shades, which reverses
  // the light.
  Fill(face, sunken ? ramp.lightest : ramp.dark);
  Fill({face.x, face.y, face.width - dot, face.height - dot}, sunken ? ramp.dark : ramp.lightest);
  Fill(Inset(face, 1), ramp.light);
}

int PanelPainter::ContentWidth() const {
  return Pixels(kWindowUnits) - 2 * Pixels(kFrameUnits + kPaddingUnits);
}

int PanelPainter::MostContentHeight() const {
  // On a screen 240 pixels high this leaves 240 - (35 + 12 + 12) = 181 pixels.
  return screen_.height - Pixels(kAboveContentUnits + kBelowContentUnits + 2 * kScreenMarginUnits);
}

PixelRect PanelPainter::DrawWindow(std::u16string_view title, const Ramp& awning,
                                   int contentHeight) {
  const int width = Pixels(kWindowUnits);
  // Rounds the parts above and below the content separately, as the returned rectangle does for
  // its top, so the caller gets exactly contentHeight.
  const int height = Pixels(kAboveContentUnits) + contentHeight + Pixels(kBelowContentUnits);
  const PixelRect window = {(screen_.width - width) / 2, (screen_.height - height) / 2, width,
                            height};
  Fill(screen_, kVeil);
  FillRounded(Moved(window, Pixels(2), Pixels(3)), kShadow);
  DrawPlate(window, {kTeal.darkest, kTeal.darkest, kTeal.dark, kTeal.light});

  const PixelRect inner = Inset(window, kFrameUnits);
  const int paperTop = window.y + Pixels(kTitleUnits);
  // The paper starts below the title and runs to the inner bottom edge; the strip of plate left
  // above it serves as the title bar.
  const PixelRect paper = {inner.x, paperTop, inner.width, inner.y + inner.height - paperTop};
  Fill(paper, kGold.dark);
  Fill(Inset(paper, 1), kCream.lightest);
  DrawAwning({paper.x, paper.y, paper.width, Pixels(kAwningUnits)}, awning);

  const PixelRect bar = {inner.x, window.y + Pixels(1), inner.width, paperTop - window.y};
  const int stud = Pixels(3);
  for (const int x : {bar.x + stud, bar.x + bar.width - 2 * stud}) {
    FillRounded({x, bar.y + (bar.height - stud) / 2 - Pixels(1), stud, stud}, kGold.light);
  }
  // Three stud widths are kept free at each end, so that a long title shrinks before it reaches
  // the studs.
  DrawCaption(title, {bar.x + 3 * stud, bar.y, bar.width - 6 * stud, bar.height - Pixels(1)},
              kCream.lightest);
  return {(screen_.width - ContentWidth()) / 2, window.y + Pixels(kAboveContentUnits),
          ContentWidth(), contentHeight};
}

// Stripes that each end in a scallop, and cast a shadow on the paper.
void PanelPainter::DrawAwning(const PixelRect& area, const Ramp& ramp) {
  const int dot = Pixels(1);
  for (int stripe = 0; stripe < kAwningStripes; ++stripe) {
    // Both edges come from the whole width, not from a rounded stripe width, so neighbours meet
    // and the last one ends at the edge: 100 pixels over 17 stripes give edges 0, 5, 11, 17 and so
    // on to 100.
    const int left = area.x + area.width * stripe / kAwningStripes;
    const int width = area.x + area.width * (stripe + 1) / kAwningStripes - left;
    const auto drawShape = [&](int top, const Color& color) {
      Fill({left, top, width, area.height}, color);
      Fill({left + dot, top + area.height, width - 2 * dot, dot}, color);
      Fill({left + 3 * dot, top + area.height + dot, width - 6 * dot, dot}, color);
    };
    const bool coloured = stripe % 2 == 0;
    // The shadow is the same shape one dot lower and must come first, so that the stripe covers
    // all but its lower rim.
    drawShape(area.y + dot, kCream.dark);
    drawShape(area.y, coloured ? ramp.light : kWhite);
    Fill({left, area.y, width, dot}, coloured ? ramp.dark : kCream.dark);
  }
}

int PanelPainter::Measure(std::u16string_view text, int pixelSize) const {
  // Rounded up, so a fraction of a pixel counts as a whole one when testing whether a text fits.
  return static_cast<int>(std::ceil(MeasureText({typeface_, pixelSize}, text)));
}

size_t PanelPainter::FirstLineLength(std::u16string_view text, int pixelSize, int width) const {
  // The first character is taken without measuring, so even a width too small for it yields a line
  // and Wrap moves on.
  size_t fits = NextCharacter(text, 0);
  while (fits < text.size()) {
    const size_t next = NextCharacter(text, fits);
    if (Measure(text.substr(0, next), pixelSize) > width) break;
    fits = next;
  }
  if (fits == text.size()) return fits;

  // Only Latin words, and the names in a path, are kept whole.
  const size_t space = text.rfind(u' ', fits);
  // The search starts at `fits` itself, so a space right after the last fitting character counts.
  // If 10 characters of "open the door" fit, the space at 8 is found and the line is "open the".
  if (text[fits] < 0x100 && space != std::u16string_view::npos && space > 0) return space;
  const size_t slash = text.rfind(u'/', fits - 1);
  // The slash stays at the end of this line; searching from fits - 1 keeps slash + 1 within what
  // fits.
  if (text[fits] < 0x100 && slash != std::u16string_view::npos && slash > 0) return slash + 1;
  // A name longer than a line breaks after one of its dashes, or else before its extension.
  const size_t dash = text.find_last_of(u"_-", fits - 1);
  if (text[fits] < 0x100 && dash != std::u16string_view::npos && dash > 0) return dash + 1;
  const size_t dot = text.rfind(u'.', fits - 1);
  // A dot at 0 is refused: a line of length 0 would leave Wrap at the same place forever.
  if (text[fits] < 0x100 && dot != std::u16string_view::npos && dot > 0) return dot;
  const bool strandsPunctuation = kNeverStartsALine.find(text[fits]) != std::u16string_view::npos;
  const size_t earlier = PreviousCharacter(text, fits);
  // Takes one more character down with the punctuation, as long as something stays on the line: if
  // the mark at index 5 does not fit, the line ends at 4.
  return strandsPunctuation && earlier > 0 ? earlier : fits;
}

std::vector<std::u16string> PanelPainter::Wrap(std::u16string_view text, int pixelSize,
                                               int width) const {
  std::vector<std::u16string> lines;
  while (!text.empty()) {
    const size_t length = FirstLineLength(text.substr(0, text.find(u'\n')), pixelSize, width);
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
    // Drops the one separator at which the line ended, so it neither indents the next line nor
    // starts another. A line feed at the very end adds no empty line.
    if (text.starts_with(u'\n') || text.starts_with(u' ')) text.remove_prefix(1);
  }
  return lines;
}

void PanelPainter::DrawText(std::u16string_view text, int pixelSize, int x, int y,
                            const Color& color, bool isPlayersOwn) {
  if (text.empty()) return;
  DrawLabel({typeface_, pixelSize}, text, float(x), float(y), color);
  texts_.push_back(
      {std::u16string(text), {x, y, Measure(text, pixelSize), pixelSize}, isPlayersOwn});
}

void PanelPainter::DrawCaption(std::u16string_view text, const PixelRect& area, const Color& color,
                               bool isPlayersOwn) {
  int size = Pixels(kTextUnits);
  // Scales the size by the ratio of the widths: a caption 200 wide at size 30 in an area of 100
  // gets size 15. It is measured again below, because glyph widths need not shrink in exact
  // proportion.
  if (const int width = Measure(text, size); width > area.width) size = size * area.width / width;
  DrawText(text, size, area.x + (area.width - Measure(text, size)) / 2,
           area.y + (area.height - size) / 2, color, isPlayersOwn);
}

void PanelPainter::DrawLines(const std::vector<std::u16string>& lines, int pixelSize,
                             const PixelRect& area, const Color& color) {
  const int step = LineHeight(pixelSize);
  // The last line needs no spacing below it, so the block is one step - pixelSize shorter. Two
  // lines of size 20 have a step of 25 and take 45 pixels, which in a height of 65 start 10 down.
  int y = area.y + (area.height - step * static_cast<int>(lines.size()) + step - pixelSize) / 2;
  for (const std::u16string& line : lines) {
    DrawText(line, pixelSize, area.x + (area.width - Measure(line, pixelSize)) / 2, y, color);
    y += step;
  }
}

bool Contains(const PixelRect& area, float x, float y) {
  // The right and bottom edges are outside, so an empty rectangle contains no point and touching
  // ones share none.
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

}  // namespace platform
