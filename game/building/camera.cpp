#include "game/building/camera.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "game/building/tenant_map.h"
#include "game/core/app_utilities.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/screen_bridge.h"
#include "game/customers/character.h"
#include "game/store/player_data.h"
#include "game/store/save_fields.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

constexpr int kCentreX = Camera::DEPART_SCREEN_W / 2;
constexpr int kFocusScale = 50;
constexpr int kLandscapeMargin = 120;
constexpr int kDirectionKeys[] = {Canvas::KEY_UP, Canvas::KEY_DOWN, Canvas::KEY_LEFT,
                                  Canvas::KEY_RIGHT};

int HalfStoreWidth() { return PlayerData::now_HNNum / 2 * CELL_W; }

Tenant* OriginUnder(Address cursor) {
  TenantMap& map = TenantMap::GetInstance();
  if (!map.IsBuilt(cursor.x, cursor.y) || !map.At(cursor).chip_tenant) return nullptr;
  const Tenant& cell = map.At(cursor);
  return &map.At(cell.body_x[Tenant::ID_TENANT], cell.body_y[Tenant::ID_TENANT]);
}

void ShowBubble(bool show) {
  MainScreen::Fields().showTenantInfo = show;
  MainScreen::Fields().tenantInfo_cnt = show ? Define::TENANT_INFO_SHOW_TIME : 0;
}

void OpenScreenOf(Tenant& origin) {
  if (!origin.tenantData) {
    MainScreen::Push(Screens::VehicleArea(origin));
    return;
  }
  if (origin.tenantData->ChSlotRelease()) origin.tenantData->Clik_slotRelease();
  MainScreen::Push(Screens::TenantInfo(origin));
}

void SavedFields(auto&& fields, auto& camera) {
  fields(camera.pos.x_, camera.pos.y_, camera.pos.z_);
  fields(camera.cursor_pos.x_, camera.cursor_pos.y_, camera.cursor_pos.z_);
}

}  // namespace

Camera::Camera()
    : START_X(HalfStoreWidth() - kCentreX),
      START_Y(MainScreen::GameViewHeight() - CURSOR_MOVE_Y_DOWN) {
  Init();
}

void Camera::Init() {
  pos = {START_X, START_Y, 0};
  cursor_pos = pos;
  notDisp_cnt = NOTDISP_MAX;
  camera_mode = CAMERA_MODE_TENANTCUSTOMER;
  centerMoveCursorFlag_ = true;
  oldScale_ = MainScreen::Fields().scale_;
}

