#pragma once

// What the files of the vehicle kinds have in common.

#include "framework/graphics/graphics.h"
#include "framework/graphics/mesh_manager.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/res.h"
#include "game/core/util.h"
#include "game/customers/character_manager.h"
#include "game/store/save_fields.h"
#include "res/com.h"

namespace game::vehicle_kit {

constexpr float kBlock = Camera::DEPART_GLOBAL_BLOCK_W;
constexpr float kFloor = Camera::DEPART_GLOBAL_BLOCK_H;

// Where Define::VEHICLE_VX keeps each kind's cruising speed.
struct VEHICLE {
  enum : int { BUS, TRAIN, HELI, CABLECAR, CARPET, UFO, SHIP };
};

// The speed at which a vehicle ends its braking and begins to pull away.
constexpr int Crawl(int cruisingSpeed) { return cruisingSpeed / 10; }

// Maps x from the range from0..from1 onto to0..to1, and holds it at the ends.
auto Ramp(auto x, auto from0, auto from1, auto to0, auto to1) {
  return Util::RateConvert(x, from0, from1, to0, to1, true);
}

inline int FrameCount(auto seb) { return Deref(Res::GetSeb(seb)).GetMaxFrame(); }

inline int LayerCount(auto seb) {
  return Deref(Res::GetSeb(seb)).GetSprites(FrameCount(seb) - 1).Length();
}

// The size of one cell of a sheet.
inline Pixel SheetCell(auto image, int columns, int rows) {
  const ImagePtr sheet = Res::GetImage(image);
  return {Deref(sheet).GetWidth() / columns, sheet->GetHeight() / rows};
}

inline void SetDepth(Graphics& g, int layer) { g.GetMeshManager().SetDepthLayer(layer); }
inline ResourceManager& Common() { return AppData::GetInstance().resCom(); }
inline CharacterManager& Customers() { return CharacterManager::GetInstance(); }

// The fields that the records of all travelling kinds but the helicopter have in their middle.
void VisitFields(auto& vehicle, auto& fields) {
  fields(vehicle.stop.y, vehicle.stop.x, vehicle.address.x, vehicle.address.y);
  fields(vehicle.mode, vehicle.stopCnt, vehicle.frame, vehicle.drop_customer);
}

}  // namespace game::vehicle_kit
