#include "game/vehicles/portal.h"

#include "game/vehicles/vehicle_kit.h"

namespace game {

using namespace vehicle_kit;

namespace {

constexpr int kOpeningTicks = 60;
// Its layers behind the first lie in front of the people who step out, but behind the passage.
constexpr int kFrontLayer = 19;

void PortalFields(auto& portal, auto& fields) {
  fields(portal.stop.x, portal.stop.y, portal.mode, portal.stopCnt, portal.movePoint);
  fields(portal.frame, portal.drop_customer);
}

}  // namespace

Portal::Portal() : Vehicle(ChipModelData::ID_BUILDING_PORTAL) {}

void Portal::Write(FieldWriter& fields) const { PortalFields(*this, fields); }
void Portal::Read(FieldReader& fields) { PortalFields(*this, fields); }

void Portal::MoveToStart() { movePoint = OPENING; }

// Also without a home area: it then opens as soon as it gets one.
void Portal::Dispatch() {
  Start(stop);
  mode = VEHICLE_MODE_GOING;
}

void Portal::Step() {
  ++frame;
  if (movePoint == OPENING) {
    if (++stopCnt < kOpeningTicks) return;
    stopCnt = 0;
    movePoint = OPENED;
    mode = VEHICLE_MODE_STOP;
  } else if (mode == VEHICLE_MODE_STOP) {
    if (ReleasesPassengers(0)) Customers().AppearCustomer_fromPortal(stop.x, stop.y);
    if (++stopCnt < VEHICLE_MAX_STOPCNT) return;
    Depart();
    mode = VEHICLE_MODE_STANDBY;
  }
}

void Portal::Draw(Graphics& g, int /*tick*/) {
  const Pixel at = StopCell().disp_pos;
  const int shownFrame = Mod(frame, FrameCount(RESCOM_SEB::PORTAL));
  const int layers = LayerCount(RESCOM_SEB::PORTAL);
  for (int layer = 0; layer < layers; ++layer) {
    SetDepth(g, std::min(LAYER_STAY + layer * LAYER_SPACING, kFrontLayer));
    Common().DrawSeb(g, at.x, at.y, RESCOM_SEB::PORTAL, shownFrame, layer);
  }
}

}  // namespace game
