// The conversions between global, screen and display positions.

#include "game/building/camera.h"
#include "game/core/app_constants.h"
#include "game/core/util.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

// Where the global origin lies on the map.
constexpr int kCentreX = Camera::DEPART_SCREEN_W / 2;
// Screen heights grow upwards, so taking off `OFF_GFLOOR` cells puts the origin that far below the
// map's middle.
constexpr int kCentreY =
    Camera::MAP_SCREEN_H / 2 - Camera::CURSOR_MOVE_Y_DOWN - OFF_GFLOOR * CELL_H;

Pixel Truncated(const Vector3D& position) { return {ToInt(position.x_), ToInt(position.y_)}; }

Pixel ViewOffset() {
  const Pixel camera = Camera::getCurrentCameraPosition();
  return {AppConstants::VIEW_X + camera.x, AppConstants::VIEW_Y + camera.y};
}

}  // namespace

// The float `RateConvert` lowers negative results by one, which the added ones roughly undo.
Vector3D Camera::ConvertGlobalToScreen(const Vector3D& global) {
  const float x = Util::RateConvert(global.x_, MAP_GLOBAL_LEFT, MAP_GLOBAL_RIGHT, MAP_SCREEN_LEFT,
                                    MAP_SCREEN_RIGHT, false);
  const float y = Util::RateConvert(global.y_, MAP_GLOBAL_TOP, MAP_GLOBAL_BOTTOM, MAP_SCREEN_TOP,
                                    MAP_SCREEN_BOTTOM, false);
  const float depth =
      Util::RateConvert(global.z_, 0, MAP_GLOBAL_Z_DIS, 0, MAP_SCREEN_PASSAGE_LEN, false);
  // Depth is folded into the height, so the z given back is 0. The added one applies to x only
  // left of -1, but to y at every height.
  return {(global.x_ < -1 ? 1 : 0) + (x + kCentreX), (y + depth) + kCentreY + 1, 0};
}

Pixel Camera::ConvertGlobalToScreenPixel(const Vector3D& global) {
  return Truncated(ConvertGlobalToScreen(global));
}

Vector3D Camera::ConvertScreenToGlobal(const Vector3D& screen) {
  // Each half of the map has its own zero: screen x 0 gives `DEPART_GLOBAL_LEFT`, and `kCentreX +
  // 1` gives `G_RATE_W`.
  const float x = screen.x_ <= kCentreX ? DEPART_GLOBAL_LEFT + G_RATE_W * screen.x_
                                        : G_RATE_W * (screen.x_ - kCentreX);
  // A screen point holds no depth, so a global position with z other than 0 does not survive the
  // round trip.
  return {x, G_RATE_H * (screen.y_ - kCentreY), 0};
}

Vector3D Camera::ConvertScreenToDispPos(const Vector3D& screen) {
  const Pixel offset = ViewOffset();
  // Display heights grow downwards, hence the flip against the view's height before the offset is
  // added.
  return {screen.x_ + offset.x, (StoreViewer::Current().ViewHeight() - screen.y_) + offset.y, 0};
}

Pixel Camera::ConvertGlobalToDispPos(const Vector3D& global) {
  return Truncated(ConvertScreenToDispPos(ConvertGlobalToScreen(global)));
}

Pixel Camera::ConvertScreenToCamera(Pixel screen) {
  const Pixel offset = ViewOffset();
  return {screen.x + offset.x, StoreViewer::Current().ViewHeight() + offset.y - screen.y};
}

// Unlike the pixel overload, this one mirrors x and leaves out the view's height and the camera,
// so the argument's type decides which conversion runs.
Vector3D Camera::ConvertScreenToCamera(const Vector3D& screen) {
  return {-screen.x_, screen.y_, 0};
}

Vector3D Camera::ConvertGlobalToCamera(const Vector3D& global) {
  return ConvertScreenToCamera(ConvertGlobalToScreen(global));
}

Pixel Camera::getCurrentCameraPosition() { return Truncated(pos); }

}  // namespace game
