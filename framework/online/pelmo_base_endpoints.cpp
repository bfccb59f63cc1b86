// Migration, push notifications, language packs and the lineup of other games.

#include "framework/app/canvas.h"
#include "framework/base/boxed_values.h"
#include "framework/base/jlocale.h"
#include "framework/base/log.h"
#include "framework/codec/compressor.h"
#include "framework/online/notify_manager.h"
#include "framework/online/pelmo_base.h"

namespace fw {
namespace {

// Builds the addresses for migrations, push notifications, language packs and the lineup, sends
// them through Connect or HttpConnect, and turns the replies into text, numbers or byte parts.
// Migration and notification calls stop before any request when offline, with no value, -1 or no
// action; the language pack and lineup calls make no such test themselves. TextReply and
// NumberReply turn a missing reply into an IOException that names the request.
constexpr const char* kMigration = "migration.php";
constexpr const char* kNotification = "notification.php";
constexpr const char* kPushOffNotice =
    "プッシュ通知が無効になっています。PelmoBase.SetPushNotification で有効にしてください。";
constexpr int kLangPackWanted = 1;
constexpr char kZipMark[] = "ZIP";
constexpr int kZipMarkLength = 3;

String TextReply(const std::optional<Bytes>& reply, const char* what) {
  if (!reply) throw IOException(String("no reply to ") + what);
  return Utf8Text(*reply);
}

int NumberReply(const std::optional<Bytes>& reply, const char* what) {
  return JInteger::ParseInt(TextReply(reply, what));
}

// File names go into the address as they are, without blanks.
String WithoutBlanks(const String& name) { return name.Replace(" ", "").Replace(u"\u3000", ""); }

}  // namespace

// Data without the mark comes back unchanged, and no data stays no data. With the mark, only what
// follows it is expanded: of 13 bytes that start with ZIP, the last 10 go to the Compressor.
std::optional<Bytes> PelmoBase::Expand(const std::optional<Bytes>& data) {
  // This must come before the comparison, which reads three bytes. A bare mark with nothing behind
  // it also counts as plain data.
  if (!data || data->Length() <= kZipMarkLength) return data;
  if (!std::equal(kZipMark, kZipMark + kZipMarkLength, data->begin())) return data;
  return Compressor::Expand(Bytes(data->begin() + kZipMarkLength, data->end()));
}

std::optional<String> PelmoBase::ConnectMigrationStart(const Bytes& data) {
  if (OfflineMode()) return std::nullopt;
  return TextReply(Connect(kMigration + MakeQuery("mode", "start"), data), "the migration");
}

std::optional<Bytes> PelmoBase::ConnectMigrationRead(const String& pw) {
  if (OfflineMode()) return std::nullopt;
  return Expand(Connect(kMigration + MakeQuery("mode", "read") + MakeQuery("pw", pw)));
}

int PelmoBase::ConnectMigrationComplete(const String& pw) {
  if (OfflineMode()) return -1;
  return NumberReply(Connect(kMigration + MakeQuery("mode", "complete") + MakeQuery("pw", pw)),
                     "the migration's completion");
}

int PelmoBase::ConnectMigrationCancel(const String& pw) {
  if (OfflineMode()) return -1;
  return NumberReply(Connect(kMigration + MakeQuery("mode", "cancel") + MakeQuery("pw", pw)),
                     "the migration's cancel");
}

int PelmoBase::ConnectMigrationState(const String& pw) {
  if (OfflineMode()) return -1;
  return NumberReply(Connect(kMigration + MakeQuery("mode", "state") + MakeQuery("pw", pw)),
                     "the migration's state");
}

// Gives a positive number or -1: the reply "42" gives 42, while "0", "-3" and text that is no
// number give -1. The reply is fetched outside the try, so a missing one still throws.
int64_t PelmoBase::ConnectMigrationCheck(const String& pw, int backUserid) {
  if (OfflineMode()) return -1;
  const String text = TextReply(Connect(kMigration + MakeQuery("mode", "check") +
                                        MakeQuery("pw", pw) + MakeQuery("back_userid", backUserid)),
                                "the migration's check");
  try {
    const int64_t number = JLong::ParseLong(text);
    return number > 0 ? number : -1;
  } catch (const Exception&) {
    return -1;  // no number: no such migration
  }
}

void PelmoBase::ConnectNotificationRegist(const String& gcmid) {
  if (OfflineMode()) return;
  const String cgi = kNotification + MakeQuery("friendid", GetFriendId()) +
                     MakeQuery("mode", "regist") + MakeQuery("gcmid", gcmid);
  // Calling HttpConnect directly passes by the login and the Connected call that Connect makes
  // around a request.
  HttpConnect(MakeUrl(cgi), std::nullopt, true);
}

void PelmoBase::ConnectNotificationSend(const String& friendId, const String& text,
                                        const String& key) {
  if (OfflineMode()) return;
  const NotifyManager* notify = NotifyManager::GetInstance();
  // Only an existing manager with push switched off holds the message back; without a manager it
  // is sent.
  if (notify && !notify->IsPushEnable()) {
    Log::Info(kPushOffNotice);
    return;
  }
  const String cgi = kNotification + MakeQuery("friendid", GetFriendId()) +
                     MakeQuery("mode", "send") + MakeQuery("to_friendid", friendId) +
                     MakeQuery("key", key);
  Connect(cgi, Utf8Bytes(text));
}

bool PelmoBase::ConnectLangPackCheck(const String& file, int ver, int hash) {
  // MakeQuery puts an & before each key, so the address reads langpack.php?&mode=check&file=...
  // and the ? has to be written here.
  const String cgi = GetCommonServer() + "com/cgi/langpack.php?" + MakeQuery("mode", "check") +
                     MakeQuery("file", file) + MakeQuery("ver", ver) + MakeQuery("hash", hash);
  return NumberReply(Connect(cgi), "the language pack's check") == kLangPackWanted;
}

void PelmoBase::ConnectLangPackSet(const String& file, int ver, int hash, const String& data) {
  const String cgi = GetCommonServer() + "com/cgi/langpack.php?" + MakeQuery("mode", "set") +
                     MakeQuery("file", file) + MakeQuery("ver", ver) + MakeQuery("hash", hash);
  Connect(cgi, Utf8Bytes(data));
}

void PelmoBase::ConnectLangPackWeb(const String& file, const String& copyFile) {
  String url = GetCommonServer() + "com/cgi/langpack.php?file=" + WithoutBlanks(file);
  // The second name is optional, and null and empty both leave file2 out. A name such as "my pack"
  // goes in as "mypack".
  if (!copyFile.IsNull() && !copyFile.IsEmpty()) url += "&file2=" + WithoutBlanks(copyFile);
  Canvas::GetInstance().OpenBrowser(url);
}

std::vector<String> PelmoBase::ConnectLangPackLib() {
  const String cgi = GetCommonServer() + "com/cgi/langpack.php?" + MakeQuery("mode", "lib") +
                     MakeQuery("lang", JLocale::GetDefault().ToString());
  std::vector<String> texts;
  // The true asks for a split reply, in which each part is one text. No reply gives an empty list,
  // not an exception.
  if (const std::optional<Array<Bytes>> parts = Connect(cgi, true)) {
    for (const Bytes& part : *parts) texts.push_back(Utf8Text(part));
  }
  return texts;
}

// No value means that there is nothing to show: either IsUpdateLineup said no, or the reply had no
// parts. No reply at all throws instead.
std::optional<Array<Bytes>> PelmoBase::ConnectLineupList(const String& time) {
  if (!IsUpdateLineup()) return std::nullopt;
  const String cgi = GetCommonServer() + "com/cgi/lineup.php?" + MakeQuery("mode", "list") +
                     MakeQuery("time", time);
  // The last argument turns autoLogin off, so the lineup can be asked for without a login, and
  // Connected is not called afterwards.
  const std::optional<Array<Bytes>> parts = Connect(cgi, std::nullopt, true, false);
  if (!parts) throw IOException("no reply to the lineup");
  if (parts->IsEmpty()) return std::nullopt;
  return parts;
}

Array<Bytes> PelmoBase::ConnectLineupImage(const String& files) {
  const String cgi = GetCommonServer() + "com/cgi/lineup.php?" + MakeQuery("mode", "img") +
                     MakeQuery("files", files);
  // Unlike the list, a missing reply is no error here and gives an empty array.
  return Connect(cgi, std::nullopt, true, false).value_or(Array<Bytes>());
}

}  // namespace fw
