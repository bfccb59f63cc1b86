/*
 * Turns presses into touch effects. A screen hands over a PressEffect, which becomes one picture
 * or nine pieces. Regions of the view come in through MyEffect, where the sprite and colour
 * overloads of AddButtonEffect both pass an image to the picture overload, which calls
 * MyEffect::AddEffect. An effect is added first and completed afterwards: directions and picture
 * are set through the reference or pointer that the adding call returns.
 */
#include "game/screens/runtime/button_effect_manager.h"

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/surface/touch_component.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/shape.h"

namespace game {
namespace {

BoxF ToBox(const Area& area) {
  return RectangleF::FromSize(area.x, area.y, area.w, area.h).ToRect();
}

}  // namespace

void ButtonEffectManager::AddButtonEffect(const PressEffect& press) {
  if (press.isNineSlice) {
    AddNineSlice(press);
  } else {
    AddPicture(press.image, ToBox(press.area), ToBox(press.source));
  }
}

TouchEffect& ButtonEffectManager::AddPicture(const ImagePtr& image, const BoxF& area,
                                             const BoxF& source) {
  return AddEffect(GameView::GetInstance(), TouchEffect::ID_BUTTON, area.x, area.y, nullptr,
                   TouchEffect::Picture{image, area.width, area.height, source});
}

// Each piece grows away from the middle.
void ButtonEffectManager::AddNineSlice(const PressEffect& press) {
  using enum TouchEffect::EFFECT_VECTOR;
  // Indexed by a piece's column and row: the top right piece, with i = 2 and j = 0, gets
  // RIGHT_OR_DOWN across and LEFT_OR_UP down, and the centre gets NONE both ways.
  constexpr std::array kOutward = {LEFT_OR_UP, NONE, RIGHT_OR_DOWN};
  // Each axis is cut on its own, and pairing every column with every row gives the pieces. An axis
  // may have no more slices than kOutward has entries.
  const auto columns = Shape::SliceAxis(press.area.x, press.area.w, press.source.x, press.source.w);
  const auto rows = Shape::SliceAxis(press.area.y, press.area.h, press.source.y, press.source.h);
  for (size_t j = 0; j < rows.size(); ++j) {
    for (size_t i = 0; i < columns.size(); ++i) {
      const Shape::Slice& column = columns[i];
      const Shape::Slice& row = rows[j];
      const Area source = {column.sourceStart, row.sourceStart, column.sourceLength,
                           row.sourceLength};
      TouchEffect& piece = AddPicture(
          press.image, {column.start, row.start, column.length, row.length}, ToBox(source));
      piece.effectVectorX_ = kOutward[i];
      piece.effectVectorY_ = kOutward[j];
    }
  }
}

namespace MyEffect {
namespace {

constexpr int kOwnSize = -1;
// Scales are percentages, so 100 keeps the size as given.
constexpr int kFullScale = 100;

int Channel(float fraction) {
  constexpr float kFull = 255;
  return ToInt(fraction * kFull);
}

}  // namespace

TouchEffect* AddEffect(int id, int x, int y, int imgId, const TouchComponent* c,
                       EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY) {
  if (imgId != kNoImage) return nullptr;
  TouchEffect& effect =
      ButtonEffectManager::GetInstance().AddEffect(GameView::GetInstance(), id, x, y, c);
  effect.effectVectorX_ = effectVectorX;
  effect.effectVectorY_ = effectVectorY;
  return &effect;
}

TouchEffect* AddButtonEffect(const TouchComponent& c, const ImagePtr& img, int u, int v, int width,
                             int height, int scale, int addX, int addY, int swidth, int sheight,
                             EFFECT_VECTOR effectVectorX, EFFECT_VECTOR effectVectorY) {
  // The drawn size is settled first, because a source size left at -1 takes it over further down,
  // even when it differs from the image's own size.
  if (width == kOwnSize) width = Deref(img).GetWidth();
  if (height == kOwnSize) height = Deref(img).GetHeight();
  // The region serves only for its paint position; the effect itself is added without a component.
  TouchEffect* effect = AddEffect(TouchEffect::ID_BUTTON, c.paintX + addX, c.paintY + addY,
                                  kNoImage, nullptr, effectVectorX, effectVectorY);
  if (!effect) return nullptr;
  // The division is between integers and drops the fraction before the result becomes a float: a
  // width of 25 at scale 50 rests at 12. The source rectangle is not scaled, so the same pixels
  // are shrunk or stretched.
  const float restWidth = scale * width / kFullScale;
  const float restHeight = scale * height / kFullScale;
  const float sourceWidth = swidth == kOwnSize ? width : swidth;
  const float sourceHeight = sheight == kOwnSize ? height : sheight;
  const BoxF source = RectangleF::FromSize(u, v, sourceWidth, sourceHeight).ToRect();
  effect->arg_ = TouchEffect::Picture{img, restWidth, restHeight, source};
  return effect;
}

TouchEffect* AddButtonEffect(const TouchComponent& c, const Seb& seb, int frame, int layer,
                             int scale) {
  const Sprite sprite = seb.GetSprite(frame, layer);
  // Tested before the texture id is used as an index into the manager's images.
  if (!sprite.IsImage()) return nullptr;
  const ImagePtr& image = Deref(seb.GetManager()).img[sprite.TexId()];
  return AddButtonEffect(c, image, sprite.U(), sprite.V(), sprite.W(), sprite.H(), scale);
}

// The patch's pixels are set directly: a drawing context of the image would need a paint pass.
TouchEffect* AddButtonEffect(const TouchComponent& c, float red, float green, float blue) {
  // The patch has exactly the region's size, so kOwnSize in the call below yields that size again
  // and the flash covers the region from its paint position.
  const ImagePtr patch = Image::CreateImage(c.width, c.height);
  const int color = Graphics::GetColorOfRGB(Channel(red), Channel(green), Channel(blue));
  patch->SetRGBPixels(0, 0, c.width, c.height, Array<int>(c.width * c.height, color));
  return AddButtonEffect(c, patch, 0, 0, kOwnSize, kOwnSize, kFullScale);
}

}  // namespace MyEffect
}  // namespace game
