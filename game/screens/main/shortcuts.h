#pragma once

// Short names for what most parts of the main screen reach for.

#include "framework/app/canvas.h"
#include "game/building/camera.h"
#include "game/building/tenant_map.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/soft_label.h"
#include "game/store/shortcuts.h"

namespace game {

inline TenantMap& Building() { return TenantMap::GetInstance(); }
inline Address& Cursor() { return Camera::GetInstance().cursor_address; }
inline bool IsInStore(Address cell) { return TenantMap::IsInTenantBound(cell.x, cell.y); }
inline bool IsBuilt(Address cell) { return Building().IsBuilt(cell.x, cell.y); }
// The origin of what fills the cell's tenant slot, or null. The address may be off the grid.
inline Tenant* OriginAt(Address cell) {
  const std::optional<Address> origin = Building().GetTenantOriginAddress(cell.x, cell.y);
  return origin ? &Building().At(*origin) : nullptr;
}

// A tap that confirms something arrives as the select key. Both use the press up.
inline bool WasConfirmed() { return Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT); }
inline bool WasBackPressed() { return SoftLabelControll::IsPushSoftLabel(SoftLabel::MODORU); }

}  // namespace game
