// The image calls of a drawing context, and its image clip.

#include <cmath>
#include <limits>

#include "framework/base/log.h"
#include "framework/graphics/image_sector.h"
#include "framework/graphics/painters.h"
#include "framework/media/balloon.h"
#include "framework/media/image.h"

namespace fw {
namespace {

// Turns image calls into work for the image and polygon painters. Plain, partial and composed
// images all end in DrawScaledImage, while repeated images and arcs are built as point fans and
// leave through DrawPolygons. The image clip is a box kept beside them with its own stack.
// Not-a-number in its x stands for no image clip, so the off state can be pushed and popped like
// any other box.
constexpr float kOff = std::numeric_limits<float>::quiet_NaN();

// Lets the drawing calls skip a null image with a log entry instead of failing.
bool IsPresent(const ImagePtr& image) {
  if (!image) Log::Info("[drawImage] image=null");
  return image != nullptr;
}

BoxF ToFloats(int x, int y, int width, int height) {
  return {float(x), float(y), float(width), float(height)};
}

// Draws a convex outline as a fan about its first point.
void DrawFan(Graphics& g, const ImagePtr& image, std::span<const ImageSector::Point> points,
             std::optional<Vec2> pivot) {
  // Room for MAX_POINTS points, which the caller must not exceed; it must also pass at least two.
  // Three floats belong to a point, and the third, its depth, stays 0.
  std::array<float, 3 * ImageSector::MAX_POINTS> positions = {};
  std::array<float, 2 * ImageSector::MAX_POINTS> texels = {};
  std::array<int, 3 * ImageSector::MAX_POINTS> indices = {};
  const int count = points.size();
  for (int i = 0; i < count; ++i) {
    positions[3 * i] = points[i].position.x;
    positions[3 * i + 1] = points[i].position.y;
    texels[2 * i] = points[i].texel.x;
    texels[2 * i + 1] = points[i].texel.y;
    // The first index of each triple stays 0, the shared point. Four points give the triangles 0 1
    // 2 and 0 2 3; the last two triples point past the end and are cut off by the count - 2 below.
    indices[3 * i + 1] = i + 1;
    indices[3 * i + 2] = i + 2;
  }
  g.DrawPolygons(image, std::span(positions).first(3 * count), texels, {},
                 std::span(indices).first(3 * (count - 2)), pivot);
}

}  // namespace

void Graphics::DrawImage(const ImagePtr& image, float x, float y) {
  if (!IsPresent(image)) return;
  image->CheckUse();
  if (const ComposedImage* composed = image->GetOptimize()) {
    const int width = composed->blockWidth;
    const int height = composed->blockHeight;
    for (int row = 0; row < composed->heightNum; ++row) {
      for (int column = 0; column < composed->widthNum; ++column) {
        // The same offset serves as place in the image and on the target, so the blocks join
        // without a gap. With blocks 64 wide, column 2 is read from 128 and drawn at x + 128.
        const Vec2i cell = {column * width, row * height};
        DrawImage(image, x + cell.x, y + cell.y, cell.x, cell.y, width, height);
      }
    }
    return;
  }
  // A standard size of at least 1 takes the place of the image's real size.
  const int width = image->standardWidth_ >= 1 ? image->standardWidth_ : image->Width();
  const int height = image->standardHeight_ >= 1 ? image->standardHeight_ : image->Height();
  DrawImage(image, x, y, 0, 0, width, height);
}

void Graphics::DrawImage(const ImagePtr& image, float dx, float dy, int sx, int sy, int width,
                         int height) {
  // Source and target have the same size here, so the call itself adds no scaling.
  DrawScaledImage(image, dx, dy, width, height, sx, sy, width, height);
}

void Graphics::DrawScaledImage(const ImagePtr& image, float dx, float dy, float width, float height,
                               int sx, int sy, int swidth, int sheight) {
  if (!IsPresent(image)) return;
  painters_->images.Draw(image, {dx, dy, width, height}, ToFloats(sx, sy, swidth, sheight));
}

void Graphics::DrawImageTiles(const ImagePtr& image, std::span<const ImageTile> tiles) {
  if (!IsPresent(image)) return;
  painters_->images.DrawTiles(image, tiles);
}

void Graphics::DrawImageRepeat(const ImagePtr& image, float x, float y, int sx, int sy, int width,
                               int height) {
  if (!IsPresent(image)) return;
  image->CheckUse();
  if (!image->GetImage()) return;
  // The texels may run past the image, and wrapping is what repeats it: an image 32 wide drawn 100
  // wide from sx 0 shows a little over three times. The mode is not switched back here.
  image->SetWrapMode(true);
  const auto corner = [&](int right, int down) {
    return ImageSector::Point{{x + right, y + down}, {float(sx + right), float(sy + down)}};
  };
  const std::array corners = {corner(0, 0), corner(width, 0), corner(width, height),
                              corner(0, height)};
  DrawFan(*this, image, corners, std::nullopt);
}

void Graphics::DrawImageArc(const ImagePtr& image, float x, float y, float startAngle,
                            float arcAngle) {
  if (!IsPresent(image)) return;
  DrawImageArc(image, x, y, 0, 0, image->Width(), image->Height(), startAngle, arcAngle);
}

void Graphics::DrawImageArc(const ImagePtr& image, float x, float y, int sx, int sy, int width,
                            int height, float startAngle, float arcAngle) {
  if (!IsPresent(image)) return;
  // The quad grows by half of imageExpand_ on each side while the texels stay, so the picture is
  // stretched slightly. With an expansion of 1, a picture 10 wide at x 20 covers 19.5 to 30.5.
  const float margin = imageExpand_ / 2;
  const auto quad =
      RectangleF::FromSize(x - margin, y - margin, width + imageExpand_, height + imageExpand_);
  const auto texels = RectangleF::FromSize(sx, sy, width, height);
  // If the angles leave no sector, nothing is drawn. The pivot is the position asked for, not the
  // corner of the widened quad.
  if (const auto sector = ImageSector::Cut(quad, texels, startAngle, arcAngle)) {
    DrawFan(*this, image, std::span(sector->points).first(sector->count), Vec2{x, y});
  }
}

void Graphics::DrawPolygons(const ImagePtr& image, std::span<const float> verticies,
                            std::span<const float> texCoords, std::span<const int> colors,
                            std::span<const int> indicies, std::optional<Vec2> pivot) {
  painters_->polygons.DrawPolygons(image, verticies, texCoords, colors, indicies, pivot);
}

// Unlike the drawing calls, this passes over a null image without a log entry.
void Graphics::ImageCheckUse(const ImagePtr& image) {
  if (image) image->CheckUse();
}

void Graphics::SetImageClip(float x, float y, float width, float height) {
  imageClip_ = {x, y, width, height};
}

void Graphics::PushImageClip() { imageClipStack_.push_back(imageClip_); }

void Graphics::PushImageClip(float x, float y, float width, float height) {
  PushImageClip();
  SetImageClip(x, y, width, height);
}

// With nothing saved, the current image clip stays in force.
void Graphics::PopImageClip() { imageClip_ = PopFrom(imageClipStack_).value_or(imageClip_); }

void Graphics::ClearImageClip() { SetImageClip(kOff, kOff, kOff, kOff); }

std::optional<BoxF> Graphics::GetImageClip() const {
  // A comparison with kOff would not do, since not-a-number is unequal even to itself.
  return std::isnan(imageClip_.x) ? std::nullopt : std::optional(imageClip_);
}

// Adds the box to each balloon task now held by the render target, with the coordinates as given:
// neither origin nor matrices are applied. Without a render target it does nothing.
void Graphics::MaskBalloon(int x, int y, int width, int height) {
  if (!render_) return;
  for (const auto& task : render_->balloonRenderTasks_) {
    Deref(task.Balloon).AddMask(x, y, width, height);
  }
}

}  // namespace fw
