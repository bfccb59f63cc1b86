/*
 * Draws the records of one type in index order, so after a Zsort greater depths paint over smaller
 * ones. Each record takes its sprite from one resource set and its image from the same or another;
 * a record whose sprite or image cannot be found is skipped.
 */
#include "framework/entities/util/zsort_drawing.h"

#include "framework/entities/kinds/component_type.h"
#include "framework/entities/util/zsort_buffer.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

constexpr int kModifierAlphaMark = 1000;  // a modifier's alpha is stored above it
constexpr int kOpaque = 255;
constexpr int kNoTint = -1;
constexpr int kOwnImage = -1;

using Record = ZSortBuffer::Record;

int AlphaOf(const Record& record) {
  const int alpha = record[ZSortBuffer::kAlpha];
  // A stored 1128 gives 128, and a plain 128 stays as it is.
  return alpha >= kModifierAlphaMark ? alpha - kModifierAlphaMark : alpha;
}

void DrawRecord(fw::Graphics& g, const Record& record, const ZSortDrawing::ResourceSets& sets) {
  using Z = ZSortBuffer;
  fw::ResourceManager* spriteSet = sets(record[Z::kRes]);
  if (spriteSet == nullptr || !spriteSet->seb.HasIndex(record[Z::kSeb])) return;
  const fw::SebPtr& seb = spriteSet->seb[record[Z::kSeb]];
  if (!seb) return;
  const fw::Sprite sprite = seb->GetSprite(record[Z::kFrame], record[Z::kLayer]);

  // RSRES::MAX means that the image comes from the sprite's own set. In the same way, an id of -1
  // below takes the image number from the sprite.
  const int imageSetNumber =
      record[Z::kImgRes] == RSRES::MAX ? record[Z::kRes] : record[Z::kImgRes];
  fw::ResourceManager* imageSet = sets(imageSetNumber);
  const int imageNumber = record[Z::kId] == kOwnImage ? sprite.TexId() : record[Z::kId];
  if (imageSet == nullptr || !imageSet->img.HasIndex(imageNumber)) return;
  const fw::ImagePtr& image = imageSet->img[imageNumber];
  if (!image) return;

  const float x = static_cast<float>(record[Z::kX] + sprite.X());
  const float y = static_cast<float>(record[Z::kY] + sprite.Y());
  const float w = static_cast<float>(record[Z::kW]);
  const float h = static_cast<float>(record[Z::kH]);
  const int alpha = AlphaOf(record);
  const int tint = record[Z::kColor];
  const int angle = record[Z::kAngle];

  // Turns about the centre of the scaled picture. No return may follow from here on, since each
  // push needs its pop.
  if (angle != 0) g.PushMatrix(fw::Matrix::Rotate(angle, x + w / 2, y + h / 2));
  // An alpha of 128 passes 128 and 127; from 255 up no mode is pushed.
  if (alpha < kOpaque) g.PushRenderMode(fw::Graphics::OP_ADD, alpha, kOpaque - alpha);
  if (tint != kNoTint) g.PushBlendMode(fw::Graphics::BLEND_COLOR, tint);
  g.DrawScaledImage(image, x, y, w, h, record[Z::kSx], record[Z::kSy], record[Z::kSwidth],
                    record[Z::kSheight]);
  // Popped in the reverse order of the pushes, under the same conditions.
  if (tint != kNoTint) g.PopBlendMode();
  if (alpha < kOpaque) g.PopRenderMode();
  if (angle != 0) g.PopMatrix();
}

}  // namespace

void ZSortDrawing::Draw(fw::Graphics& g, const ZSortBuffer& buffer, int type,
                        const ResourceSets& resources) {
  for (int index = 0; index < buffer.size(type); ++index) {
    DrawRecord(g, buffer.record(type, index), resources);
  }
}

}  // namespace ecs
