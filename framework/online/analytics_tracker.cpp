/*
 * Queues page views as finished addresses and sends them from a background thread, with the queue
 * mirrored in the preferences. Setup either reloads the stored queue or records a first start,
 * then dispatches; TrackPageView appends and saves, and a running sender comes to the new hit in
 * its turn. The sender works at the front of the queue while callers append at the back, and it
 * saves after each attempt. One lock guards the shared state, and the set-up flag gates queuing,
 * saving and dispatching, so Setup raises it before it does anything else.
 */
#include "framework/online/analytics_tracker.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "framework/base/boxed_values.h"
#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jlocale.h"
#include "framework/base/jrandom.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/swallow.h"
#include "framework/io/player_prefs.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/http.h"
#include "framework/online/server_settings.h"
#include "platform/clock/clock.h"

namespace fw::AnalyticsTracker {
namespace {

constexpr int kProtocolVersion = 1;
constexpr char16_t kFieldSeparator = u'\t';
constexpr char16_t kLineSeparator = u'\n';
constexpr const char* kStoreVersion = "1";
constexpr int kStoredFields = 3;  // url, retry, date
constexpr int kClientIdBytes = 16;
constexpr int kByteValues = 256;
constexpr int kVersionByte = 6;  // the byte whose high half holds the id's version, 4
constexpr int kVariantByte = 8;  // the byte whose two high bits hold the variant, binary 10

struct State {
  // RecordInstall holds this lock while Queue and MakeClientId take it again on the same thread,
  // so it must be re-entrant.
  platform::Monitor lock;  // guards hits, sending and ids
  std::deque<AnalyticsData> hits;
  bool sending = false;
  std::optional<JRandom> ids;
  JThread sender;
  std::atomic<bool> isSetup = false;
};

State state;

// ---- The hit address ----

String PagePath(bool packageName, const Array<String>& parts) {
  // The parts "a" and "b" give "/a/b", or "/com.example.game/a/b" with the package name. No parts
  // give "/", and a first part that brings its own slash gets no second one.
  String path = "";
  for (int index = 0; index < parts.Length(); ++index) {
    if (index > 0) path += "/";
    path += parts[index];
  }
  if (!path.StartsWith("/")) path = "/" + path;
  if (packageName) path = "/" + PelmoPlugin::GetPackageName() + path;
  return path;
}

int CacheBuster() { return JRandom(JSystem::CurrentTimeMillis()).NextInt(); }

String HitUrl(const String& id, const String& path) {
  // The address is fixed when the hit is queued, so a repeated attempt, even after a restart,
  // carries the same client id and "z" number; HttpObject adds its own time stamp at sending. The
  // server setting must hold no query, since one is opened here.
  String url = ServerSettings::AnalyticsServer();
  url += "?&v=";
  url += kProtocolVersion;
  url += "&tid=" + id;
  url += "&cid=" + MakeClientId();
  url += "&t=" + String(HIT_TYPES[0]);
  url += "&dl=" + Encode(Settings::Get("analytics.location", ""));
  url += "&an=" + GetApplicationName();
  url += "&dp=" + Encode(path);
  url += "&z=";
  url += CacheBuster();
  return url;
}

void Queue(const String& url) {
  const std::lock_guard guard(state.lock);
  state.hits.push_back({.Url = url, .Retry = 0, .Date = ClockTime::GetTime()});
}

// ---- The stored queue ----

String StoredText() {
  // The caller holds the lock. The version stands directly before the first address: two hits give
  // "1urlA\t0\t500\nurlB\t1\t900". An empty queue still gives "1", which tells the next Setup that
  // this is not a first start.
  String text = kStoreVersion;
  for (size_t index = 0; index < state.hits.size(); ++index) {
    const AnalyticsData& hit = state.hits[index];
    if (index > 0) text += String::ValueOf(kLineSeparator);
    text += hit.Url + String::ValueOf(kFieldSeparator);
    text += hit.Retry;
    text += String::ValueOf(kFieldSeparator);
    text += hit.Date;
  }
  return text;
}

AnalyticsData ParseHit(const String& line) {
  const Array<String> fields = line.Split(kFieldSeparator);
  if (fields.Length() != kStoredFields) throw FormatException("A stored hit has not three fields.");
  return {.Url = fields[0],
          .Retry = JInteger::ParseInt(fields[1]),
          .Date = JLong::ParseLong(fields[2])};
}

// Replaces the queue with the stored hits. A line that does not parse ends the reading and
// throws, with the lines before it queued.
void LoadStored(const String& stored) {
  const std::lock_guard guard(state.lock);
  state.hits.clear();
  // Skips the version character, which is not compared with the current version.
  const String rest = stored.Substring(1);
  // A stored "1" is an empty queue and must stop here, because ParseHit would refuse an empty
  // line.
  if (rest.IsEmpty()) return;
  for (const String& line : rest.Split(kLineSeparator)) state.hits.push_back(ParseHit(line));
}

// ---- The first start of an installation ----

String LocaleText() {
  const JLocale locale = JLocale::GetDefault();
  return locale.GetLanguage() + "-" + locale.GetCountry();
}

bool CountsInstallsWithoutReferrer() {
  return !Config::ZARNU_EDITOR && !Config::DEBUG && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID;
}

// Each of the three branches ends in a Save, so the preference is no longer empty and the next
// start reloads the queue instead of recording the install again.
void RecordInstall() {
  const String referrer = PelmoPlugin::GetInstallReferrer(nullptr);
  const std::lock_guard guard(state.lock);
  state.hits.clear();
  if (!referrer.IsNull() && !referrer.IsEmpty()) {
    TrackPageView(true, FrameworkTrackingId(), {"referrer", referrer});
  } else if (CountsInstallsWithoutReferrer()) {
    TrackPageView(true, FrameworkTrackingId(), {"noreferrer", LocaleText()});
  } else {
    Save();
  }
}

// ---- The sender thread ----

std::optional<AnalyticsData> FirstHit() {
  // Hands out a copy, so that the lock is free during the slow exchange and other threads can go
  // on queuing.
  const std::lock_guard guard(state.lock);
  if (state.hits.empty()) return std::nullopt;
  return state.hits.front();
}

void RemoveFirstHit() {
  // New hits join at the back, so after a send the front is still the hit that was sent.
  const std::lock_guard guard(state.lock);
  if (!state.hits.empty()) state.hits.pop_front();
}

void RaiseFirstRetry() {
  const std::lock_guard guard(state.lock);
  if (!state.hits.empty()) ++state.hits.front().Retry;
}

bool SendHit(const AnalyticsData& hit) {
  try {
    // A performer of its own, without the retry question, keeps these failures out of the outcomes
    // that the Http functions report. With the check off, a reply without the "OK" status also
    // counts as sent.
    HttpObject http(false);
    http.Connect(hit.Url, std::nullopt, false);
    return true;
  } catch (const std::exception& error) {
    Log::Info("AnalyticsTracker: " + String(error.what()));
    return false;
  }
}

// Sends oldest first until the queue is empty or a send fails; the failed hit stays first.
void SendQueue() {
  while (const std::optional<AnalyticsData> hit = FirstHit()) {
    const bool sent = SendHit(*hit);
    if (sent) {
      RemoveFirstHit();
    } else {
      RaiseFirstRetry();
    }
    // Must run without the lock: this thread waits here for the UI thread, which takes the lock to
    // build the text.
    Save();
    if (!sent) break;
  }
  const std::lock_guard guard(state.lock);
  state.sending = false;
}

}  // namespace

void Setup() {
  if (state.isSetup) return;
  if (ServerSettings::AnalyticsServer().IsEmpty()) return;
  // Must come before the work below, as TrackPageView, Save and DispatchPageView return at once
  // while the flag is down.
  state.isSetup = true;
  try {
    const String stored = PlayerPrefs::GetString(ANALYTICS_KEY, "");
    if (!stored.IsEmpty()) {
      LoadStored(stored);
    } else {
      RecordInstall();
    }
    DispatchPageView();
  } catch (const std::exception& error) {
    Swallow("AnalyticsTracker::Setup", error);
  }
}

bool IsSetup() { return state.isSetup; }

void TrackPageView(bool packageName, const String& id, const Array<String>& parts) {
  if (!state.isSetup) return;
  Queue(HitUrl(id, PagePath(packageName, parts)));
  Save();
}

void DispatchPageView() {
  if (!state.isSetup || Config::ZARNU_EDITOR) return;
  // The flag is tested and raised under one lock, so two callers cannot both start a sender.
  const std::lock_guard guard(state.lock);
  if (state.hits.empty() || state.sending) return;
  state.sending = true;
  state.sender = JThread(SendQueue);
  state.sender.Start();
}

void Save() {
  if (!state.isSetup) return;
  CallOnUiThread([] {
    Guarded("AnalyticsTracker::Save", [] {
      // Taken on the UI thread, so what is written is the queue at that moment, including hits
      // added since Save was called.
      const std::lock_guard guard(state.lock);
      PlayerPrefs::SetString(ANALYTICS_KEY, StoredText());
      PlayerPrefs::Save();
    });
  });
}

Array<AnalyticsData> PendingHits() {
  const std::lock_guard guard(state.lock);
  return Array<AnalyticsData>(state.hits.begin(), state.hits.end());
}

void Finish() {
  JThread sender;
  {
    const std::lock_guard guard(state.lock);
    // The handle is copied so that the join happens outside the lock, which the sender needs in
    // order to finish. The stored preference stays, and a later Setup reads it.
    sender = state.sender;
  }
  if (sender) sender.Join();
  const std::lock_guard guard(state.lock);
  state.hits.clear();
  state.sending = false;
  state.sender = JThread();
  state.isSetup = false;
}

String FrameworkTrackingId() { return Settings::Get("analytics.tracking_id", "UA-10000000-1"); }

String MakeClientId() {
  Array<int> bytes(kClientIdBytes);
  {
    const std::lock_guard guard(state.lock);
    if (!state.ids) state.ids.emplace();
    for (int& value : bytes) value = state.ids->NextInt(kByteValues);
  }
  // Bytes 6 and 8 give up their high bits to mark a random UUID: 0xab becomes 0x4b here, and 0xff
  // becomes 0xbf on the next line.
  bytes[kVersionByte] = (bytes[kVersionByte] & 0x0f) | 0x40;
  bytes[kVariantByte] = (bytes[kVariantByte] & 0x3f) | 0x80;
  static constexpr char kHex[] = "0123456789abcdef";
  // Hyphens before these bytes give the usual groups of 8, 4, 4, 4 and 12 digits.
  static constexpr int kHyphenBefore[] = {4, 6, 8, 10};
  std::string text;
  for (int index = 0; index < kClientIdBytes; ++index) {
    if (std::find(std::begin(kHyphenBefore), std::end(kHyphenBefore), index) !=
        std::end(kHyphenBefore)) {
      text += '-';
    }
    text += kHex[bytes[index] >> 4];
    text += kHex[bytes[index] & 0x0f];
  }
  return text;
}

String Encode(const String& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // Read as unsigned, since a negative char would index outside kHex. A slash becomes "%2F", and a
  // three-byte character becomes three escapes.
  for (const unsigned char byte : text.Utf8()) {
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                            byte == '_' || byte == '~';
    if (unreserved) {
      escaped += static_cast<char>(byte);
    } else {
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0f];
    }
  }
  return escaped;
}

String GetApplicationName() {
  const String package = PelmoPlugin::GetPackageName();
  // "com.example.game" gives "game". Without a dot the index is -1, so the text is taken from 0
  // and the whole name returned.
  return package.Substring(package.LastIndexOf(u'.') + 1);
}

}  // namespace fw::AnalyticsTracker
