/*
 * Tells which event types mean a finger on the rectangle, and puts events into words.
 */
#include "framework/surface/touch_event.h"

namespace fw {
namespace {

String TypeName(int type) {
  static constexpr std::array kNames = {
      "TYPE_DOWN", "TYPE_UP",   "TYPE_ENTER",     "TYPE_LEAVE",     "TYPE_MOVE",  "TYPE_CLICK",
      "TYPE_LOST", "TYPE_DRAG", "TYPE_GRID_DRAG", "TYPE_CELL_DRAG", "TYPE_CANCEL"};
  if (type == TouchEvent::TYPE_ON) return "TYPE_ON";
  // The names follow the order of the enum. The cast makes a negative type a huge index, so
  // TYPE_ANY gives NONE[-1]; TYPE_PINCH, at 12, is past the names as well.
  if (static_cast<size_t>(type) < kNames.size()) return kNames[type];
  return String("NONE[") + type + "]";
}

}  // namespace

bool TouchEvent::IsPositive(int type) {
  switch (type) {
    case TYPE_DOWN:
    case TYPE_ENTER:
    case TYPE_MOVE:
    case TYPE_DRAG:
    case TYPE_GRID_DRAG:
    case TYPE_CELL_DRAG:
      return true;
    default:
      return false;
  }
}

String TouchEvent::ToString() const {
  const String head = "TouchEvent:" + TypeName(type);
  if (!component) return head + ":component=";
  return head + " (" + component->id + "," + component->value + ")";
}

}  // namespace fw
