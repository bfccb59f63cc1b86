#pragma once

#include <vector>

#include "framework/base/string.h"
#include "platform/gpu/gpu.h"

namespace fw {

// A line of text on the screen, or the name of a picture without words.
struct ScreenText {
  String text;
  platform::PixelRect area;  // in pixels

  bool operator==(const ScreenText&) const = default;
};

// Collects, while it lives, the texts that the application draws and the pictures that it names.
// One at a time.
class ScreenReader {
 public:
  ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;
  ~ScreenReader();

  void BeginFrame() {
    lines_.clear();
    pictures_.clear();
  }
  // What has been drawn in sight since then, in order: the runs of a line joined, and without the
  // copies that make outlines and shadows.
  std::vector<ScreenText> Texts() const;
  // The pictures named since then, in the order drawn.
  const std::vector<ScreenText>& Pictures() const { return pictures_; }

 private:
  void Add(std::u16string_view text, const platform::PixelRect& area);

  std::vector<ScreenText> pictures_;

  std::vector<ScreenText> lines_;
};

}  // namespace fw
