#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/config.h"
#include "framework/graphics/graphics.h"

namespace fw::test {

// Pixels read back from the GPU, counted from the top-left corner.
class Snapshot {
 public:
  // Of the target that is bound, which is the screen between frames.
  static Snapshot Take();

  int Width() const { return width_; }
  int Height() const { return height_; }
  int At(int x, int y) const;  // 0xAARRGGBB
  // Compares red, green and blue, allowing for the GPU's rounding.
  testing::AssertionResult Has(int x, int y, int color, int tolerance = 2) const;
  int Count(int color) const;
  // The smallest box around every pixel of another colour; all zero when there is none.
  BoxI BoundsOfAllBut(int background) const;
  // An area as rows of letters (see ColorOfLetter), with '?' for any other colour.
  std::vector<std::string> Letters(int x, int y, int width, int height) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<int> pixels_;
};

// '.' is black, ' ' is clear, and R, G, B, Y, M, C and W are the pure colours and white.
int ColorOfLetter(char letter);
ImagePtr ImageOfLetters(const std::vector<std::string>& rows);
ImagePtr ImageOfColors(int width, const std::vector<int>& argb);

// Draws frames through real OpenGL ES, with no display, and reads them back.
class ScreenTest : public testing::Test {
 protected:
  using Painter = std::function<void(Graphics& g)>;

  explicit ScreenTest(int width = 64, int height = 64);
  ~ScreenTest() override;

  // Runs one frame as the shell does: offscreen targets, the clear, and then `paint`.
  Snapshot Frame(const Painter& paint, int background = Graphics::BLACK);
  // The same, with `paint` inside a GL-render bracket.
  Snapshot BatchedFrame(const Painter& paint, int background = Graphics::BLACK);

 private:
  // What the test changes, given back as it found it.
  float imageExpand_ = Graphics::GetImageExpand();
  bool print_ = Config::PRINT;
  std::unique_ptr<Graphics> screen_;
};

}  // namespace fw::test
