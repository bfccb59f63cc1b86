/*
 * Gathers the drawn texts and named pictures through two global observers that live as long as the
 * reader. Each report in sight is stored at once, with text runs joined into lines; Texts later
 * trims those lines and drops the copies.
 */
#include "framework/graphics/screen_reader.h"

#include <algorithm>

#include "framework/graphics/text_observer.h"

namespace fw {
namespace {

using platform::PixelRect;

bool IsCentreInside(const PixelRect& area, const PixelRect& clip) {
  // The near edges count as inside and the far ones do not: x 10 with width 5 has its centre at
  // 12, outside a clip that spans 0 to 12.
  const int x = area.x + area.width / 2;
  const int y = area.y + area.height / 2;
  return x >= clip.x && x < clip.x + clip.width && y >= clip.y && y < clip.y + clip.height;
}

bool IsCopyOf(const ScreenText& earlier, const ScreenText& later) {
  const int reach = later.area.height / 3;
  return std::abs(earlier.area.x - later.area.x) <= reach &&
         std::abs(earlier.area.y - later.area.y) <= reach && earlier.text == later.text;
}

// Whether the middle of what was drawn lies where drawing reached and on the screen.
bool IsInSight(const PixelRect& area, const PixelRect& clip) {
  const platform::Gpu& gpu = platform::GetGpu();
  const PixelRect screen = {0, 0, gpu.ScreenWidth(), gpu.ScreenHeight()};
  return IsCentreInside(area, clip) && IsCentreInside(area, screen);
}

}  // namespace

ScreenReader::ScreenReader() {
  // The observers capture this, so the reader must stay where it is, and a second one would take
  // over the first one's reports.
  textObserver = [this](std::u16string_view text, const PixelRect& area, const PixelRect& clip) {
    if (IsInSight(area, clip)) Add(text, area);
  };
  pictureObserver = [this](std::u16string_view name, const PixelRect& area, const PixelRect& clip) {
    if (IsInSight(area, clip)) {
      pictures_.push_back({.text = std::u16string(name), .area = area});
    }
  };
}

ScreenReader::~ScreenReader() {
  textObserver = nullptr;
  pictureObserver = nullptr;
}

void ScreenReader::Add(std::u16string_view text, const PixelRect& area) {
  const String run = std::u16string(text);
  if (!lines_.empty()) {
    ScreenText& last = lines_.back();
    const int gap = area.x - (last.area.x + last.area.width);
    const int slack = area.height / 5;
    const bool isOnSameLine = std::abs(area.y - last.area.y) <= slack;
    // For height 20 the slack is 4: gaps from -4 to 8 join, and those above 4 get a space. The
    // copy check matters for narrow runs: a 5 pixel wide letter redrawn 1 pixel to the right has a
    // gap of -4 and would be doubled.
    if (isOnSameLine && gap >= -slack && gap <= 2 * slack && !IsCopyOf(last, {run, area})) {
      last.text += (gap > slack ? " " : "") + run;
      last.area.width = area.x + area.width - last.area.x;
      return;
    }
  }
  lines_.push_back({run, area});
}

std::vector<ScreenText> ScreenReader::Texts() const {
  std::vector<ScreenText> texts;
  for (ScreenText line : lines_) {
    line.text = line.text.Trim();
    if (line.text.IsEmpty()) continue;
    // The later copy replaces the earlier, taking its place in the order too.
    std::erase_if(texts, [&](const ScreenText& earlier) { return IsCopyOf(earlier, line); });
    texts.push_back(std::move(line));
  }
  return texts;
}

}  // namespace fw
