// Copies of what has been drawn on the screen and not yet presented. The screen must be bound.
#pragma once

#include "platform/files/picture.h"
#include "platform/gpu/gpu.h"

namespace platform {

Picture ReadScreen();

// Copies within the GPU, cheaply enough for every frame, at a `reduction`th of the screen's width
// and height. `copy` is made anew unless it has that size.
void CopyScreen(TexturePtr& copy, int reduction = 1);

}  // namespace platform
