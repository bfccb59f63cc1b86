#include "game/screens/runtime/button_effect_manager.h"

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
  constexpr std::array kOutward = {LEFT_OR_UP, NONE, RIGHT_OR_DOWN};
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

}  // namespace game
