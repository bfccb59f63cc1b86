#include "platform/engine/compiler_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/gpu.h"

namespace platform {
namespace {

constexpr std::string_view kCompiler = "libLLVM";
constexpr int kSize = 8;
constexpr std::array<uint32_t, 6> kQuad = {0, 1, 2, 0, 2, 3};

// What the process holds resident of the files whose paths contain `namePart`, in kilobytes, as
// their own pages: not the process's copies of the pages that the loader relocated.
int64_t ResidentKilobytesOf(std::string_view namePart) {
  std::ifstream smaps("/proc/self/smaps");
  int64_t kilobytes = 0;
  bool inLibrary = false;
  for (std::string line; std::getline(smaps, line);) {
    std::istringstream fields(line);
    std::string first;
    int64_t size = 0;
    fields >> first >> size;
    if (first == "Rss:" && inLibrary) kilobytes += size;
    if (first == "Anonymous:" && inLibrary) kilobytes -= size;
    if (first.find('-') != std::string::npos && first.back() != ':') {
      inLibrary = line.find(namePart) != std::string::npos;
    }
  }
  return kilobytes;
}

// The whole target in one colour, blended as asked.
void Fill(Gpu& gpu, const Color& color, Blending blending) {
  const auto side = static_cast<float>(kSize);
  const std::array<Vertex, 4> corners = {{{0, 0, 0, 0, 0, color},
                                          {side, 0, 0, 0, 0, color},
                                          {side, side, 0, 0, 0, color},
                                          {0, side, 0, 0, 0, color}}};
  gpu.Draw(
      {.vertices = corners, .indices = kQuad, .state = {.blending = blending, .depthTest = false}});
}

TEST(CompilerPagesTest, TheRendererCompilesAndDrawsAsBeforeOnceItsCompilerLetGo) {
  const std::unique_ptr<Gpu> gpu =
      MakeHeadlessGlGpu(kSize, kSize, FrameRedraw::Changed, TargetDrawing::RendererOnly);
  const TexturePtr target = gpu->CreateRenderTarget(kSize, kSize);
  gpu->BindTarget(target);
  gpu->Clear({.color = Color{0, 0, 0, 1}});
  Fill(*gpu, {0, 1, 0, 1}, Blending::Off);
  gpu->ReadPixels({0, 0, 1, 1});
  const int64_t compiled = ResidentKilobytesOf(kCompiler);
  if (compiled == 0) GTEST_SKIP() << "The renderer compiles without LLVM.";

  EXPECT_GT(LetGoOfLibraryPages(kCompiler), 0u);
  EXPECT_LT(ResidentKilobytesOf(kCompiler), compiled / 4);

  // Adding is a new kind of draw, which the renderer compiles anew.
  Fill(*gpu, {1, 0, 0, 1}, Blending::Add);
  const std::vector<uint8_t> rgba = gpu->ReadPixels({kSize - 1, kSize - 1, 1, 1});
  EXPECT_EQ(rgba, (std::vector<uint8_t>{255, 255, 0, 255}));
}

// The loader writes into a library's writable pages, and the program into its data: neither may
// go back to what the file holds.
int changedAtRunTime = 1;

struct Shape {
  virtual ~Shape() = default;
  virtual int Corners() const = 0;
};
struct Square final : Shape {
  int Corners() const override { return 4; }
};

TEST(CompilerPagesTest, WritablePagesKeepWhatWasWrittenWhileAllReadOnlyPagesGo) {
  changedAtRunTime = 7;
  const std::unique_ptr<Shape> shape = std::make_unique<Square>();

  EXPECT_GT(LetGoOfLibraryPages(""), 0u);  // every library and the program itself

  EXPECT_EQ(changedAtRunTime, 7);
  EXPECT_EQ(shape->Corners(), 4);
}

}  // namespace
}  // namespace platform
