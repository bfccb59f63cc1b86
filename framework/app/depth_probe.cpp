#include "framework/app/depth_probe.h"

#include "framework/base/config.h"
#include "framework/graphics/offscreen.h"
#include "framework/native/pelmo_plugin.h"

namespace fw {
namespace {

constexpr int kFineBits = 24;
constexpr int kCoarseBits = 16;
constexpr int kSide = 10;

void SetDepthBits(int bits) {
  Graphics::DepthBits = bits;
  Offscreen::DepthBits = bits;
}

ImagePtr Square(int color) {
  ImagePtr image = Image::CreateImage(kSide, kSide, Image::Format::RGB24);
  image->Clear(color);
  return image;
}

// Red and green squares in turn, each a row lower: the rows alternate if each covers the last.
bool LaterDrawsCoverEarlierOnes() {
  const ImagePtr target = Square(Graphics::BLACK);
  const std::array squares = {Square(Graphics::RED), Square(Graphics::LIME)};
  ScopeExit dispose([&] {
    for (const ImagePtr& image : {target, squares[0], squares[1]}) image->Dispose();
  });

  Offscreen::Render(target, [&](Graphics& g, Offscreen& offscreen) {
    offscreen.Clear(Graphics::BLACK);
    for (int row = 0; row < kSide; ++row) g.DrawImage(squares[row % squares.size()], 0, row);
    return true;
  });
  for (int row = 1; row < kSide; ++row) {
    if (target->GetRGBPixel(kSide / 2, row) == target->GetRGBPixel(kSide / 2, row - 1))
      return false;
  }
  return true;
}

}  // namespace

void ChooseDepthBits() {
  SetDepthBits(kFineBits);
  if (!PelmoPlugin::SupportsDepth24() || Config::LOWDEPTH_TEST || !LaterDrawsCoverEarlierOnes()) {
    SetDepthBits(kCoarseBits);
  }
}

}  // namespace fw
