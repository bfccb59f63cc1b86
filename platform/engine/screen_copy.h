// Copies of what has been drawn on the screen and not yet presented. The screen must be bound.
#pragma once

#include "platform/engine/gpu.h"
#include "platform/engine/picture.h"

namespace platform {

Picture ReadScreen();

// Copies within the GPU, cheaply enough for every frame. `copy` is made anew unless it has the
// screen's size.
void CopyScreen(TexturePtr& copy);

}  // namespace platform
