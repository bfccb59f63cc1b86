/*
 * Turns the held direction keys into cursor movement, one step at a time. How long they have been
 * held picks a pace, and each axis then takes the cursor's or the view's speed, depending on
 * whether the cursor is at the edge it moves towards. The cell under the cursor is worked out
 * last, even when no key is held.
 */
#include "game/screens/main/camera_keys.h"

#include "game/screens/main/shortcuts.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

// The longer a key is held, the faster the cursor, and faster still the view.
struct Pace {
  int fromFrame;
  int cursor;
  int scroll;
};
// In rising order of `fromFrame`, since `PaceAfter` keeps the last entry reached: 9 held frames
// give {0, 3, 3}, and 10 give {10, 5, 6}.
constexpr Pace kPaces[] = {{0, 3, 3}, {10, 5, 6}, {30, 9, 12}};

const Pace& PaceAfter(int heldFrames) {
  const Pace* pace = &kPaces[0];
  for (const Pace& faster : kPaces) {
    if (heldFrames >= faster.fromFrame) pace = &faster;
  }
  return *pace;
}

// -1, 0 or 1 on each axis, in display directions (y downwards).
Pixel HeldDirection() {
  Canvas& canvas = Canvas::GetInstance();
  // Two opposite keys cancel out to 0; with nothing held on the other axis, that also restarts the
  // hold count.
  const auto axis = [&](int lowerKey, int higherKey) {
    return (canvas.CheckKeyState(higherKey) ? 1 : 0) - (canvas.CheckKeyState(lowerKey) ? 1 : 0);
  };
  return {axis(Canvas::KEY_LEFT, Canvas::KEY_RIGHT), axis(Canvas::KEY_UP, Canvas::KEY_DOWN)};
}

bool AtEdge(float cursor, int direction, int visible) {
  return (direction < 0 && cursor <= Camera::CURSOR_PAD) ||
         (direction > 0 && cursor >= visible - Camera::CURSOR_PAD);
}

}  // namespace

void CameraKeys::Update(int zoom) {
  Camera& camera = Camera::GetInstance();
  if (centreCursor_ || zoom_ != zoom) {
    camera.CentreCursor();
    centreCursor_ = false;
    zoom_ = zoom;
  }
  const Pixel direction = HeldDirection();
  if (direction == Pixel{}) {
    keyHoldFrames_ = 0;
  } else {
    const Pace& pace = PaceAfter(keyHoldFrames_++);
    const StoreViewer& view = StoreViewer::Current();
    const bool edgeX = AtEdge(camera.cursor_pos.x_, direction.x, view.VisibleWidth());
    const bool edgeY = AtEdge(camera.cursor_pos.y_, direction.y, view.VisibleHeight());
    camera.cursor_pos.x_ += direction.x * (edgeX ? pace.scroll : pace.cursor);
    camera.cursor_pos.y_ += direction.y * (edgeY ? pace.scroll : pace.cursor);
    camera.AdjustCameraPad();
    camera.notDisp_cnt = Camera::NOTDISP_MAX;
  }
  const Vector3D& cursor = camera.cursor_pos;
  camera.cursor_address = Building().GetAddressFromScreen(ToInt(cursor.x_), ToInt(cursor.y_));
}

}  // namespace game
