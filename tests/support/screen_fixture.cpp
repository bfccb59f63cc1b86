/*
 * Draws test frames on a headless GPU and turns the pixels into snapshots that a test can compare
 * by colour, box or letter. ScreenTest installs the GPU and the global graphics settings, Frame
 * runs one whole frame through them, and Snapshot::Take copies the result, so a snapshot stays
 * valid after later frames. Colour comparisons go through LookAlike, which ignores alpha. The
 * letter table serves both ways: to build small images and to print areas of a snapshot.
 */
#include "tests/support/screen_fixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "framework/base/config.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/image.h"
#include "platform/gpu/gl/gl_gpu.h"

namespace fw::test {
namespace {

const std::map<char, int> kColorsByLetter = {
    {' ', 0},
    {'.', Graphics::BLACK},
    {'R', Graphics::RED},
    {'G', Graphics::LIME},
    {'B', Graphics::BLUE},
    {'Y', Graphics::YELLOW},
    {'M', Graphics::FUCHSIA},
    {'C', Graphics::AQUA},
    {'W', Graphics::WHITE},
};

bool LookAlike(int first, int second, int tolerance = 2) {
  const auto a = Graphics::GetColorElements(first);
  const auto b = Graphics::GetColorElements(second);
  // The channel that differs most decides: FF0000 and FD0100 are 2 apart and still alike at the
  // default tolerance.
  return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) <= tolerance;
}

char LetterOf(int color) {
  for (const auto& [letter, candidate] : kColorsByLetter) {
    // The blank is left out because its value 0 has the red, green and blue of black. It comes
    // first in the map, so black pixels would otherwise read as blanks.
    if (letter != ' ' && LookAlike(color, candidate)) return letter;
  }
  return '?';
}

}  // namespace

Snapshot Snapshot::Take() {
  platform::Gpu& gpu = platform::GetGpu();
  const platform::TexturePtr& target = gpu.BoundTarget();
  Snapshot shot;
  shot.width_ = target ? target->Width() : gpu.ScreenWidth();
  shot.height_ = target ? target->Height() : gpu.ScreenHeight();
  const std::vector<uint8_t> rgba = gpu.ReadPixels({0, 0, shot.width_, shot.height_});
  // OpenGL returns the bottom row first, so the rows are taken from last to first. In a 64 x 64
  // target, the top-left pixel starts at byte 4 * 63 * 64 = 16128.
  for (int row = shot.height_ - 1; row >= 0; --row) {
    for (int column = 0; column < shot.width_; ++column) {
      const uint8_t* pixel = &rgba[4 * (row * shot.width_ + column)];
      shot.pixels_.push_back(Graphics::GetColorOfRGB(pixel[0], pixel[1], pixel[2], pixel[3]));
    }
  }
  return shot;
}

int Snapshot::At(int x, int y) const {
  // An x beyond the width would land in a neighbouring row, so it is checked by itself. A wrong y
  // falls outside the vector, where at() throws.
  CheckIndex(x, width_);
  return pixels_.at(y * width_ + x);
}

testing::AssertionResult Snapshot::Has(int x, int y, int color, int tolerance) const {
  return testing::AssertionResult(LookAlike(At(x, y), color, tolerance))
         << fmt::format("({}, {}) is {:06X}, compared with {:06X}", x, y, At(x, y) & 0xFFFFFF,
                        color & 0xFFFFFF);
}

int Snapshot::Count(int color) const {
  return std::ranges::count_if(pixels_, [&](int pixel) { return LookAlike(pixel, color); });
}

BoxI Snapshot::BoundsOfAllBut(int background) const {
  // Starts inside out, so the first differing pixel sets all four sides. Right and bottom are
  // exclusive: a lone pixel at (3, 5) gives 3, 5, 4, 6. If none differs, the width stays negative
  // and the box is zero.
  Rectangle bounds = {width_, height_, 0, 0};
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (LookAlike(At(x, y), background)) continue;
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                std::max(bounds.bottom, y + 1)};
    }
  }
  return bounds.Width() > 0 ? bounds.ToRect() : BoxI{};
}

std::vector<std::string> Snapshot::Letters(int x, int y, int width, int height) const {
  std::vector<std::string> rows(height);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) rows[row] += LetterOf(At(x + column, y + row));
  }
  return rows;
}

// Throws std::out_of_range for a letter that is not in the table.
int ColorOfLetter(char letter) { return kColorsByLetter.at(letter); }

ImagePtr ImageOfLetters(const std::vector<std::string>& rows) {
  std::vector<int> argb;
  for (const std::string& row : rows) {
    std::ranges::transform(row, std::back_inserter(argb), ColorOfLetter);
  }
  // The first row sets the width and the letters of all rows are run together, so the rows must be
  // equally long. An empty list throws.
  return ImageOfColors(rows.at(0).size(), argb);
}

ImagePtr ImageOfColors(int width, const std::vector<int>& argb) {
  // The colours come row after row: 6 of them at width 3 make 2 rows.
  const int height = argb.size() / width;
  ImagePtr image = Image::CreateImage(width, height, Image::Format::ARGB32);
  image->SetARGBPixels(0, 0, width, height, Array<int>(argb.begin(), argb.end()));
  return image;
}

ScreenTest::ScreenTest(int width, int height) {
  // The former settings are already kept by then, as the member initialisers run before this body.
  Config::PRINT = false;
  platform::InstallGpu(platform::MakeHeadlessGlGpu(width, height));
  Graphics::SetImageExpand(0);
  screen_ = std::make_unique<Graphics>();
}

ScreenTest::~ScreenTest() {
  EXPECT_EQ(TakeSwallowedErrors(), std::vector<std::string>{});
  // Done while the GPU is still installed, since the last line takes it away.
  Offscreen::DisposeAll();
  Graphics::SetImageExpand(imageExpand_);
  Config::PRINT = print_;
  platform::InstallGpu(nullptr);
}

Snapshot ScreenTest::Frame(const Painter& paint, int background) {
  Offscreen::LayoutAll();
  Offscreen::RenderAll();
  platform::GetGpu().Clear({Graphics::ArgbToColor(background), true, true});

  ++Config::checkCount_;
  Graphics::InitGUIGroup();
  screen_->Init(nullptr);
  screen_->BeginPaint();
  paint(*screen_);
  screen_->EndPaint();
  Graphics::EndGUIGroup();
  return Snapshot::Take();
}

Snapshot ScreenTest::BatchedFrame(const Painter& paint, int background) {
  // Holding `paint` by reference is enough, because Frame calls the painter before it returns.
  const auto bracketed = [&](Graphics& g) {
    g.BeginGLRender(true);
    paint(g);
    g.EndGLRender(false);
  };
  return Frame(bracketed, background);
}

}  // namespace fw::test
