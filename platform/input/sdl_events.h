// Private to the SDL window.
#pragma once

#include <optional>

#include "platform/input/event.h"

union SDL_Event;

namespace platform {

// The mouse is reported in window points and fingers as fractions; we want drawable pixels.
struct DrawableGeometry {
  int width = 0;
  int height = 0;
  float pixelsPerPoint = 1;
};

// Nothing for an event that we have no use for.
std::optional<Event> TranslateSdlEvent(const SDL_Event& event, const DrawableGeometry& drawable);

}  // namespace platform
