/*
 * Owns the store's vehicles and passes building, ticking, drawing and saving on to those whose
 * `flgExist` is set. It also keeps the link between stops and areas, which is stored twice: the
 * stop's cell names its area and slot, and the area's slot holds the stop's address. ServeArea,
 * DeleteVehicleAreaData and ReArrangeVehicleSlot change both sides together. All gives the
 * vehicles in the order in which their records lie in a save.
 */
#include "game/vehicles/vehicle_manager.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "game/core/data/area_data.h"
#include "game/core/data/data.h"
#include "game/vehicles/vehicle_kit.h"

namespace game {
namespace {

constexpr Address kNoStop{AreaData::AREA_SLOT_NONE, AreaData::AREA_SLOT_NONE};

Address StopInSlot(const AreaData& area, int slot) {
  return {area.vehicle_slot_addressX[slot], area.vehicle_slot_addressY[slot]};
}

void SetStopInSlot(AreaData& area, int slot, Address stop) {
  area.vehicle_slot_addressX[slot] = stop.x;
  area.vehicle_slot_addressY[slot] = stop.y;
}

// The debug line of a vehicle placed in a free slot. Each kind has one slot, the first.
void LogFreeSlot(int modelId) {
  // A kind without a line here, such as the bus or the train, logs nothing.
  static constexpr std::pair<int, const char*> kLines[] = {
      {ChipModelData::ID_BUILDING_HELIPORT, "now_heliIndex : "},
      {ChipModelData::ID_BUILDING_PORTAL, "now_portalIndex : "},
      {ChipModelData::ID_BUILDING_CARPET_STATION, "NOW CARPET INDEX  : "},
      {ChipModelData::ID_BUILDING_CABLE_CAR, "NOW CABLE INDEX  : "},
      {ChipModelData::ID_BUILDING_UFO_STATION, "NOW UFO INDEX  : "},
      {ChipModelData::ID_BUILDING_TIME_MACHINE, "NOW TIME MACHINE INDEX  : "},
      {ChipModelData::ID_BUILDING_SHIP, "NOW SHIP INDEX  : "}};
  if (!Config::PRINT) return;
  for (const auto& [id, line] : kLines) {
    if (id == modelId) Log::Info(String(line) + 0);
  }
}

}  // namespace

void VehicleManager::StartVehicle(int modelId, int x, int y) {
  for (Vehicle* vehicle : All(*this)) {
    if (vehicle->ModelId() != modelId) continue;
    // Asked before Start, which raises the flag.
    if (!vehicle->flgExist) LogFreeSlot(modelId);
    vehicle->Start({x, y});
  }
  // A train stop on another floor leaves its flag as it was, whereas the bus flag below is set
  // anew, to 0 or 1, by each bus stop.
  if (modelId == train.ModelId() && y == OFF_GFLOOR) flg_train1F = 1;
  if (modelId != bus.ModelId()) return;
  flg_bus1F = y == OFF_GFLOOR ? 1 : 0;
  if (flg_bus1F == 1 && Config::PRINT) Log::Info("FIRST FLOOR");
}

void VehicleManager::DeleteVehicle(int modelId, int x, int y) {
  for (Vehicle* vehicle : All(*this)) {
    // The address must be the stop's origin; any other cell of the stop matches nothing.
    if (vehicle->ModelId() != modelId || !vehicle->flgExist || vehicle->stop != Address{x, y})
      continue;
    vehicle->flgExist = false;
    --totalVehicle_;
    DeleteVehicleAreaData(x, y);
  }
}

// Gives kNoStop for a slot that has been emptied.
Address VehicleManager::StopServing(int areaId, int slot) {
  return StopInSlot(Data::areaData()[areaId], slot);
}

void VehicleManager::ServeArea(Address origin, int areaId, int slot) {
  // The old link has to go first: once the cell names the new area, the old slot could no longer
  // be found from it.
  DeleteVehicleAreaData(origin.x, origin.y);
  Tenant& stop = TenantMap::GetInstance().At(origin);
  stop.vehicle_area = areaId;
  stop.vehicle_area_slot = slot;
  SetStopInSlot(Data::areaData()[areaId], slot, origin);
}

void VehicleManager::DeleteVehicleAreaData(int x, int y) {
  Tenant& stop = TenantMap::GetInstance().At(x, y);
  if (stop.vehicle_area == AreaData::AREA_ID_NONE ||
      stop.vehicle_area_slot == AreaData::AREA_SLOT_NONE)
    return;
  // The slot is emptied before the others close up, and the cell is cleared last because both
  // calls still read the area from it.
  SetStopInSlot(Data::areaData()[stop.vehicle_area], stop.vehicle_area_slot, kNoStop);
  ReArrangeVehicleSlot(stop.vehicle_area);
  stop.vehicle_area = AreaData::AREA_ID_NONE;
  stop.vehicle_area_slot = AreaData::AREA_SLOT_NONE;
}

// Moves later stops down by one slot. With A, B and C in slots 0 to 2 and B removed, slot 1 takes
// C and slot 2 becomes empty. One pass is enough for the single gap that a removal leaves.
void VehicleManager::ReArrangeVehicleSlot(int areaId) {
  AreaData& area = Data::areaData()[areaId];
  for (int slot = 0; slot + 1 < AreaData::MAX_VEHICLE; ++slot) {
    const Address next = StopInSlot(area, slot + 1);
    // Only an address inside the building is moved, so an empty slot is never used to look up a
    // cell below.
    if (StopInSlot(area, slot) != kNoStop || !next.InGrid()) continue;
    SetStopInSlot(area, slot, next);
    SetStopInSlot(area, slot + 1, kNoStop);
    // The moved stop's cell has to learn its new slot, or a later removal would empty the wrong
    // one.
    TenantMap::GetInstance().At(next).vehicle_area_slot = slot;
  }
}

const Vehicle* VehicleManager::Find(int modelId) const {
  for (const Vehicle* vehicle : All(*this)) {
    if (vehicle->ModelId() == modelId) return vehicle;
  }
  return nullptr;
}

// Gives 0 or 1, and 0 also for a model that is no vehicle's stop.
int VehicleManager::GetVehicleExistNum(int modelId) const {
  const Vehicle* vehicle = Find(modelId);
  return vehicle && vehicle->flgExist ? 1 : 0;
}

void VehicleManager::Start_vehicle() {
  for (Vehicle* vehicle : All(*this)) {
    // Every existing vehicle is told; those that need an area check for it in their own Dispatch.
    if (vehicle->flgExist) vehicle->Dispatch();
  }
}

void VehicleManager::Update() {
  // The remainder keeps the count below the largest int, so adding one cannot overflow.
  temp_cnt = (temp_cnt + 1) % std::numeric_limits<int>::max();
  // A bus that serves no area stands still, and leaves its road as it was.
  if (bus.flgExist && bus.HasHomeArea() && bus.stop.y != OFF_GFLOOR) flg_bus1F = 0;
  for (Vehicle* vehicle : All(*this)) {
    if (vehicle->flgExist) vehicle->Update(temp_cnt);
  }
}

// Draw places and culls the travelling kinds by `dispPos`, so this has to run after `pos` or the
// camera has moved and before Draw_vehicle.
void VehicleManager::UpdateDispPos() {
  for (Vehicle* vehicle : All(*this)) {
    if (vehicle->flgExist) vehicle->dispPos = Camera::ConvertGlobalToDispPos(vehicle->pos);
  }
}

void VehicleManager::Draw_vehicle(Graphics& g) {
  for (Vehicle* vehicle : All(*this)) {
    if (vehicle->flgExist) vehicle->Draw(g, temp_cnt);
  }
}

void VehicleManager::Serialize(OutputStream& out) const {
  FieldWriter fields(out);
  fields(totalVehicle_, flg_train1F, flg_bus1F);
  for (const Vehicle* vehicle : All(*this)) {
    // The flag is written for a missing vehicle too, and tells Deserialize whether a record
    // follows.
    fields(vehicle->flgExist);
    if (vehicle->flgExist) vehicle->Write(fields);
  }
}

void VehicleManager::Deserialize(InputStream& in) {
  FieldReader fields(in);
  fields(totalVehicle_, flg_train1F, flg_bus1F);
  for (Vehicle* vehicle : All(*this)) {
    fields(vehicle->flgExist);
    if (!vehicle->flgExist) continue;
    vehicle->Read(fields);
    // `stop` is used to look up cells in the tenant map from here on, so a bad address ends the
    // loading at once.
    if (!vehicle->stop.InGrid()) throw IOException("A vehicle's stop lies outside the building.");
  }
  // Searches the cells of the tenant map, so the map has to be loaded before the vehicles.
  DropTimeMachineWithoutStop();
}

// Saves that hold such a time machine may have a wrong ship too, so that is placed afresh.
void VehicleManager::DropTimeMachineWithoutStop() {
  TenantMap& map = TenantMap::GetInstance();
  const auto isItsStop = [&](const Tenant& cell) {
    return cell.chip_tenantId == timeMachine.ModelId();
  };
  if (!timeMachine.flgExist || std::ranges::any_of(map.Cells(), isItsStop)) return;
  timeMachine.flgExist = false;
  for (int x = 0; x < BLOCK_MAX; ++x) {
    // Searched from the left, so the ship starts at the leftmost cell that carries its model. If
    // there is none, it stays as it was loaded.
    if (map.At(x, OFF_GFLOOR).chip_tenantId == ship.ModelId()) return ship.Start({x, OFF_GFLOOR});
  }
}

}  // namespace game
