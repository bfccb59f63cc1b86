/*
 * Takes what the screen holds, either into memory as an opaque picture or into a texture on the
 * GPU, reduced in size.
 */
#include "platform/gpu/screen_copy.h"

#include <algorithm>

#include "platform/gpu/basic_gpu.h"

namespace platform {

Picture ReadScreen() {
  constexpr size_t kBytesPerPixel = 4;
  const int width = GetGpu().ScreenWidth();
  const int height = GetGpu().ScreenHeight();
  const size_t rowBytes = width * kBytesPerPixel;
  const std::vector<uint8_t> bottomUp = GetGpu().ReadPixels({0, 0, width, height});

  Picture picture{width, height, std::vector<uint8_t>(bottomUp.size())};
  for (int row = 0; row < height; ++row) {
    // The pixels come bottom row first and a picture starts at the top: of three rows, row 0 is
    // taken from row 2.
    std::copy_n(&bottomUp[(height - 1 - row) * rowBytes], rowBytes, &picture.rgba[row * rowBytes]);
  }
  // Blending leaves alpha behind, which the screen does not show.
  for (size_t alpha = kBytesPerPixel - 1; alpha < picture.rgba.size(); alpha += kBytesPerPixel) {
    picture.rgba[alpha] = UINT8_MAX;
  }
  return picture;
}

void CopyScreen(TexturePtr& copy, int reduction) {
  // Throws `std::bad_cast` if the GPU is not a `BasicGpu`.
  auto& gpu = dynamic_cast<BasicGpu&>(GetGpu());
  const int width = std::max(gpu.ScreenWidth() / reduction, 1);
  const int height = std::max(gpu.ScreenHeight() / reduction, 1);
  // A copy of the right size is reused; otherwise the caller's pointer is given a new target.
  if (!copy || copy->Width() != width || copy->Height() != height) {
    copy = gpu.CreateRenderTarget(width, height);
  }
  gpu.CopyScreenTo(*copy);
}

}  // namespace platform
