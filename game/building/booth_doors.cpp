/*
 * Steps the travel counter of each door in a shop's Tenant and turns such a counter into a frame
 * of the door animation. The table, keyed by model id, decides which shops have these doors;
 * others are left untouched. The opening and closing flags are only read here, so a door stays at
 * its limit while its flag remains set.
 */
#include "game/building/booth_doors.h"

#include <algorithm>

#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/draw_layers.h"
#include "game/core/util.h"
#include "game/store/tenant_data.h"
#include "res/tenant.h"

namespace game {
namespace {

using Model = ChipModelData;

constexpr int kTravel = TenantData::MAXTIME_OPEN_CLOSE_DOOR;  // ticks from shut to open
constexpr int kLastFrame = 2;                                 // of each door's three

// Lookups hand out pointers into this table, and the first row with a matching model id wins, so
// each id should appear once.
constexpr BoothDoors kBoothDoors[] = {{.modelId = Model::ID_BUILDING_BATTING,
                                       .seb = RESTENANT_SEB::BUILDING_BATTING2,
                                       .img = RESTENANT_IMG::BUILDING_BATTING3,
                                       .layer = 0,
                                       .openingDepth = LAYER_USETENANT_DOOR,
                                       .framesPerDoor = 0},
                                      {.modelId = Model::ID_BUILDING_HOTEL,
                                       .seb = RESTENANT_SEB::BUILDING_HOTEL,
                                       .img = RESTENANT_IMG::BUILDING_HOTEL2,
                                       .layer = 0,
                                       .openingDepth = LAYER_USETENANT_DOOR,
                                       .framesPerDoor = 3},
                                      {.modelId = Model::ID_BUILDING_O2CAPSULE,
                                       .seb = RESTENANT_SEB::BUILDING_O2CAPSULE,
                                       .img = RESTENANT_IMG::BUILDING_O2CAPSULE,
                                       .layer = 1,
                                       .openingDepth = LAYER_SHUTTER,
                                       .framesPerDoor = 0}};

void MoveDoor(int& travel, int step) { travel = std::clamp(travel + step, 0, kTravel); }

}  // namespace

// Travel is mapped onto frames 0 to 2, then shifted to the door's own run. With 3 frames per door,
// door 1 starts at 1 * 3 = 3 and ends at 3 + 2 = 5; with 0 the shift vanishes and every door uses
// 0 to 2.
int BoothDoors::FrameOf(int door, int travel) const {
  return door * framesPerDoor + Util::RateConvert(travel, 0, kTravel, 0, kLastFrame, true);
}

const BoothDoors* FindBoothDoors(int modelId) {
  const BoothDoors* found = std::ranges::find(kBoothDoors, modelId, &BoothDoors::modelId);
  return found == std::end(kBoothDoors) ? nullptr : found;
}

void MoveBoothDoors(Tenant& origin) {
  if (!FindBoothDoors(origin.chip_tenantId)) return;
  for (int door = 0; door < Tenant::MAX_DOOR; ++door) {
    // If both flags are set, the two steps cancel, except at fully open, where the clamp absorbs
    // the first and the door ends one tick short.
    if (origin.door_open_anim[door]) MoveDoor(origin.door_frame[door], 1);
    if (origin.door_close_anim[door]) MoveDoor(origin.door_frame[door], -1);
  }
}

}  // namespace game
