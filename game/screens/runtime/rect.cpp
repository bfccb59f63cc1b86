/*
 * Tests points against rectangles, and moves positions and rectangles to and from streams field by
 * field.
 */
#include "game/screens/runtime/rect.h"

namespace game {

void Pos::SaveOrLoad(TwoWayStream stream) {
  MyFormEditor::SaveOrLoad::Set(stream, x);
  MyFormEditor::SaveOrLoad::Set(stream, y);
}

// A width of -4 at x 10 spans 6 to 9 here.
bool MyFormEditor::Rect::Contains(int pointX, int pointY) const {
  return GetX() <= pointX && pointX < GetX() + GetWidth() && GetY() <= pointY &&
         pointY < GetY() + GetHeight();
}

bool MyFormEditor::Rect::IsHit(int pointX, int pointY) const {
  return x < pointX && pointX < x + width && y < pointY && pointY < y + height;
}

// Deserialize lists the same fields in the same order; change both together.
void MyFormEditor::Rect::Serialize(OutputStream& out) const {
  for (const int field : {x, y, width, height}) StreamUtil::WriteInt(out, field);
}

void MyFormEditor::Rect::Deserialize(InputStream& in) {
  for (int* field : {&x, &y, &width, &height}) *field = StreamUtil::ReadInt(in);
}

}  // namespace game
