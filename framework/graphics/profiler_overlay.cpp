// Profiler::Draw, which lies here because the base library knows no drawing.

#include "framework/base/hooks.h"
#include "framework/base/profiler.h"
#include "framework/graphics/graphics.h"

namespace fw::Profiler {
namespace {

// The top byte is the alpha, so 0x80 is about half opaque and 0x40 about a quarter.
constexpr int kBackdrop = 0x80000000;
constexpr int kStripe = 0x40000000;
constexpr int kHeaderColor = 0xFFFF80FF;
constexpr int kRunningColor = 0xFFFFFFFF;
constexpr int kPausedColor = 0xFFE6E6E6;
constexpr int kTotalTimeColor = 0xFF00FFFF;
constexpr int kOwnTimeColor = 0xFFFFFF00;

constexpr int kLineHeight = 10;  // These two at scale 1.
constexpr int kFontSize = 9;
constexpr int kLabelX = 10;
constexpr int kTimeGap = 30;

// Indexed by the numeric value of Mode(), so the order has to match that of Modes.
constexpr FixedArray kModeNames{"Normal", "Unit", "Flat"};

// As large as the screen's scale allows, but small enough for every row to fit.
float TableScale(int height) {
  // The extra line is the header. With 19 rows and a height of 100, the table needs 200 and the
  // scale is at most 0.5.
  const int tableHeight = (Logs().Length() + 1) * kLineHeight;
  const float fitting = static_cast<float>(height) / static_cast<float>(tableHeight);
  return std::min(fitting, Hooks::Get().GetScaleRatio(false) / 100);
}

int LabelColumnWidth(const Graphics& g, int width) {
  int widest = 0;
  for (const Row& row : Logs()) widest = std::max(widest, g.StringWidth(row.label));
  // Long labels give way to the time column: at a width of 200 and a time 50 wide, labels get at
  // most 120. The widths depend on the current font, so DrawTable pushes its font first.
  return std::min(widest, width - kTimeGap - g.StringWidth("000.00 ms"));
}

int ColorOf(const Row& row, bool running) {
  // Only rows without indent get a mode's colour; in the remaining mode they look like the others.
  if (row.indent.IsEmpty() && Mode() == Modes::Normal) return kTotalTimeColor;
  if (row.indent.IsEmpty() && Mode() == Modes::Unit) return kOwnTimeColor;
  return running ? kRunningColor : kPausedColor;
}

void DrawTable(Graphics& g, int x, int y, int width, float scale, bool running) {
  const int fontSize = ToInt(scale * kFontSize);
  const int spacing = ToInt(scale);
  g.PushFont(fontSize);
  const ScopeExit popFont([&] { g.PopFont(); });

  int rowY = y + 1;
  g.SetColor(kHeaderColor);
  g.DrawString(String(kModeNames[static_cast<int>(Mode())]) + (running ? "" : " [stop]"), kLabelX,
               rowY);

  const int timeX = LabelColumnWidth(g, width) + kTimeGap;
  for (int index = 0; index < Logs().Length(); ++index) {
    const Row& row = Logs()[index];
    rowY += fontSize + spacing;
    // The stripe goes down before the row's texts, which would otherwise be covered by it.
    if (index % 2 == 0) {
      g.SetColor(kStripe);
      g.FillRect(x, rowY - spacing / 2, width, fontSize + spacing / 2 * 2);
    }
    g.SetColor(ColorOf(row, running));
    g.DrawString(row.label, kLabelX, rowY);
    g.DrawString(row.time, timeX, rowY);
  }
}

}  // namespace

void Draw(Graphics& g, int x, int y, int width, int height) {
  // Read before sampling is suspended for the drawing of the table itself.
  const bool running = Enabled();
  WithoutSampling([&] {
    g.SetColor(kBackdrop);
    g.FillRect(x, y, width, height);
    DrawTable(g, x, y, width, TableScale(height), running);
  });
}

}  // namespace fw::Profiler
