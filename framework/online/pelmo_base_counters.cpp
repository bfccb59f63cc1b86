// The client's access counters, the server's time and the newest version.

#include "framework/base/boxed_values.h"
#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

// Counts named accesses in two lists, sends them joined into one query value, and reads the
// server's time and newest version as text that is then parsed. A list is taken out whole before
// it is sent, so new counts can go on under fieldsLock_ during the request. Offline, time and
// version come from local values and no counts are sent.
constexpr int kServerTimePrecision = 10;
constexpr const char* kOfflineVersion = "100";

String Joined(const PelmoBase::AccessCounts& counters) {
  String values = "";
  for (const PelmoBase::AccessCount& counter : counters) {
    if (!values.IsEmpty()) values += ",";
    values += counter.ToString();
  }
  return values;
}

// No reply becomes an empty text here, so it is the parsing in ConnectTime or ConnectVersion that
// has to deal with it.
String TextOf(const std::optional<Bytes>& reply) {
  if (!reply) return "";
  return String::FromUtf8(std::string(reply->begin(), reply->end()));
}

// Swaps the list out for an empty one while it is sent; a failure puts it back, with what was
// counted meanwhile, and goes on to the caller.
void SendAccessCounter(PelmoBase& client, int type, const String& endpoint, const String& more) {
  PelmoBase::AccessCounts sent = client.TakeAccessCounters(type);
  if (sent.empty()) return;
  try {
    const String cgi = endpoint + PelmoBase::MakeQuery("values", Joined(sent)) + more;
    client.HttpConnect(client.MakeUrl(cgi), std::nullopt, true);
    client.Save();
  } catch (const std::exception& error) {
    if (Config::PRINT) Log::Info(endpoint + ": " + error.what());
    client.RestoreAccessCounters(type, std::move(sent));
    // Passing the error on ends ConnectAccessCounter too: if the common list fails, the user list
    // is not taken and waits for the next call.
    throw;
  }
}

}  // namespace

void PelmoBase::AccessCounter(int type, const String& name, int up, bool save) {
  {
    const std::lock_guard lock(fieldsLock_);
    AccessCounts& list = type != ACCESSCOUNT_COMMON ? userCounter_ : accessCounter_;
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const AccessCount& counter) { return counter.name_ == name; });
    // The insert may move the entries, so found is set again to the place of the new one.
    if (found == list.end()) found = list.insert(list.end(), AccessCount{.name_ = name});
    found->value_ += up;
  }
  // Save runs after the block has released fieldsLock_.
  if (!save) return;
  try {
    Save();
  } catch (const std::exception& error) {
    // The count stays in the list even when saving it failed.
    Swallow("PelmoBase::AccessCounter", error);
  }
}

void PelmoBase::ConnectAccessCounter() {
  if (!IsLogin() || OfflineMode()) return;
  const String package = PelmoPlugin::GetPackageName();
  SendAccessCounter(*this, ACCESSCOUNT_COMMON, "counter.php", MakeQuery("pkg", package));
  SendAccessCounter(*this, ACCESSCOUNT_USER, "user_counter.php", "");
}

String PelmoBase::CgiTime() {
  if (OfflineMode()) return String::ValueOf(JSystem::CurrentTimeMillis());
  return TextOf(HttpConnect(MakeUrl("time.php"), std::nullopt, true));
}

void PelmoBase::ConnectTime() {
  ClockTime::SetTime(JLong::ParseLong(CgiTime()), kServerTimePrecision);
}

String PelmoBase::CgiVersion() {
  if (OfflineMode()) return kOfflineVersion;
  return TextOf(HttpConnect(MakeUrl("version.php"), std::nullopt, true));
}

void PelmoBase::ConnectVersion() { latestVersion_ = JInteger::ParseInt(CgiVersion()); }

}  // namespace fw
