#include "game/screens/main/camera_flight.h"

#include <utility>

#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "game/core/util.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

constexpr int kFocusScale = 50;

}  // namespace

void CameraFlight::FocusOn(const TenantData& shop) {
  Camera& camera = Camera::GetInstance();
  const Tenant& cell = *shop.parent;
  if (screen_.scale_ != kFocusScale) screen_.SetScale(kFocusScale);
  camera.cursor_address = {cell.body_x[Tenant::ID_TENANT], cell.body_y[Tenant::ID_TENANT]};
  const Address& target = camera.cursor_address;
  Log::Info(" >> Go to  " + shop.Model().name_ + " " + target.x + " : " + target.y);
  screen_.changeState(MainState::FOCUS);
  screen_.isShowSelectTenaneRect_ = true;

  Vector3D position =
      Camera::ConvertGlobalToCamera(TenantMap::GetGlobalPosFromAdress(target.x, target.y));
  const int shopWidth = cell.size_yoko[Tenant::ID_TENANT] * CELL_W;
  const float visibleWidth = Painting::ViewWidth() * (100.0f / screen_.scale_);
  position.x_ = position.x_ - shopWidth / 2 + visibleWidth * 0.5f;
  Log::Info(String("Focus x ") + position.x_ + ", shop width " + shopWidth + ", view width " +
            visibleWidth);
  screen_.focus_cam_pos_list.push_back(position);
  Start();
}

void CameraFlight::ShowAndReturn(const Tenant& shop) {
  shopToShow_ = &shop;
  askedToShowMillis_ = JSystem::CurrentTimeMillis();
  flownAgain_ = false;
}

bool CameraFlight::EndsAtAPress() {
  if (!shopShown_ || SelectForm::GetState() != MainState::FOCUS) return false;
  const int64_t now = JSystem::CurrentTimeMillis();
  const bool unseen = now - takeOffMillis_ < GameView::kUnseenMillis;
  const Tenant& shop = *std::exchange(shopShown_, nullptr);
  BringBackThePlayersView();
  if (unseen && !flownAgain_) {
    shopToShow_ = &shop;
    askedToShowMillis_ = now;
    flownAgain_ = true;
  }
  return true;
}

void CameraFlight::Start() {
  Camera& camera = Camera::GetInstance();
  camera.camera_mode = Camera::CAMERA_MODE_AUTO_FOCUS3;
  camera.cnt_autoFocus = 0;
}

void CameraFlight::Update() {
  if (shopToShow_ && PlayerRests()) TakeOffForTheShopShown();
  Camera& camera = Camera::GetInstance();
  if (camera.camera_mode != Camera::CAMERA_MODE_AUTO_FOCUS3) return;
  const std::vector<Vector3D>& targets = screen_.focus_cam_pos_list;
  if (targets.empty()) {
    Land();
    return;
  }
  camera.focus_goal_pos = {targets.front().x_, targets.front().y_, 0};
  if (camera.cnt_autoFocus >= Camera::TIME_AUTOFOCUS) return;
  ++camera.cnt_autoFocus;
  const auto towards = [&camera](float from, float to) {
    return ToInt(
        Util::RateConvert(camera.cnt_autoFocus, 0, Camera::TIME_AUTOFOCUS, from, to, true));
  };
  const Vector3D& goal = camera.focus_goal_pos;
  camera.SetCameraPosition(towards(Camera::pos.x_, goal.x_), towards(Camera::pos.y_, goal.y_));
  screen_.UpdateStaticRender();
}

// The flight takes off only from the running store, and not while a press or the second tap of
// a double tap may be coming: a press, or a release within a double click's time, is under way
// while the player has not rested.
bool CameraFlight::PlayerRests() const {
  return SelectForm::GetState() == MainState::MAIN && !screen_.IsPressUnderWay() &&
         screen_.PlayerRestsSince(askedToShowMillis_);
}

// The flight lingers on the shop, as at every point but the last, and then comes back to the
// player's view, seen at the flight's zoom.
void CameraFlight::TakeOffForTheShopShown() {
  const Tenant& shop = *std::exchange(shopToShow_, nullptr);
  if (!shop.tenantData) return;
  playersView_ = {.position = Camera::getCurrentCameraPosition(),
                  .scale = screen_.scale_,
                  .cursor = Camera::GetInstance().cursor_address,
                  .shopMarked = screen_.isShowSelectTenaneRect_};
  shopShown_ = &shop;
  takeOffMillis_ = JSystem::CurrentTimeMillis();
  FocusOn(*shop.tenantData);
  const Pixel back = Camera::getCurrentCameraPosition();
  screen_.focus_cam_pos_list.push_back({static_cast<float>(back.x), static_cast<float>(back.y), 0});
}

// The view goes back to where the flight would have brought it in the end, the player's own, so
// that what a press comes down on is what the player had there before the flight, at his zoom.
void CameraFlight::BringBackThePlayersView() {
  const PlayersView view = *std::exchange(playersView_, std::nullopt);
  screen_.focus_cam_pos_list.clear();
  Camera& camera = Camera::GetInstance();
  camera.cnt_autoFocus = 0;
  GiveTheViewBack(view);
  camera.cursor_address = view.cursor;
  screen_.isShowSelectTenaneRect_ = view.shopMarked;
  Log::Info("Flight ended by a press");
  screen_.changeState(MainState::MAIN);
}

void CameraFlight::GiveTheViewBack(const PlayersView& view) {
  screen_.SetScale(view.scale);
  Camera::GetInstance().SetCameraPosition(view.position.x, view.position.y);
  screen_.UpdateStaticRender();
}

void CameraFlight::Land() {
  shopShown_ = nullptr;
  if (playersView_) GiveTheViewBack(*std::exchange(playersView_, std::nullopt));
  Camera::GetInstance().CentreCursor();
  screen_.UpdateStaticRender();
  Log::Info("BACK TO MAIN");
  screen_.changeState(MainState::MAIN);
}

}  // namespace game
