/*
 * Moves and draws the vehicles that pass the store. Update adds a car when the screen's frame
 * count is a multiple of 300, drives the cars, removes those that have left, and then works out
 * the screen positions that Draw reads. The sign of a car's speed records its direction, and the
 * exit edge, the layer and the mirroring follow from it.
 */
#include "game/screens/main/passing_traffic.h"

#include "game/screens/main/painting.h"
#include "game/screens/main/scenery.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/random.h"
#include "res/com.h"

namespace game {
namespace {

// Drawn from the screens' own chance, so that the store plays the same however often they move.
namespace ScreenChance = MyFormEditor::Random;

using namespace Painting;

constexpr int MAX_DECO_VEHICLE = 5;
constexpr int kUpdatesBetweenCars = 300;
constexpr int kRunUp = 5;  // blocks from the store at which one appears
constexpr int kSlowest = 5;
constexpr int kFadeIn = 8;
constexpr int kMargin = 120;
// Above the first basement's floor. The near lane runs to the right.
constexpr int kNearLane = 64;
constexpr int kFarLane = 74;

auto AnimationOf(bool isScooter) { return isScooter ? RESCOM_SEB::SCOOTER : RESCOM_SEB::CAR; }

}  // namespace

void PassingTraffic::Update() {
  if (App().IsPriorityPerformance()) return;
  if (SelectForm::GetState() == MainState::MAIN) {
    // At night no car is added, but those on the road still drive on, unseen because Draw skips
    // them.
    const bool due = screen_.frame_ % kUpdatesBetweenCars == 0 && !screen_.scenery().flg_night;
    if (due && vehicle_.size() < MAX_DECO_VEHICLE) GenerateDecoVehicle();
    Drive();
  }
  // Outside the check above, as the camera can move while the cars stand still, and their screen
  // positions must follow it.
  FollowCamera();
}

void PassingTraffic::GenerateDecoVehicle() {
  Car& car = vehicle_.emplace_back();
  car.isScooter = ScreenChance::Get(2) != 0;
  const bool toRight = ScreenChance::Get(2) == 1;
  car.speed = (toRight ? 1 : -1) * (kSlowest + ScreenChance::Get(3));
  // A car going right starts before the store's first block and one going left past its last, so
  // that both drive towards the store.
  const int block = toRight ? PlayerData::GetDepartStartAddress() - kRunUp
                            : PlayerData::GetDepartEndAddress() + kRunUp;
  const Vector3D start = TenantMap::GetGlobalPosFromAdress(block, OFF_GFLOOR - 1);
  car.globalX = ToInt(start.x_);
  car.globalY = ToInt(start.y_ + (toRight ? kNearLane : kFarLane) * Camera::G_RATE_H);
}

void PassingTraffic::Drive() {
  for (Car& car : vehicle_) {
    car.alpha = std::min(car.alpha + kFadeIn, kOpaque);
    car.frame = Mod(car.frame + 1, Animation(AnimationOf(car.isScooter)).GetMaxFrame());
    car.globalX += ToInt(car.speed * Camera::G_RATE_W);
  }
  // Just the edge that a car heads for is tested: it may start beyond the edge behind it and must
  // not be removed there.
  std::erase_if(vehicle_, [](const Car& car) {
    const int x = Camera::ConvertGlobalToScreenPixel(Vector3D(car.globalX, car.globalY, 0)).x;
    return car.speed < 0 ? x < Camera::limit_left_camera - kMargin
                         : x > Camera::limit_right_camera + kMargin;
  });
}

void PassingTraffic::FollowCamera() {
  for (Car& car : vehicle_) {
    car.disp_pos = Camera::ConvertGlobalToDispPos(Vector3D(car.globalX, car.globalY, 0));
  }
}

void PassingTraffic::Draw(Graphics& g) const {
  if (App().IsPriorityPerformance() || screen_.scenery().flg_night) return;
  for (const Car& car : vehicle_) {
    if (!screen_.CheckViewAreaX(car.disp_pos.x, kMargin)) continue;
    const bool toRight = car.speed > 0;
    SetLayer(g, toRight ? LAYER_EFFECT : LAYER_EFFECT - 1);
    const Mirrored mirrored(g, toRight);
    const Translucent fading(g, car.alpha);
    Panel(g, car.disp_pos.x, car.disp_pos.y).Frame(AnimationOf(car.isScooter), car.frame);
  }
}

}  // namespace game
