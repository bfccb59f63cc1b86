/*
 * Takes what the GPU has drawn on the screen, either out to memory as an opaque picture or into a
 * texture that stays on the GPU and is reused while the screen keeps its size.
 */
#include "platform/engine/screen_copy.h"

#include <algorithm>

#include "platform/engine/basic_gpu.h"

namespace platform {

Picture ReadScreen() {
  constexpr size_t kBytesPerPixel = 4;
  const int width = GetGpu().ScreenWidth();
  const int height = GetGpu().ScreenHeight();
  const size_t rowBytes = width * kBytesPerPixel;
  const std::vector<uint8_t> bottomUp = GetGpu().ReadPixels({0, 0, width, height});

  Picture picture{width, height, std::vector<uint8_t>(bottomUp.size())};
  for (int row = 0; row < height; ++row) {
    // Turns the rows over, since they are read from the bottom up: with a height of 3, row 0 comes
    // from row 2.
    std::copy_n(&bottomUp[(height - 1 - row) * rowBytes], rowBytes, &picture.rgba[row * rowBytes]);
  }
  // Blending leaves alpha behind, which the screen does not show.
  for (size_t alpha = kBytesPerPixel - 1; alpha < picture.rgba.size(); alpha += kBytesPerPixel) {
    picture.rgba[alpha] = UINT8_MAX;
  }
  return picture;
}

void CopyScreen(TexturePtr& copy) {
  auto& gpu = dynamic_cast<BasicGpu&>(GetGpu());
  if (!copy || copy->Width() != gpu.ScreenWidth() || copy->Height() != gpu.ScreenHeight()) {
    copy = gpu.CreateRenderTarget(gpu.ScreenWidth(), gpu.ScreenHeight());
  }
  gpu.CopyScreenTo(*copy);
}

}  // namespace platform