void Camera::SetCameraLimit(int extraX, int extraY) {
  if (MainScreen::GameViewWidth() > MainScreen::GameViewHeight()) {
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
  return {
      .lowestX = MainScreen::GetGameWidth() - limit_right_camera,
      .highestX = -limit_left_camera,
      .lowestY = MainScreen::GetGameHeight() - limit_bottom_camera - MainScreen::GameViewHeight(),
      .highestY = limit_top_camera};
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
  return centreX + halfWidth >= 0 && centreX - halfWidth <= MainScreen::GetGameWidth() &&
         centreY + halfHeight >= 0 &&
         centreY - halfHeight <= MainScreen::GetGameHeight() + kBottomMargin;
}

void Camera::Update_move() {
  if (camera_mode == CAMERA_MODE_AUTO_FOCUS3) Update_autoFocus3();
}

// Each step covers a growing share of what is left. The main screen drops the targets reached.
void Camera::Update_autoFocus3() {
  const std::vector<Vector3D>& targets = MainScreen::Fields().focus_cam_pos_list;
  if (targets.empty()) {
    CentreCursor();
    MainScreen::UpdateStaticRender();
    Log::Info("BACK TO MAIN");
    MainScreen::changeState(MainState::MAIN);
    return;
  }
  focus_goal_pos = {targets.front().x_, targets.front().y_, 0};
  if (cnt_autoFocus >= TIME_AUTOFOCUS) return;
  ++cnt_autoFocus;
  const auto towards = [this](float from, float to) {
    return ToInt(Util::RateConvert(cnt_autoFocus, 0, TIME_AUTOFOCUS, from, to, true));
  };
  SetCameraPosition(towards(pos.x_, focus_goal_pos.x_), towards(pos.y_, focus_goal_pos.y_));
  MainScreen::UpdateStaticRender();
}

void Camera::CentreCursor() {
  cursor_pos.x_ = MainScreen::GetGameWidth() / 2;
  cursor_pos.y_ = MainScreen::GetGameHeight() / 2;
}

void Camera::SetAutoFocusTenant(const TenantData& shop) {
  MainScreenFields& screen = MainScreen::Fields();
  const Tenant& cell = *shop.parent;
  if (screen.scale_ != kFocusScale) MainScreen::SetScale(kFocusScale);
  cursor_address = {cell.body_x[Tenant::ID_TENANT], cell.body_y[Tenant::ID_TENANT]};
  Log::Info(" >> Go to  " + shop.Model().name_ + " " + cursor_address.x + " : " + cursor_address.y);
  MainScreen::changeState(MainState::FOCUS);
  screen.isShowSelectTenaneRect_ = true;

  Vector3D target =
      ConvertGlobalToCamera(TenantMap::GetGlobalPosFromAdress(cursor_address.x, cursor_address.y));
  const int shopWidth = cell.size_yoko[Tenant::ID_TENANT] * CELL_W;
  const float visibleWidth = MainScreen::GameViewWidth() * (100.0f / screen.scale_);
  target.x_ = target.x_ - shopWidth / 2 + visibleWidth * 0.5f;
  Log::Info(String("Focus x ") + target.x_ + ", shop width " + shopWidth + ", view width " +
            visibleWidth);
  screen.focus_cam_pos_list.push_back(target);
  SetAutoFocusMode3();
}

void Camera::SetAutoFocusMode3() {
  camera_mode = CAMERA_MODE_AUTO_FOCUS3;
  cnt_autoFocus = 0;
}

void Camera::PushSelectKey() {
  if (MainScreen::Ch_DrawMiddleWindow()) return;
  if (camera_mode == CAMERA_MODE_TENANTCUSTOMER) {
    SelectUnderCursor();
  } else if (camera_mode == CAMERA_MODE_SCOPE_FOLLOW) {
    UpdateFollowing();
  }
}

// A first tap selects a shop or a stop and a second opens its screen; a key opens it at once.
void Camera::SelectUnderCursor() {
  Canvas& canvas = Canvas::GetInstance();
  const bool pressed = canvas.CheckKeyPulse(Canvas::KEY_SELECT);
  const bool cursorHidden = notDisp_cnt < 1;
  const auto repeats = [&](int key) { return canvas.CheckKeyRepeat(key); };
  if (scope_obj && (cursorHidden || std::ranges::any_of(kDirectionKeys, repeats)))
    scope_obj = nullptr;

  Tenant* origin = OriginUnder(cursor_address);
  if (!origin || (!origin->tenantData && !origin->HasType(Tenant::TYPE_VEHICLE))) {
    if (pressed) select_obj = nullptr;
    return;
  }
  if (!cursorHidden) origin->flg_hitCursor = true;
  if (!pressed) return;

  const bool selectsOnly = TapSelects(*origin);
  select_obj = selectsOnly ? origin : nullptr;
  if (origin->tenantData) ShowBubble(selectsOnly);
  if (!selectsOnly) OpenScreenOf(*origin);
}

bool Camera::TapSelects(const Tenant& origin) const {
  return select_touch && (select_obj != &origin || !origin.flg_hitCursor);
}

void Camera::UpdateFollowing() {
  Canvas& canvas = Canvas::GetInstance();
  if (std::ranges::any_of(kDirectionKeys, [&](int key) { return canvas.CheckKeyState(key); })) {
    camera_mode = CAMERA_MODE_TENANTCUSTOMER;
    scope_obj = nullptr;
  }
  canvas.CheckKeyPulse(Canvas::KEY_SELECT);  // uses the press up
  if (scope_obj && !scope_obj->flg_exist) scope_obj = nullptr;
}

void Camera::Serialize(OutputStream& out) const { SavedFields(FieldWriter(out), *this); }

void Camera::Deserialize(InputStream& in) {
  SavedFields(FieldReader(in), *this);
  Log::Info(String("[CAMERA] DESERIALIZE X ") + pos.x_ + " Y " + pos.y_);
  TenantMap::GetInstance().UpdateDispPos();
}

}  // namespace game
