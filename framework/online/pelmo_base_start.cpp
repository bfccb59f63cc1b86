// The start-up sequence: named steps run one after another on a worker, with a progress figure,
// and the login that the first of them makes.

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/base/boxed_values.h"
#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jlocale.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/string_util.h"
#include "framework/base/swallow.h"
#include "framework/codec/encrypter.h"
#include "framework/form/form_manager_base.h"
#include "framework/io/player_prefs.h"
#include "framework/io/storage.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/analytics_tracker.h"
#include "framework/online/pelmo_base.h"

#include <regex>

namespace fw {
namespace {

constexpr int kProgressDone = 100;
constexpr int kLoginReplied = 25;
constexpr int kLoggedIn = 50;
constexpr int kClockPrecision = 10;
constexpr int kDialogPauseMillis = 500;
constexpr int kLoginLines = 5;
constexpr int kArgumentsLine = 6;

enum LoginLine : int { kVersion, kServerTime, kUserId, kFriendId, kPackageId };

void Mark(int step) { PelmoPlugin::LogAndroidOnly(String("[PelmoBase.Start] ") + step); }

void RemoveAllFormsAndTerminate() {
  IApplication* app = IApplication::FindCurrentApp();
  if (!app) return;
  Guarded("PelmoBase::Start", [app] { app->GetFormManager()->RemoveAllForms(); });
  app->Terminate();
}

// A decimal number, or else "0x" and hexadecimal digits, or else 0.
int ArgumentValue(const String& piece) {
  if (const std::optional<int> value = JInteger::TryParseInt(piece)) return *value;
  if (piece.StartsWith("0x")) return JInteger::TryParseInt(piece.Substring(2), 16).value_or(0);
  return 0;
}

}  // namespace

void PelmoBase::Start() {
  Mark(1);
  if (!init_) throw InvalidOperationException("PelmoServiceが初期化されていません");
  if (start_) return;
  {
    const std::lock_guard lock(startLock_);
    prgStart_[0] = prgStart_[1] = 0;
  }
  if (!OfflineMode() && networkLevel_ > NETLEVEL_LOW) {
    Mark(2);
    const bool connected = CallOnUiThread([this] { return CheckConnectivity(); });
    Mark(3);
    Mark(4);
    if (!connected) {
      RemoveAllFormsAndTerminate();
      return;
    }
    Mark(5);
  }
  Mark(6);
  WarnOfARentedHost();
  // A step may add steps, so the list is counted afresh and the step's name copied each time.
  while (true) {
    String name;
    {
      const std::lock_guard lock(startLock_);
      if (processNow_ >= static_cast<int>(processList_.size())) break;
      name = processList_[processNow_].Name;
    }
    RunStartProcess(name);
    const std::lock_guard lock(startLock_);
    ++processNow_;
  }
  Mark(7);
}

void PelmoBase::RunStartProcess(const String& name) {
  if (name == "login") {
    const int level = networkLevel_;
    const bool retry = level >= NETLEVEL_HIGH || (level == NETLEVEL_MIDDLE && !CheckNetwork());
    ConnectLogin(false, retry);
    SetSystemStartProgress(kLoggedIn);
  } else if (name == "applist") {
    Guarded("PelmoBase::Start applist", [this] {
      if (std::optional<Bytes> data = ConnectAppList(GetAppListDate())) StoreAppList(*data);
    });
    SetSystemStartProgress(kProgressDone);
  } else if (name == "start") {
    OnStart();
  } else if (name == "end") {
    {
      const std::lock_guard lock(startLock_);
      prgStart_[1] = kProgressDone;
    }
    start_ = true;
    AnalyticsTracker::DispatchPageView();
  } else {
    OnStart(name);
  }
}

// A debug build warns that a bare numeric address, or a host under the rented servers' domain that
// the setting "debug.rented_domain" names, may be blocked abroad.
void PelmoBase::WarnOfARentedHost() {
  if (!Config::DEBUG) return;
  const String host = [this] {
    const std::lock_guard lock(fieldsLock_);
    return publicHost_;
  }();
  const bool numeric = std::regex_search(host.Utf8(), std::regex("(^|//)[0-9]+\\.[0-9.]+([:/]|$)"));
  const String rentedDomain = Settings::Get("debug.rented_domain", "");
  const bool rented = !rentedDomain.IsEmpty() && host.Contains(rentedDomain);
  if (!numeric && !rented) return;
  PelmoPlugin::ShowToast(
      "『" + host +
      "』は海外でブロックされる可能性があります。\n別の名前でドメインを登録しましょう。");
}

bool PelmoBase::CheckConnectivity() {
  try {
    for (int round = 0; !CheckNetwork(); ++round) {
      if (round > 0) JThread::Sleep(kDialogPauseMillis);
      const bool japanese = Language::Japanese();
      Dialog dialog(Dialog::DIALOG_YESNO, japanese ? "接続確認" : "Connection");
      dialog.SetText(japanese ? "ネットワークが検出されませんでした。\n"
                                "電波が無いか、通信が許可されていない可能性があります。"
                              : "Network was not detected. \nOr radio waves do not, there is a "
                                "possibility that the communication is not permitted.");
      dialog.SetButtons(japanese ? std::vector<String>{"再接続", "中止"}
                                 : std::vector<String>{"Retry", "Cancel"});
      if (dialog.Show() != Dialog::BUTTON_YES) return false;
    }
    return true;
  } catch (const std::exception& error) {
    Swallow("PelmoBase::CheckConnectivity", error);
    return true;
  }
}

void PelmoBase::Restart() {
  const bool wasInit = init_;
  ExecuteAsyncConnects();
  Reset();
  if (!wasInit) return;
  init_ = false;
  start_ = false;
  login_ = false;
  SetAccount("", "");
  flag_ = 0;
  const String devHost = [&] {
    const std::lock_guard lock(fieldsLock_);
    return developHost_;
  }();
  const String pubHost = [&] {
    const std::lock_guard lock(fieldsLock_);
    return publicHost_;
  }();
  CallOnUiThread([&] { Init(appliVersion_, devHost, pubHost, Bytes(), networkLevel_, rootBan_); });
  const IApplication* app = IApplication::FindCurrentApp();
  if (app && app->IsTermination()) return;
  Start();
  Save();
}

void PelmoBase::Reset() {
  CallOnUiThread([] {
    PlayerPrefs::SetInt(PREF_RESET, 1);
    PlayerPrefs::Save();
  });
}

void PelmoBase::AddStartProcess(const String& name, int taskCount) {
  AddStartProcess(name, taskCount, taskCount);
}

void PelmoBase::AddStartProcess(const String& name, int taskCount, int weight) {
  const std::lock_guard lock(startLock_);
  processList_.push_back({.Name = name, .Weight = weight, .TaskCount = taskCount});
}

void PelmoBase::SetSystemStartProgress(int progress) {
  const std::lock_guard lock(startLock_);
  prgStart_[0] = std::max(prgStart_[0], std::min(progress, kProgressDone));
}

void PelmoBase::SetOnStartProgress(int progress) {
  const std::lock_guard lock(startLock_);
  prgStart_[1] = std::max(prgStart_[1], std::min(progress, kProgressDone));
}

int PelmoBase::GetStartProgress() const {
  const std::lock_guard lock(startLock_);
  if (!processProgressOn_) return (prgStart_[0] + prgStart_[1]) / 2;
  if (processNow_ >= static_cast<int>(processList_.size())) return kProgressDone;
  int total = 0;
  int done = 0;
  for (int i = 0; i < static_cast<int>(processList_.size()); ++i) {
    const StartProcess& process = processList_[i];
    total += process.Weight;
    if (i < processNow_) done += process.Weight;
    if (i == processNow_) done += process.Weight * process.TaskIndex / process.TaskCount;
  }
  return total == 0 ? kProgressDone : done * kProgressDone / total;
}

bool PelmoBase::ConnectLogin(bool enforce, bool retry) {
  const auto setLoginTask = [this](int taskIndex) {
    const std::lock_guard lock(startLock_);
    const bool isLoginStep = processNow_ < static_cast<int>(processList_.size()) &&
                             processList_[processNow_].Name == "login";
    if (isLoginStep) processList_[processNow_].TaskIndex = taskIndex;
  };

  if (!OfflineMode()) {
    const bool retrySetting = Http::IsRetryEnable();
    if (retry) Http::SetRetryEnable(true);
    Array<String> lines;
    try {
      lines = CgiLogin(GetUserId(), JLocale::GetDefault().GetCountry(),
                       PelmoPlugin::GetPackageName(), "0", std::nullopt);
      Http::SetRetryEnable(retrySetting);
    } catch (const std::exception&) {
      Http::SetRetryEnable(retrySetting);
      const int level = networkLevel_;
      const bool mustSucceed =
          enforce || level >= NETLEVEL_HIGH || (level == NETLEVEL_MIDDLE && !CheckNetwork());
      if (mustSucceed) throw;
      return false;
    }
    SetSystemStartProgress(kLoginReplied);
    setLoginTask(1);
    ReadLoginReply(lines);
  }

  if (accountType_ == ACCOUNT_UNKNOWN) {
    accountType_ = Config::DEBUG ? ACCOUNT_DEVELOP : ACCOUNT_PUBLIC;
  }
  Save();
  login_ = true;
  if (!OfflineMode()) Connect(nullptr, std::nullopt, false, true);
  SetSystemStartProgress(kLoggedIn);
  setLoginTask(2);
  return true;
}

// Throws, and changes nothing, when the reply is short or a number is not one.
void PelmoBase::ReadLoginReply(const Array<String>& lines) {
  if (lines.Length() < kLoginLines) {
    throw FormatException(String("login reply of ") + lines.Length() + " lines");
  }
  const int latest = JInteger::ParseInt(lines[kVersion]);
  const int64_t serverTime = JLong::ParseLong(lines[kServerTime]);
  const int packageId = JInteger::ParseInt(lines[kPackageId]);
  latestVersion_ = latest;
  SetAccount(lines[kUserId], lines[kFriendId]);
  pkgId_ = packageId;
  if (lines.HasIndex(kArgumentsLine)) SetLaunchArguments(lines[kArgumentsLine]);
  ClockTime::SetTime(serverTime, kClockPrecision);
}

void PelmoBase::SetLaunchArguments(const String& line) {
  const Array<String> pieces = line.Split(u',');
  Array<int> values(pieces.Length());
  for (int i = 0; i < pieces.Length(); ++i) values[i] = ArgumentValue(pieces[i]);
  const std::lock_guard lock(fieldsLock_);
  arguments_ = pieces;
  argumentsInt_ = values;
}

Array<String> PelmoBase::CgiLogin(const String& userid, const String& c, const String& pkg,
                                  const String& r, std::optional<Bytes> body) {
  if (OfflineMode()) return {};
  String cgi = "login.php" + MakeQuery("userid", userid) + MakeQuery("c", c) +
               MakeQuery("pkg", pkg) + MakeQuery("r", r);
  OnPreConnection(cgi, body);
  const std::optional<Bytes> reply = HttpConnect(MakeUrl(cgi, body), body, true);
  OnPostConnection(cgi, body, reply);
  const String text = reply ? Utf8Text(*reply) : String("");
  return StringUtil::Split(text, "\n");
}

int PelmoBase::GetArgumentsNum() const {
  const std::lock_guard lock(fieldsLock_);
  return arguments_.Length();
}

String PelmoBase::GetArgument(int index) const {
  const std::lock_guard lock(fieldsLock_);
  return arguments_.HasIndex(index) ? arguments_[index] : String("");
}

int PelmoBase::GetArgumentInt(int index) const {
  const std::lock_guard lock(fieldsLock_);
  return argumentsInt_.HasIndex(index) ? argumentsInt_[index] : 0;
}

}  // namespace fw
