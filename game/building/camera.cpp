#include "game/building/camera.h"

#include <algorithm>

#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/app_utilities.h"
#include "game/store/player_data.h"
#include "game/store/save_fields.h"
#include "game/store/store_viewer.h"

namespace game {
namespace {

constexpr int kCentreX = Camera::DEPART_SCREEN_W / 2;
constexpr int kLandscapeMargin = 120;

int HalfStoreWidth() { return PlayerData::now_HNNum / 2 * CELL_W; }

void SavedFields(auto&& fields, auto& camera) {
  fields(camera.pos.x_, camera.pos.y_, camera.pos.z_);
  fields(camera.cursor_pos.x_, camera.cursor_pos.y_, camera.cursor_pos.z_);
}

}  // namespace

Camera::Camera()
    : START_X(HalfStoreWidth() - kCentreX),
      START_Y(StoreViewer::Current().ViewHeight() - CURSOR_MOVE_Y_DOWN) {
  Init();
}

void Camera::Init() {
  pos = {START_X, START_Y, 0};
  cursor_pos = pos;
  notDisp_cnt = NOTDISP_MAX;
  camera_mode = CAMERA_MODE_TENANTCUSTOMER;
}

void Camera::SetCameraLimit(int extraX, int extraY) {
  const StoreViewer& view = StoreViewer::Current();
  addedWidth_ = extraX;
  if (view.ViewWidth() > view.ViewHeight()) {
    limit_left_camera = -extraX - HalfStoreWidth() - kLandscapeMargin;
    limit_right_camera = extraX + HalfStoreWidth() + DEPART_SCREEN_W + kLandscapeMargin;
  } else {
    const int storeLeft = kCentreX - HalfStoreWidth();
    limit_left_camera = storeLeft - extraX - CURSOR_MOVE_X;
    limit_right_camera = extraX + storeLeft + PlayerData::now_HNNum * CELL_W + CURSOR_MOVE_X;
  }
  constexpr int kShallowDepth = 2;  // the margin alone has room for one basement
  const int depth = PlayerData::now_BFNum >= 2 ? PlayerData::now_BFNum * CELL_H : kShallowDepth;
  limit_top_camera = extraY + PlayerData::now_FNum * CELL_H + CURSOR_MOVE_Y_UP;
  limit_bottom_camera = extraY + depth + CURSOR_MOVE_Y_DOWN;
}

Camera::Bounds Camera::GetPositionBounds() const {
  const StoreViewer& view = StoreViewer::Current();
  Bounds bounds{.lowestX = view.VisibleWidth() - limit_right_camera,
                .highestX = -limit_left_camera,
                .lowestY = view.VisibleHeight() - limit_bottom_camera - view.ViewHeight(),
                .highestY = limit_top_camera};
  KeepTheStoreInView(bounds, view.VisibleWidth());
  return bounds;
}

// The limits leave room beside the store: a wide view's for the whole grid, a tall one's for a
// cursor that runs well past the store's edge. Either lets a pan carry the store out of sight, in
// a window wider than a phone's or zoomed in. So the view stops where an edge of the store
// reaches its middle.
void Camera::KeepTheStoreInView(Bounds& bounds, int visibleWidth) const {
  const int middle = visibleWidth / 2;
  const int storeLeft = kCentreX - HalfStoreWidth() - addedWidth_;
  const int storeRight = storeLeft + PlayerData::now_HNNum * CELL_W + 2 * addedWidth_;
  bounds.highestX = std::min(bounds.highestX, middle - storeLeft);
  bounds.lowestX = std::max(bounds.lowestX, middle - storeRight);
}

// When the bounds cross, the lower one wins.
void Camera::SetCameraPosition(int x, int y) {
  const Bounds bounds = GetPositionBounds();
  pos.x_ = AppUtilities::Clamp(x, bounds.lowestX, bounds.highestX);
  pos.y_ = AppUtilities::Clamp(y, bounds.lowestY, bounds.highestY);
}

void Camera::ResetCameraPos() { SetCameraPosition(ToInt(START_X), ToInt(START_Y)); }

bool Camera::ChDisplayable(int centreX, int centreY, int halfWidth, int halfHeight) {
  constexpr int kBottomMargin = 30;
  const StoreViewer& view = StoreViewer::Current();
  return centreX + halfWidth >= 0 && centreX - halfWidth <= view.VisibleWidth() &&
         centreY + halfHeight >= 0 && centreY - halfHeight <= view.VisibleHeight() + kBottomMargin;
}

void Camera::CentreCursor() {
  const StoreViewer& view = StoreViewer::Current();
  cursor_pos.x_ = view.VisibleWidth() / 2;
  cursor_pos.y_ = view.VisibleHeight() / 2;
}

void Camera::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

void Camera::Deserialize(InputStream& in) {
  SavedFields(FieldReader(in), *this);
  Log::Info(String("[CAMERA] DESERIALIZE X ") + pos.x_ + " Y " + pos.y_);
  TenantMap::GetInstance().UpdateDispPos();
}

}  // namespace game
