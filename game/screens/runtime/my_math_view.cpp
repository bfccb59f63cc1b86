// The part of MyMath that needs the game view or a drawing context.

#include <cmath>
#include <numbers>

#include "framework/graphics/graphics.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/my_math.h"

namespace game::MyFormEditor::MyMath {

Pos GetAnchorPos(int object_w, int object_h) {
  const GameView& view = GameView::GetInstance();
  return GetAnchorPos(object_w, object_h, 0, 0, view.GetGameWidth(), view.GetGameHeight(),
                      Graphics::ANCHOR_CENTER);
}

// Sets the origin and returns it. An object 40 high in a band of 100 starts at 30 + offSet_y. The
// earlier origin is not kept, so a caller that needs it again must restore it.
Pos SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y,
                       std::optional<int> drawArea_h) {
  const GameView& view = GameView::GetInstance();
  const Pos pos = GetAnchorPos(object_w, object_h, 0, offSet_y, view.GetGameWidth(),
                               drawArea_h.value_or(view.GetGameHeight()), Graphics::ANCHOR_CENTER);
  g.SetOrigin(pos.x, pos.y);
  return pos;
}

// Draws a fan of triangles, each from the centre to two neighbouring corners. The first asks for
// corner -1, which is the last corner a full turn back, and so the shape closes. Angle zero points
// along +y. A vertexNum of 0 draws nothing.
void DrawCircle(Graphics& g, float centerX, float centerY, float radius, int vertexNum, float rot) {
  const auto vertex = [&](int index) {
    const float angle = rot + 2 * std::numbers::pi / vertexNum * index;
    return Vec2{centerX + radius * std::sin(angle), centerY + radius * std::cos(angle)};
  };
  for (int i = 0; i < vertexNum; ++i) {
    const Vec2 corner = vertex(i);
    const Vec2 previous = vertex(i - 1);
    g.FillTriangle(corner.x, corner.y, previous.x, previous.y, centerX, centerY);
  }
}

}  // namespace game::MyFormEditor::MyMath
