/*
 * Gives each basic type its matching pair of stream calls, so one list of Set calls both saves and
 * loads. The order of those calls is the saved layout.
 */
#include "game/screens/runtime/save_or_load.h"

namespace game {
namespace MyFormEditor::SaveOrLoad {

void Set(TwoWayStream stream, int& field) {
  stream.Transfer(field, StreamUtil::ReadInt, StreamUtil::WriteInt);
}

void Set(TwoWayStream stream, int16_t& field) {
  stream.Transfer(field, StreamUtil::ReadShort, StreamUtil::WriteShort);
}

void Set(TwoWayStream stream, int64_t& field) {
  stream.Transfer(field, StreamUtil::ReadLong, StreamUtil::WriteLong);
}

float Set(TwoWayStream stream, float& field) {
  stream.Transfer(field, StreamUtil::ReadFloat, StreamUtil::WriteFloat);
  return field;
}

bool Set(TwoWayStream stream, bool& field) {
  stream.Transfer(field, StreamUtil::ReadBoolean, StreamUtil::WriteBoolean);
  return field;
}

void Set(TwoWayStream stream, String& field) {
  stream.Transfer(field, StreamUtil::ReadString, StreamUtil::WriteString);
}

// The three parts go in turn, with no length before them.
void Set(TwoWayStream stream, Vector3D& field) {
  Set(stream, field.x_);
  Set(stream, field.y_);
  Set(stream, field.z_);
}

}  // namespace MyFormEditor::SaveOrLoad

void MyLib::SaveAndLoad::Set(TwoWayStream stream, Array<int>& field) {
  // The shared Set keeps the tail of a longer array. Emptied first, an array of 5 that loads 3
  // ends with 3.
  if (stream.IsReading()) field = {};
  MyFormEditor::SaveOrLoad::Set(stream, field);
}

}  // namespace game
