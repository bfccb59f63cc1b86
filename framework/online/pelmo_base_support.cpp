// The framework's own support transfers: a report and a block of bytes up to the support server,
// and a file down from it by an inquiry code. Each is one blocking call on a worker.

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/errors.h"
#include "framework/base/hooks.h"
#include "framework/base/jcalendar.h"
#include "framework/base/jlocale.h"
#include "framework/base/progress.h"
#include "framework/base/settings.h"
#include "framework/base/url_coder.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"
#include "framework/online/server_settings.h"

namespace fw {
namespace {

constexpr int kPieceBytes = 1'048'576;
constexpr int kNoSuchData = -200;
constexpr int kFrameworkVersionOnServer = 100;
constexpr const char* kDefaultSupportPath = "Wq5nKd2e";

void SetProgress(Progress* progress, int value) {
  if (progress) progress->Value = value;
}

String CleanedName(const String& name) {
  if (name.IsNull()) return "";
  String cleaned = name;
  for (const char* control : {"\b", "\r", "\n", "\t"}) cleaned = cleaned.Replace(control, "");
  cleaned = cleaned.Trim();
  return cleaned.IsEmpty() ? String("") : URLEncoder::Encode(" " + cleaned);
}

String DeviceModel() {
  if (Config::ZARNU_EDITOR) return "";
  if (Config::APPLI_TYPE != Config::APPLITYPE_ANDROID) return "iOS";
  return CallOnUiThread([] { return PelmoPlugin::GetModel(); });
}

// "time" out of ".../time.php?...".
String EndpointOf(const String& url) {
  String path = url;
  if (const int query = path.IndexOf(u'?'); query >= 0) path = path.Substring(0, query);
  path = path.Substring(path.LastIndexOf(u'/') + 1);
  if (const int dot = path.IndexOf(u'.'); dot >= 0) path = path.Substring(0, dot);
  return path;
}

String ErrorDescription(const std::exception& error) {
  String text = "error=";
  const String url = Http::GetErrorUrl();
  if (!url.IsEmpty()) text += EndpointOf(url) + "," + Http::GetErrorCode() + "\n";
  const String full = ExceptionText(error);
  const int from = full.IndexOf(ExceptionTypeName(error));
  text += from >= 0 ? full.Substring(from) : full;
  if (dynamic_cast<const ConnectionException*>(&error)) text += ",-1";
  return text;
}

String Report(const String& infomation, const std::exception* error) {
  String report = "dev=" + Config::GetPlatform() + "[" + DeviceModel() + "]\n";
  report += String("ver=") + Config::APPLI_VERSION + "\n";
  const String userId = PelmoBase::GetInstance().GetUserId();
  if (!userId.IsEmpty()) report += "userid=" + userId + "\n";
  report += "locale=" + JLocale::GetDefault().ToString() + "\n";
  if (!infomation.IsNull() && !infomation.IsEmpty()) {
    report += infomation;
    if (!infomation.EndsWith("\n")) report += "\n";
  }
  if (error) report += ErrorDescription(*error);
  return report;
}

bool IsRefusal(const Bytes& reply) {
  return reply.Length() >= 2 && reply[0] == 'N' && reply[1] == 'G';
}

// The code that a refusal carries on its second line, if any.
std::optional<int> RefusalCode(const Bytes& reply) {
  const Array<String> lines = Utf8Text(reply).Split(u'\n');
  if (lines.Length() < 2) return std::nullopt;
  return JInteger::TryParseInt(lines[1]);
}

String SupportBase() {
  return PelmoBase::URL_SP() + "&ver=" + String::ValueOf(Config::APPLI_VERSION);
}

// None when the server has no such data.
std::optional<int> DownloadSize(const String& base) {
  const Bytes reply = Http::Connect(base + "&size=1", std::nullopt, false);
  if (IsRefusal(reply)) {
    if (RefusalCode(reply) == kNoSuchData) return std::nullopt;
    throw IOException("the support server refused the download");
  }
  const int size = JInteger::ParseInt(Utf8Text(reply).Trim());
  if (size < 0) throw IOException(String("a download of ") + size + " bytes");
  return size;
}

}  // namespace

String PelmoBase::URL_SP() {
  const String server = ServerSettings::SupportServer();
  if (server.IsEmpty()) return "";
  const String script = Config::DEBUG ? "save_debug.php" : "save.php";
  return server + Settings::Get("server.support_path", kDefaultSupportPath) + "/" + script +
         "?pid=" + String::ValueOf(Config::PID);
}

void PelmoBase::SpOut(const Bytes& data, const String& name, const String& infomation,
                      const std::exception* error) {
  SpOut(nullptr, data, name, infomation, error);
}

void PelmoBase::SpOut(Progress* progress, const Bytes& data, const String& name,
                      const String& infomation, const std::exception* error) {
  SetProgress(progress, 0);
  const String nameParameter = "(" + StampText(JCalendar::GetInstance()) + ")" + CleanedName(name);
  String base = SupportBase();
  if (error) base += "&err=1";
  const std::vector<SpTask> pieces = MakeSendDataTask(data, infomation, error);
  const int count = static_cast<int>(pieces.size());
  for (int k = 0; k < count; ++k) {
    const SpTask& piece = pieces[k];
    const String url =
        base + "&file=" + piece.File + "&index=" + piece.Position + "&name=" + nameParameter;
    Http::Connect(url, piece.Data, true);
    SetProgress(progress, 100 * (k + 1) / count);
  }
}

std::vector<PelmoBase::SpTask> PelmoBase::MakeSendDataTask(const Bytes& data,
                                                           const String& infomation,
                                                           const std::exception* error) {
  std::vector<SpTask> pieces{{.File = "info", .Data = Utf8Bytes(Report(infomation, error))}};
  for (int start = 0, index = 0; start < data.Length(); start += kPieceBytes, ++index) {
    const int length = std::min(kPieceBytes, data.Length() - start);
    pieces.push_back({.File = "save",
                      .Data = Bytes(data.begin() + start, data.begin() + start + length),
                      .Position = index});
  }
  return pieces;
}

Bytes PelmoBase::SpIn(const String& code) { return SpIn(nullptr, code); }

// Every chunk must be as long as asked for, so a short or long reply never leaves a gap or
// overruns the buffer; the file is deleted only once it is whole. When the server has no such
// data, nothing further is asked of it.
Bytes PelmoBase::SpIn(Progress* progress, const String& code) {
  SetProgress(progress, 0);
  const bool hasCode = !code.IsNull() && !code.IsEmpty();
  const String file = hasCode ? URLEncoder::Encode(code) + ".bin" : String("save.bin");
  const String base = SupportBase() + "&load=" + file;
  const std::optional<int> stated = DownloadSize(base);
  if (!stated) return Bytes();
  const int size = *stated;
  Bytes buffer(size);
  for (int position = 0; position < size;) {
    const int length = std::min(size - position, kPieceBytes);
    const Bytes chunk = Http::Connect(
        base + "&pos=" + String::ValueOf(position) + "&len=" + String::ValueOf(length),
        std::nullopt, false);
    if (IsRefusal(chunk)) throw IOException("the support server refused a chunk");
    if (chunk.Length() != length) {
      throw IOException(String("a chunk of ") + chunk.Length() + " bytes, not " + length);
    }
    std::copy(chunk.begin(), chunk.end(), buffer.begin() + position);
    position += length;
    SetProgress(progress, static_cast<int>(static_cast<int64_t>(position) * 100 / size));
  }
  if (hasCode) {
    Http::Connect(SupportBase() + "&delete=" + URLEncoder::Encode(code) + ".bin", std::nullopt,
                  true);
  }
  return buffer;
}

std::optional<Bytes> PelmoBase::SConnect(const String& host, const String& cgi,
                                         const std::optional<Bytes>& send) {
  GetInstance();
  const String server = host.StartsWith("http") ? host : "http://" + host;
  if (cgi.IsNull()) return std::nullopt;
  const String url = MakeUrl(nullptr, kFrameworkVersionOnServer, "", server, cgi, send);
  return Http::Connect(url, send, true);
}

}  // namespace fw
