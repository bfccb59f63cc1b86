/*
 * Gives play tests words for what stands in the store: bring a model into view, wait for its
 * vehicle or door, describe either as text, or show a screen by name. The functions read and
 * change the game's own shared objects, and the driver makes time pass. During the waits a
 * WindowClerk returns to the store whenever something else is in front, since open windows hold
 * the store up. What cannot be found ends in a Failure.
 */
#include "tests/play/store_words.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "framework/form/form_manager_base.h"
#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/online/keyboard_form.h"
#include "game/screens/ending/ending_form.h"
#include "game/screens/ending/rank_form.h"
#include "game/vehicles/vehicle_manager.h"
#include "tests/play/driver.h"
#include "tests/play/friend_pages.h"
#include "tests/play/online_words.h"
#include "tests/play/web_buttons_form.h"
#include "tests/play/window_clerk.h"

namespace play {
namespace {

using game::Camera;
using game::Tenant;
using game::TenantMap;
using game::Vehicle;
using game::VehicleManager;

// Counts from 0 in the order of the map's cells, and only origins, so a model several cells wide
// counts once. With two in the store, asking for nth 2 fails with "has 2 of model 7, not 3" for
// model 7.
const Tenant& NthOrigin(int modelId, int nth) {
  int found = 0;
  for (const Tenant& cell : TenantMap::GetInstance().Cells()) {
    if (cell.chip_tenantId != modelId || !cell.IsOrigin()) continue;
    if (found++ == nth) return cell;
  }
  throw Failure(fmt::format("the store has {} of model {}, not {}", found, modelId, nth + 1));
}

// A vehicle that does not exist at the moment counts as missing, even if its model matches.
Vehicle& VehicleOf(int modelId) {
  VehicleManager& m = VehicleManager::GetInstance();
  Vehicle* const kinds[] = {&m.train, &m.bus, &m.heli,        &m.portal, &m.carpet,
                            &m.cable, &m.ufo, &m.timeMachine, &m.ship};
  for (Vehicle* vehicle : kinds) {
    if (vehicle->ModelId() == modelId && vehicle->flgExist) return *vehicle;
  }
  throw Failure(fmt::format("model {} has no vehicle", modelId));
}

}  // namespace

void FocusOnModel(int modelId, int nth, int scale) {
  const Tenant& origin = NthOrigin(modelId, nth);
  game::MainScreen::SetScale(scale);
  // A cell's global position is its lower left corner; the view centres on the model's middle.
  const game::Pixel corner = Camera::ConvertGlobalToDispPos(
      TenantMap::GetGlobalPosFromAdress(origin.house_number, origin.floor));
  const int width = origin.size_yoko[Tenant::ID_TENANT] * game::CELL_W;
  const int height = origin.size_tate[Tenant::ID_TENANT] * game::CELL_H;
  // How far the model's middle is from the view's: with a view 640 wide, a corner at 100 and a
  // width of 80, 320 - 140 moves it by 180.
  const int dx = game::MainScreen::GetGameWidth() / 2 - (corner.x + width / 2);
  // The corner is the lower one and y grows downwards, so half the height is taken off: in a view
  // 480 high, a corner at 400 and a height of 60 give 240 - 370 = -130.
  const int dy = game::MainScreen::GetGameHeight() / 2 - (corner.y - height / 2);
  const game::Pixel camera = Camera::getCurrentCameraPosition();
  Camera::GetInstance().SetCameraPosition(camera.x + dx, camera.y + dy);
  game::MainScreen::UpdateStaticRender();
}

void WaitForVehicle(Driver& driver, int modelId, int mode, int frames) {
  // Looked up before any waiting, so a model without a vehicle fails at once.
  Vehicle& vehicle = VehicleOf(modelId);
  // Rather than wait for the timetable, which the store's windows hold up.
  if (vehicle.mode == Vehicle::VEHICLE_MODE_STANDBY && mode != Vehicle::VEHICLE_MODE_STANDBY) {
    vehicle.Dispatch();
  }
  WindowClerk windows(driver);
  const auto arrived = [&] {
    if (!WindowClerk::IsInStore()) windows.BackToStore();
    // Found afresh at each check, so a vehicle that stops existing during the wait fails by name
    // instead of running out the frames.
    return VehicleOf(modelId).mode == mode;
  };
  driver.RunUntil(arrived, fmt::format("the vehicle of model {} in mode {}", modelId, mode),
                  frames);
}

void WaitForDoor(Driver& driver, int modelId, int frames) {
  // Called only for its Failure: without it, a model that was never built would use up all the
  // frames first.
  NthOrigin(modelId, 0);
  WindowClerk windows(driver);
  const auto opening = [&] {
    if (!WindowClerk::IsInStore()) windows.BackToStore();
    // Any copy of the model will do, and any of its cells, not just the origin.
    for (const Tenant& cell : TenantMap::GetInstance().Cells()) {
      if (cell.chip_tenantId != modelId) continue;
      if (std::ranges::any_of(cell.door_open_anim, std::identity{})) return true;
    }
    return false;
  };
  driver.RunUntil(opening, fmt::format("a door of model {} opening", modelId), frames);
}

// Shows the first copy only. Each door is its frame, after a plus while opening and a minus while
// closing: "+3 -0 0" is one opening at frame 3, one closing at frame 0 and one at rest.
std::string DescribeDoors(int modelId) {
  const Tenant& origin = NthOrigin(modelId, 0);
  std::string text = fmt::format("model {} doors:", modelId);
  for (int door = 0; door < Tenant::MAX_DOOR; ++door) {
    text += fmt::format(" {}{}{}", origin.door_open_anim[door] ? "+" : "",
                        origin.door_close_anim[door] ? "-" : "", origin.door_frame[door]);
  }
  return text;
}

// The frames count this loop's own runs, one for each pass, whether or not a window had to be
// closed first.
void PlayInTheStore(Driver& driver, int frames) {
  WindowClerk windows(driver);
  for (int frame = 0; frame < frames; ++frame) {
    if (!WindowClerk::IsInStore()) windows.BackToStore();
    driver.Run();
  }
}

// Fails like the waits if the vehicle does not exist, so it cannot be used to ask whether there is
// one.
std::string DescribeVehicle(int modelId) {
  const Vehicle& vehicle = VehicleOf(modelId);
  return fmt::format("model {}: mode {}, count {}, frame {}, at ({}, {}) on screen ({}, {})",
                     modelId, vehicle.mode, vehicle.stopCnt, vehicle.frame, vehicle.pos.x_,
                     vehicle.pos.y_, vehicle.dispPos.x, vehicle.dispPos.y);
}

}  // namespace play

namespace play {

constexpr int kKeyboardLength = 14;

void ShowForm(const std::string& name) {
  game::FormManagerBase& forms = game::ScreenRuntime::Manager();
  if (name == "ending") {
    // The ending takes the place of the current form and is the one the app already holds; the
    // forms below are made anew and pushed on top.
    forms.ChangeCurrentForm(game::App().frmEnding_);
  } else if (name == "rank") {
    forms.Push(std::make_shared<game::RankForm>());
  } else if (name == "web") {
    forms.Push(std::make_shared<WebButtonsForm>());
  } else if (name == "keyboard") {
    // These calls show the form as they test the name: the online forms are tried only if no
    // friend page answers, and the Failure comes only when neither does.
    forms.Push(game::KeyboardForm::MakeKeyboardForm(0, "名前", "", kKeyboardLength));
  } else if (!ShowFriendPage(name) && !ShowOnlineForm(name)) {
    throw Failure("no form " + name + ": ending, rank, web, keyboard, migration, news, rivals, " +
                  "ranking or " + FriendPageNames());
  }
}

}  // namespace play
