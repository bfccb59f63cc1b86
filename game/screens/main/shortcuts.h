#pragma once

// Short names for what most parts of the main screen reach for.

#include "framework/app/canvas.h"
#include "game/building/camera.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/soft_label.h"
#include "game/store/cells.h"
#include "game/store/shortcuts.h"

namespace game {

inline Address& Cursor() { return Camera::GetInstance().cursor_address; }

// The player's select key, which a tap does not press. A check uses the press up.
inline bool WasSelectPressed() { return Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT); }
inline bool WasBackPressed() { return SoftLabelControll::IsPushSoftLabel(SoftLabel::MODORU); }

}  // namespace game
