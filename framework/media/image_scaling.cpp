// Resizing images and textures.
#include <algorithm>
#include <bit>
#include <thread>

#include "framework/base/hooks.h"
#include "framework/media/image.h"
#include "framework/media/image_registry.h"
#include "framework/media/texture.h"

namespace fw {
namespace {

// One scaling of a block of pixels. Different rows may be computed on different threads.
class Scaler {
 public:
  // Copies the source pixels, so the texture may change once this returns. The ratios rely on the
  // source size being declared, and so initialised, before them. Bilinear steps span one pixel
  // less, to leave a right-hand neighbour to blend with: from 4 to 8 columns the step is 3/8, and
  // the last column samples 7 * 0.375 = 2.625, between columns 2 and 3. Without blending the step
  // is 4/8, and the last column reads 3.5, cut to 3.
  Scaler(const Texture& source, int width, int height, bool bilinear)
      : source_(source.GetPixels(source.Bounds())),
        sourceWidth_(source.Width()),
        sourceHeight_(source.Height()),
        width_(width),
        bilinear_(bilinear),
        ratioX_(static_cast<float>(sourceWidth_ - (bilinear ? 1 : 0)) / width),
        ratioY_(static_cast<float>(sourceHeight_ - (bilinear ? 1 : 0)) / height),
        result_(static_cast<size_t>(width) * height) {}

  // Covers start up to but not including end. Calls with separate ranges write separate elements
  // and only read the source, so they need no lock.
  void ScaleRows(int start, int end) {
    for (int y = start; y < end; ++y) {
      for (int x = 0; x < width_; ++x)
        result_[static_cast<size_t>(y) * width_ + x] = Sample(x * ratioX_, y * ratioY_);
    }
  }

  const std::vector<Color>& Result() const { return result_; }

 private:
  // Only the upper edge is clamped, so coordinates must not be negative. A source one pixel wide
  // needs this, since Sample still asks for column + 1.
  const Color& At(int x, int y) const {
    return source_[static_cast<size_t>(std::min(y, sourceHeight_ - 1)) * sourceWidth_ +
                   std::min(x, sourceWidth_ - 1)];
  }

  // Blends along x in two neighbouring rows, then between those rows along y. At x = 2.625, column
  // 3 weighs 0.625 and column 2 the rest.
  Color Sample(float x, float y) const {
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    if (!bilinear_) return At(column, row);
    const Color lower = Image::ColorLerpUnclamped(At(column, row), At(column + 1, row), x - column);
    const Color upper =
        Image::ColorLerpUnclamped(At(column, row + 1), At(column + 1, row + 1), x - column);
    return Image::ColorLerpUnclamped(lower, upper, y - row);
  }

  std::vector<Color> source_;
  int sourceWidth_;
  int sourceHeight_;
  int width_;
  bool bilinear_;
  float ratioX_;
  float ratioY_;
  std::vector<Color> result_;
};

// The threads only compute and never wait, so they need not be known to the platform's clock.
void ScaleInSlices(Scaler& scaler, int rows) {
  // hardware_concurrency may be 0 when unknown, hence the lower bound. There must be at least one
  // row, or the bounds of the clamp would cross.
  const int slices = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, rows);
  const int rowsEach = rows / slices;
  std::vector<std::jthread> helpers;
  for (int i = 0; i < slices - 1; ++i) {
    helpers.emplace_back(
        [&scaler, i, rowsEach] { scaler.ScaleRows(i * rowsEach, (i + 1) * rowsEach); });
  }
  // The calling thread takes the last slice with the remainder: 10 rows in 4 slices give the
  // helpers 0-2, 2-4 and 4-6, and this call 6-10. The jthreads join as the vector goes out of
  // scope, so the result is complete on return.
  scaler.ScaleRows((slices - 1) * rowsEach, rows);
}

}  // namespace

void Image::Resize(int width, int height) { Resize(width, height, 0, 0, GetWidth(), GetHeight()); }

void Image::Resize(int width, int height, int srcX, int srcY, int srcWidth, int srcHeight) {
  if (atlasRegion_) throw InvalidOperationException("アトラス化されています");
  CallOnUiThread([&] {
    const Texture* source = GetTexture2D();
    if (!source) return;
    auto resized =
        std::make_shared<Texture>(width, height, source->GetFormat(), source->GetFilter());
    for (int row = 0; row < height; ++row) {
      // srcY counts from the opposite end to the texture's rows. With a source height of 100, srcY
      // 10, srcHeight 40 and a new height of 20, row 0 reads y = 50 and row 10 reads y = 70.
      const float y = source->Height() - srcY - srcHeight * (height - row) / height;
      for (int column = 0; column < width; ++column) {
        const float x = srcX + column * srcWidth / width;
        resized->SetPixel(column, row,
                          source->SampleBilinear(x / source->Width(), y / source->Height()));
      }
    }
    resized->Apply();
    SetTexture(std::move(resized));
    alphaBounds_.reset();
    ImageRegistry& registry = ImageRegistry::GetInstance();
    // Refreshes the count that OverLimits adds up; an image that is not resident is not made so
    // here.
    if (registry.IsResident(*this)) registry.AddResident(*this, int64_t{width} * height);
  });
}

// Every filter but Point scales bilinearly, Trilinear and Default included.
void Image::Resize(Texture& texture, int newWidth, int newHeight, Filter filter) {
  ThreadedScale(texture, newWidth, newHeight, filter != Filter::Point);
}

void Image::ThreadedScale(Texture& texture, int newWidth, int newHeight, bool useBilinear) {
  // Checked before anything is touched: a size of 0 would divide by zero in the ratios and leave
  // no rows to slice.
  if (newWidth < 1 || newHeight < 1)
    throw ArgumentException("A texture cannot be scaled to nothing.");
  Scaler scaler(texture, newWidth, newHeight, useBilinear);
  ScaleInSlices(scaler, newHeight);
  // Only after scaling, when the result is held apart from the texture whose storage is replaced
  // here.
  texture.Reallocate(newWidth, newHeight);
  texture.SetPixels(texture.Bounds(), scaler.Result());
  texture.Apply();
}

// Gives 8 for both 5 and 8; 0, 1 and negative values come back unchanged.
int Image::GetPowerOf2Value(int value) {
  return value <= 1 ? value : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

// A value outside 0 to 1 extrapolates: from 0.2 to 0.6 at 1.5 gives 0.8.
Color Image::ColorLerpUnclamped(const Color& c1, const Color& c2, float value) {
  const auto lerp = [value](float from, float to) { return from + (to - from) * value; };
  return {lerp(c1.r, c2.r), lerp(c1.g, c2.g), lerp(c1.b, c2.b), lerp(c1.a, c2.a)};
}

}  // namespace fw
