#pragma once

// What the source files of the characters have in common.

#include <algorithm>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/data/ad_data.h"
#include "game/core/data/balloon_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/customers/character_manager.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"

namespace game::character_kit {

inline constexpr float kBlock = Camera::DEPART_GLOBAL_BLOCK_W;
inline constexpr int kNobody = -1;
inline constexpr int kStreetLanes = 10;

inline constexpr int kFirstShop = RoutePlanner::ROUTE_MODE_GO;
inline constexpr int kNextShop = RoutePlanner::ROUTE_MODE_HASHIGO;
inline constexpr int kHome = RoutePlanner::ROUTE_MODE_RETURN;

inline CharacterManager& People() { return CharacterManager::GetInstance(); }
inline Tenant& CellAt(Address cell) { return Building().At(cell); }
inline Address AddressOf(const Tenant& cell) { return {cell.house_number, cell.floor}; }
inline int WidthOf(const Tenant& cell) { return cell.size_yoko[Tenant::ID_TENANT]; }
inline TenantData& ShopOf(const Tenant& cell) { return Deref(cell.tenantData); }

// The global position that lies `across` right of a cell's left edge and `depth` into its floor.
inline Vector3D PointIn(Address cell, float across, float depth) {
  return TenantMap::GetGlobalPosFromAdress(cell.x, cell.y) + Vector3D(across, 0, depth);
}

// Maps x from the range from0..from1 onto to0..to1, and holds it at the ends.
auto Ramp(auto x, auto from0, auto from1, auto to0, auto to1) {
  return Util::RateConvert(x, from0, from1, to0, to1, true);
}

// In global units: so many percent of a model's width, and of the way from `back` to the front.
inline float Across(const Tenant& cell, int percent) {
  return Ramp(percent, 0, 100, 0, WidthOf(cell) * kBlock);
}
inline float Depth(int percent, float back = Camera::MAP_GLOBAL_Z_DIS) {
  return Ramp(percent, 0, 100, back, 0);
}

// Where a move from `before` to `after` ends when it must not pass `target`.
inline float StoppedAt(float target, float before, float after) {
  return (before - target) * (after - target) <= 0 ? target : after;
}

// The seats or booths that a model lists.
inline int CountUsePoints(const ChipModelData& model) {
  return Util::Search(model.move_point_, -1, model.move_point_.Length());
}

// In a line without gaps: the place of `id`, else the first free one, else -1.
int PlaceInLine(const auto& line, int id) {
  for (int place = 0; place < line.Length(); ++place) {
    if (line[place] == id || line[place] == kNobody) return place;
  }
  return -1;
}

// Those behind the place move up.
void LeaveLine(auto& line, int place) {
  *std::shift_left(line.begin() + place, line.end(), 1) = kNobody;
}

// Completed requests take a percentage off the penalties of bad times.
inline int EconomyBonus(const FixedArray<int, 5>& byBusinessLevel) {
  const int bonus = byBusinessLevel[Store().GetBusinessLevel()];
  const int relief = Store().questBonusEconomy;
  return bonus < 0 && relief > 0 ? (100 - relief) * bonus / 100 : bonus;
}

inline bool InFever() { return Store().flg_fever == 1; }
inline bool Chance(int percent) { return Util::Random(100) < percent; }

// A log line, which is not even put together while logging is off.
void Trace(const auto&... pieces) {
  if (Config::PRINT) Log::Info((String("") + ... + pieces));
}

}  // namespace game::character_kit
