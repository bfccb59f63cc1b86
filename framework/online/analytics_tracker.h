// The analytics client: page views queued as complete hit addresses of the measurement protocol,
// kept in the preferences so that they survive a restart, and sent oldest first by a sender
// thread. With no analytics address in the settings it never sets up, so nothing is queued,
// stored or sent.
#pragma once

#include <cstdint>

#include "framework/base/types.h"

namespace fw::AnalyticsTracker {

// The preference that holds the queue: "1", then one "url\tretry\tdate" line per hit.
inline constexpr const char* ANALYTICS_KEY = "_AnalyticsTracker";

// The hit types of the protocol; only the first is sent.
inline constexpr const char* HIT_TYPES[] = {"pageview", "screenview", "event",     "transaction",
                                            "item",     "social",     "exception", "timing"};

// One queued hit. `Retry` and `Date` are kept and stored, and decide nothing.
struct AnalyticsData {
  String Url;
  int Retry = 0;
  int64_t Date = 0;  // the game clock, in milliseconds, when it was queued
};

// Once per run, on the UI thread: reloads the stored queue, or on an installation's first start
// queues the install referrer's page view, and starts sending.
void Setup();
bool IsSetup();

// Queues a page view under the tracking id `id`, its path made of `parts` joined by "/", with the
// package name in front when `packageName` is set. Any thread; nothing before Setup.
void TrackPageView(bool packageName, const String& id, const Array<String>& parts);

// Starts the sender thread when hits wait and none runs.
void DispatchPageView();

// Writes the queue to the preferences, on the UI thread, the caller waiting.
void Save();

// The queue as it stands, oldest first.
Array<AnalyticsData> PendingHits();

// Waits for the sender thread and forgets the queue and the set-up, for a fresh start.
void Finish();

// The framework's own tracking id, a setting.
String FrameworkTrackingId();

String MakeClientId();
// The escaping of a URI's data: unreserved characters stay, every other UTF-8 byte becomes "%XX".
String Encode(const String& text);
// The package name after its last ".".
String GetApplicationName();

}  // namespace fw::AnalyticsTracker
