/*
 * Takes screenshots through the form stack with a real headless GPU and checks the saved picture
 * files. Capture() requests the shots, steps frames until they are done and checks that the pause,
 * the canvas height and the single callback are as they should be. The tests then decode the files
 * and compare single pixels.
 */
#include <gtest/gtest.h>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "platform/gpu/gl/gl_gpu.h"
#include "platform/gpu/gpu.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

struct RealGpu {
  RealGpu() { platform::InstallGpu(platform::MakeHeadlessGlGpu(1, 1)); }
  ~RealGpu() { platform::InstallGpu(nullptr); }
};

// Bases are built in the order written, so the GPU is installed before the rig starts and removed
// after the rig is gone.
class ScreenCaptureTest : public testing::Test, RealGpu, public test::ShellRig {
 protected:
  // The names that the callback got, which must have run exactly once.
  Array<String> Capture(const Array<String>& table) {
    std::vector<Array<String>> calls;
    forms.Capture(
        surface, table, [&](const Array<String>& files) { calls.push_back(files); }, false, false);
    EXPECT_TRUE(forms.IsPause());
    EXPECT_TRUE(StepUntil([&] { return !forms.IsCapturing(); }));
    EXPECT_FALSE(forms.IsPause());
    EXPECT_EQ(Canvas::GetInstance().GetHeight(), window.Height());
    EXPECT_EQ(calls.size(), 1u);
    return calls.at(0);
  }

  static platform::Picture Load(const String& name) {
    const auto file = platform::ReadFile(platform::PictureFolder() + name.Utf8());
    return platform::DecodePicture(file.value()).value();
  }

  static int ColorAt(const platform::Picture& picture, int x, int y) {
    // Four bytes per pixel, row by row: in a picture 72 wide, the point (36, 20) starts at byte
    // (20 * 72 + 36) * 4 = 5904.
    const uint8_t* pixel = &picture.rgba.at((y * picture.width + x) * 4);
    return Graphics::GetColorOfRGB(pixel[0], pixel[1], pixel[2], pixel[3]);
  }
};

TEST_F(ScreenCaptureTest, SavesEachSizeUprightCroppedOrLetterboxed) {
  base->onDraw = [](Graphics& g) {
    g.FillRect(0, 0, 720, 480, Graphics::RED);
    g.FillRect(0, 480, 720, 480, Graphics::BLUE);
  };
  const Array<String> files = Capture({"72:192,_tall", "72:36, _wide", ",_view"});
  ASSERT_EQ(files.Length(), 3);
  EXPECT_TRUE(files[1].EndsWith("_wide.png"));

  const platform::Picture tall = Load(files[0]);
  // At a tenth of the drawn size, red ends at row 48 and blue at row 96; below that the tall
  // picture is black.
  EXPECT_EQ(ColorAt(tall, 36, 20), Graphics::RED);
  EXPECT_EQ(ColorAt(tall, 36, 70), Graphics::BLUE);
  EXPECT_EQ(ColorAt(tall, 36, 150), Graphics::BLACK);
  // Row 34 of 36 is still red, so the picture was cropped; squeezing it would have put blue there.
  EXPECT_EQ(ColorAt(Load(files[1]), 36, 34), Graphics::RED);
  EXPECT_EQ(Load(files[2]).width, 240);
}

TEST_F(ScreenCaptureTest, AnswersAndRestoresWhateverGoesWrong) {
  // The size that is not a number costs one logged error and its own file, not the other shot.
  EXPECT_EQ(Capture({"10:10,_good", "wide:tall"}).Length(), 1);
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);

  window.SetSize(90, 90);  // every shot is too small to use
  EXPECT_EQ(Capture({"10:10"}).Length(), 0);
}

}  // namespace
}  // namespace fw
