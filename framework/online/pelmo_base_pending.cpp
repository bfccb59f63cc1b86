// What the request protocol and the counters will do, until their own files arrive.

#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

// Builds query pairs and addresses and runs requests through Connect, whose shorter overloads all
// lead to the one that logs in if needed, sends and then calls Connected. Access counts and the
// common server's address are reached under fieldsLock_. Calls that end in NotYet throw
// NotSupportedException; as it does not return, they need no return value.
[[noreturn]] void NotYet(const char* what) {
  throw NotSupportedException(String(what) + " is not built yet");
}

}  // namespace

String PelmoBase::MakeQuery(const String& key, const String& value) {
  // An unset parameter vanishes with its key. Otherwise "mode" and "start" give "&mode=start", and
  // so does the key "&mode=".
  if (value.IsNull() || value.IsEmpty()) return "";
  return (key.StartsWith("&") ? key : "&" + key) + (key.EndsWith("=") ? "" : "=") + value;
}
String PelmoBase::MakeQuery(const String& key, int64_t value) {
  return MakeQuery(key, String::ValueOf(value));
}
String PelmoBase::MakeUrl(PelmoBase*, int, const String&, const String& host, const String& cgi,
                          const std::optional<Bytes>&) {
  // A cgi that is already a full address is kept, so requests can go to another host.
  return cgi.StartsWith("http") ? cgi : host + cgi;
}
std::optional<Array<Bytes>> PelmoBase::Connect(const String& cgi, const std::optional<Bytes>& send,
                                               bool split, bool autoLogin) {
  PelmoBase& client = GetInstance();
  if (autoLogin && !cgi.IsNull() && !OfflineMode() && !client.IsLogin()) {
    client.ConnectLogin(false, false);
  }
  std::optional<Array<Bytes>> result;
  // A null cgi sends nothing and gives no value, yet Connected below is still called if autoLogin
  // is set and the client is online.
  if (!cgi.IsNull()) result = client.HttpConnect(client.MakeUrl(cgi, send), send, true, split);
  if (autoLogin && !OfflineMode()) client.Connected(cgi, send, split);
  return result;
}
std::optional<Bytes> PelmoBase::Connect(const String& cgi) { return Connect(cgi, std::nullopt); }
std::optional<Bytes> PelmoBase::Connect(const String& cgi, const std::optional<Bytes>& send) {
  const std::optional<Array<Bytes>> parts = Connect(cgi, send, false, true);
  // Unsplit, the reply is the first part; a reply without parts counts as none.
  if (!parts || parts->IsEmpty()) return std::nullopt;
  return (*parts)[0];
}
std::optional<Array<Bytes>> PelmoBase::Connect(const String& cgi, bool split) {
  return Connect(cgi, std::nullopt, split, true);
}
String PelmoBase::GetCommonServer() {
  const std::lock_guard lock(fieldsLock_);
  // The copy to return is made before the lock is released.
  return COMMON_SERVER;
}
String PelmoBase::DecodeUrl(const String& url) { return url; }
String PelmoBase::Encode(const String&) { NotYet("Encode"); }
String PelmoBase::Decode(const Array<int>&) { NotYet("Decode"); }
void PelmoBase::AccessCounter(int type, const String& name, int up, bool save) {
  {
    const std::lock_guard lock(fieldsLock_);
    AccessCounts& list = type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const AccessCount& counter) { return counter.name_ == name; });
    if (found == list.end()) found = list.insert(list.end(), AccessCount{.name_ = name});
    found->value_ += up;
  }
  if (save) Save();
}
void PelmoBase::ConnectAccessCounter() {}
String PelmoBase::CgiTime() { NotYet("CgiTime"); }
void PelmoBase::ConnectTime() { NotYet("ConnectTime"); }
String PelmoBase::CgiVersion() { NotYet("CgiVersion"); }
void PelmoBase::ConnectVersion() { NotYet("ConnectVersion"); }

}  // namespace fw
