// The request protocol: how an endpoint and its parameters become an address, with the scrambled
// parameter text and its digests, and the entry points that send it.

#include "framework/base/config.h"
#include "framework/base/string_ex.h"
#include "framework/base/url_coder.h"
#include "framework/codec/base64.h"
#include "framework/codec/encrypter.h"
#include "framework/codec/md5.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"
#include "framework/online/server_settings.h"

namespace fw {
namespace {

constexpr char16_t kBackspace = 0x0008;
constexpr int kDefaultLogLevel = 222;
constexpr const char* kSchemes[] = {"http://", "https://"};

bool HasScheme(const String& text) {
  for (const char* scheme : kSchemes) {
    if (text.StartsWith(scheme)) return true;
  }
  return false;
}

String PlatformFolder() {
  switch (Config::APPLI_TYPE) {
    case Config::APPLITYPE_DOCOMO:
      return "docomo";
    case Config::APPLITYPE_SOFTBANK:
      return "softbank";
    case Config::APPLITYPE_ANDROID:
    case Config::APPLITYPE_IPHONE:
      return "android";
    default:
      return "";
  }
}

// The name of the endpoint for its log level: "time" of "time.php?a=1", "friend_get" of
// "friend/friend_get.php".
String EndpointName(const String& cgi) {
  int end = cgi.IndexOf(".php");
  if (end < 0) end = cgi.IndexOf(".cgi");
  if (end < 0) return cgi;
  const String path = cgi.Substring(0, end);
  return path.Substring(path.LastIndexOf(u'/') + 1);
}

// The 3 bytes of the query key over the text's UTF-8, then Base64.
String Scrambled(const String& plain) {
  Bytes bytes = StringEx::GetBytes(plain);
  Encrypter::Encode(bytes, ServerSettings::QueryKey());
  return Base64::Encode(bytes);
}

String Unscrambled(const String& base64) {
  const std::optional<Bytes> decoded = Base64::Decode(base64);
  if (!decoded) throw FormatException("The scrambled parameters are not Base64.");
  Bytes bytes = *decoded;
  Encrypter::Encode(bytes, ServerSettings::QueryKey());
  return String::FromUtf8(std::string(bytes.begin(), bytes.end()));
}

// Whether the endpoint text already names a game path: "/gm", digits, "/cgi/".
bool HasGamePath(const String& cgi) {
  for (int at = cgi.IndexOf("/gm"); at >= 0; at = cgi.IndexOf("/gm", at + 1)) {
    int digit = at + 3;
    while (digit < cgi.Length() && cgi[digit] >= u'0' && cgi[digit] <= u'9') ++digit;
    if (digit > at + 3 && cgi.Substring(digit).StartsWith("/cgi/")) return true;
  }
  return false;
}

String Replace(const String& text, const String& from, const String& to) {
  return text.Replace(from, to);
}

// The 4-byte key over bytes, byte i with key byte i mod 4.
Bytes Hidden(Bytes bytes) {
  Encrypter::Encode(bytes, ServerSettings::HidingKey());
  return bytes;
}

}  // namespace

String PelmoBase::MakeQuery(const String& key, const String& value) {
  if (value.IsNull() || value.IsEmpty()) return "";
  const String plain = Replace(value, String(kBackspace, 1), "");
  String encoded;
  try {
    encoded = URLEncoder::Encode(plain, "UTF-8");
  } catch (const ArgumentException&) {
    encoded = URLEncoder::Encode(plain);
  }
  String pair = key.StartsWith("&") ? key : "&" + key;
  if (!pair.EndsWith("=")) pair += "=";
  return pair + encoded;
}

String PelmoBase::MakeQuery(const String& key, int64_t value) {
  return MakeQuery(key, String::ValueOf(value));
}

String PelmoBase::MakeUrl(PelmoBase* client, int appliVersion, const String& userId,
                          const String& host, const String& cgiText,
                          const std::optional<Bytes>& send) {
  String cgi = cgiText;
  String ownBase;
  if (HasScheme(cgi)) {
    const int slash = cgi.LastIndexOf(u'/');
    ownBase = cgi.Substring(0, slash + 1);
    cgi = cgi.Substring(slash + 1);
  }
  const String endpoint = EndpointName(cgi);

  String params = "";
  int split = cgi.IndexOf(u'?');
  if (split < 0) split = cgi.IndexOf(u'&');
  if (split >= 0) {
    params = cgi.Substring(split + 1);
    cgi = cgi.Substring(0, split);
    if (!params.IsEmpty()) params = "&" + params;
  }
  const String package = PelmoPlugin::GetPackageName();
  if (!params.Contains("&pid=")) params += MakeQuery("pid=", Config::PID);
  if (!params.Contains("&ver=")) params += MakeQuery("ver=", appliVersion);
  if (!params.Contains("&userid=")) params += MakeQuery("userid=", userId);
  if (!params.Contains("&pkg=")) params += MakeQuery("pkg=", package);
  params = Replace(params, "&&", "&");
  if (!params.IsEmpty()) cgi = cgi + "?" + params.Substring(1);

  String address;
  if (!ownBase.IsNull()) {
    address = ownBase + cgi;
  } else {
    address = HasGamePath(cgi) ? host + cgi
                               : host + PlatformFolder() + "/gm" + Config::PID + "/cgi/" + cgi;
    if (client != nullptr) address = client->Proc_changeUrl(address, cgi);
  }

  String tail = "";
  const int query = address.IndexOf(u'?');
  if (query >= 0) {
    const String plain = address.Substring(query + 1);
    address = address.Substring(0, query);
    const String base64 = Scrambled(plain);
    tail +=
        "&_1=" + URLEncoder::Encode(base64) + "&_2=" + MD5::GetValue(StringEx::GetBytes(base64));
  }
  if (send) tail += "&_3=" + MD5::GetValue(*send);
  tail += String("&hl=") + (Language::Japanese() ? "ja" : "en");
  const int level = client != nullptr ? client->GetLogLevel(endpoint) : kDefaultLogLevel;
  tail += String("&log=") + level;
  tail += "&pkg=" + package;
  return address + "?" + tail.Substring(1);
}

String PelmoBase::MakeUrl(const String& cgi, const std::optional<Bytes>& send) {
  return MakeUrl(this, GetAppliVersion(), GetUserId(), GetHost(), cgi, send);
}

String PelmoBase::MakeUrl(const String& cgi) { return MakeUrl(cgi, std::nullopt); }

std::optional<Array<Bytes>> PelmoBase::Connect(const String& cgi, const std::optional<Bytes>& send,
                                               bool split, bool autoLogin) {
  PelmoBase& client = GetInstance();
  if (autoLogin && !cgi.IsNull() && !OfflineMode() && !client.IsLogin()) {
    client.ConnectLogin(false, false);
  }
  std::optional<Array<Bytes>> result;
  if (!cgi.IsNull()) result = client.HttpConnect(client.MakeUrl(cgi, send), send, true, split);
  if (autoLogin && !OfflineMode()) client.Connected(cgi, send, split);
  return result;
}

std::optional<Bytes> PelmoBase::Connect(const String& cgi) { return Connect(cgi, std::nullopt); }

std::optional<Bytes> PelmoBase::Connect(const String& cgi, const std::optional<Bytes>& send) {
  const std::optional<Array<Bytes>> chunks = Connect(cgi, send, false, true);
  if (!chunks || chunks->Length() == 0) return std::nullopt;
  return (*chunks)[0];
}

std::optional<Array<Bytes>> PelmoBase::Connect(const String& cgi, bool split) {
  return Connect(cgi, std::nullopt, split, true);
}

String PelmoBase::GetCommonServer() {
  const std::lock_guard lock(fieldsLock_);
  if (COMMON_SERVER.IsNull() || COMMON_SERVER.IsEmpty()) {
    COMMON_SERVER = ServerSettings::CommonServer(Config::DEBUG);
  }
  return COMMON_SERVER;
}

String PelmoBase::DecodeUrl(const String& url) {
  String readable = url;
  const int start = readable.IndexOf("_1=");
  if (start >= 0) {
    const int valueStart = start + 3;
    int end = readable.IndexOf(u'&', valueStart);
    if (end < 0) end = readable.Length();
    const String value = readable.Substring(valueStart, end - valueStart);
    const String plain = Unscrambled(URLDecoder::Decode(value));
    readable = readable.Substring(0, start) + plain + readable.Substring(end);
  }
  readable = URLDecoder::Decode(readable);

  const int query = readable.IndexOf(u'?');
  if (query < 0) return readable;
  std::vector<String> taken;
  for (const String& param : readable.Substring(query + 1).Split(u'&')) {
    const bool hidden =
        param.StartsWith("_2=") || param.StartsWith("hl=") || param.StartsWith("log=");
    if (hidden || std::find(taken.begin(), taken.end(), param) != taken.end()) continue;
    taken.push_back(param);
  }
  String result = readable.Substring(0, query);
  for (size_t i = 0; i < taken.size(); ++i) result += (i == 0 ? "?" : "&") + taken[i];
  return result;
}

String PelmoBase::Encode(const String& src) {
  if (!Config::DEBUG) return "";
  const Bytes hidden = Hidden(StringEx::GetBytes(Base64::Encode(src)));
  String numbers = "";
  for (int i = 0; i < hidden.Length(); ++i) {
    if (i > 0) numbers += ",";
    numbers += String::ValueOf(static_cast<int>(hidden[i]));
  }
  return numbers;
}

String PelmoBase::Decode(const Array<int>& src) {
  Bytes bytes(src.Length());
  for (int i = 0; i < src.Length(); ++i) bytes[i] = static_cast<uint8_t>(src[i]);
  const Bytes base64 = Hidden(bytes);
  const std::optional<Bytes> plain = Base64::Decode(base64);
  if (!plain) throw FormatException("The hidden text is not Base64.");
  return String::FromUtf8(std::string(plain->begin(), plain->end()));
}

}  // namespace fw
