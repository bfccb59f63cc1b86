/*
 * Joins the parts of a page path and hands the page view to the framework's analytics client,
 * under the game's own tracking id unless the caller gives another.
 */
#include "game/online/analytics_tracker.h"

#include "framework/base/settings.h"
#include "framework/online/analytics_tracker.h"

namespace game::AnalyticsTracker {

using fw::Array;
using fw::String;

String PropertyId() { return fw::Settings::Get("analytics.game_tracking_id", "UA-10000000-2"); }

void TrackPageView(bool packageName, const Array<String>& parts) {
  TrackPageViewId(packageName, PropertyId(), parts);
}

void TrackPageViewId(bool packageName, const String& id, const Array<String>& parts) {
  String path = "";
  // "a" and "b" give "a/b"; no parts give an empty path.
  for (int index = 0; index < parts.Length(); ++index) {
    if (index > 0) path += "/";
    path += parts[index];
  }
  fw::AnalyticsTracker::TrackPageView(packageName, id, {path});
}

}  // namespace game::AnalyticsTracker
