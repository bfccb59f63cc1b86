// The game's side of the analytics client: page views under the game's own tracking id. The game
// records none, and its dispatch on pause leaves the sending to the shell's resume.
#pragma once

#include "framework/base/types.h"

namespace game::AnalyticsTracker {

// The game's tracking id, a setting.
fw::String PropertyId();

void TrackPageView(bool packageName, const fw::Array<fw::String>& parts);
// Queues one page view whose path is `parts` joined by "/".
void TrackPageViewId(bool packageName, const fw::String& id, const fw::Array<fw::String>& parts);
// Does nothing.
inline void DispatchPageView() {}

}  // namespace game::AnalyticsTracker
