// The client object: its instance table, its set-up and its account.

#include "framework/online/pelmo_base.h"

#include "framework/app/application.h"
#include "framework/app/dialog.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/log.h"
#include "framework/base/swallow.h"
#include "framework/form/form_manager_base.h"
#include "framework/io/player_prefs.h"
#include "framework/online/notify_manager.h"
#include "framework/online/server_settings.h"
#include "framework/promotion/tapjoy.h"

namespace fw {

std::atomic<bool> PelmoBase::offlineMode_ = false;
std::atomic<bool> PelmoBase::isUpdateAppList_ = true;
std::atomic<bool> PelmoBase::isUpdateLineup_ = true;

// The client that stands in while the game has registered none: it saves nothing.
class PelmoBase::Dummy final : public PelmoBase {
 public:
  void Save() override {}
  void SaveAll() override {}
  void OnSaveGameBegin() override {}
  void OnSaveGameEnd() override {}
};

namespace {

// A log level packs three parts into one decimal number, send in the hundreds, receive in the tens
// and query in the units; these defaults are already scaled to their places.
constexpr int kLogSendDefault = 200;
constexpr int kLogRecvDefault = 20;
constexpr int kLogQueryDefault = 3;
constexpr int kLogLevelDefault = 222;
constexpr const char* kDialogTitle = "ﾒｯｾｰｼﾞ";

struct InstanceTable {
  std::mutex lock;
  std::map<String, std::unique_ptr<PelmoBase>> clients;
  std::unique_ptr<PelmoBase> dummy;
};

InstanceTable& Instances() {
  static InstanceTable table;  // only ever reached through GetInstance, after main has begun
  return table;
}

// "http://" in front unless there is a scheme, "/" at the end.
String NormalisedHost(const String& host) {
  if (host.IsNull() || host.IsEmpty()) return "";
  String normalised = host.StartsWith("http") ? host : "http://" + host;
  if (!normalised.EndsWith("/")) normalised += "/";
  return normalised;
}

int ParsedId(const String& id) {
  if (id.IsNull() || id.IsEmpty()) return -1;
  return JInteger::TryParseInt(id).value_or(-1);
}

int AskYesNo(int type, const String& text) {
  Dialog dialog(type, kDialogTitle);
  dialog.SetText(text);
  return dialog.Show();
}

}  // namespace

String PelmoBase::AccessCount::ToString() const {
  return name_ + (value_ >= 0 ? "+" : "") + String::ValueOf(value_);
}

PelmoBase::PelmoBase() = default;

PelmoBase::~PelmoBase() { StopBackupThread(); }

PelmoBase& PelmoBase::GetInstance() {
  InstanceTable& table = Instances();
  std::unique_lock lock(table.lock);
  if (const auto found = table.clients.find(CurrentModuleName()); found != table.clients.end()) {
    return *found->second;
  }
  if (!table.dummy) {
    table.dummy = std::make_unique<Dummy>();
    PelmoBase& dummy = *table.dummy;
    // The lock is dropped before the list is loaded, so that other callers need not wait for it
    // and a nested GetInstance would find the dummy, where locking this non-recursive mutex twice
    // would hang.
    lock.unlock();
    dummy.LoadAppList();
    return dummy;
  }
  return *table.dummy;
}

// A second registration under the same module name destroys the earlier client, so a reference
// from GetInstance or a pointer from FindRegistered must not be kept across it.
void PelmoBase::Register(std::unique_ptr<PelmoBase> client) {
  InstanceTable& table = Instances();
  const std::lock_guard lock(table.lock);
  table.clients[CurrentModuleName()] = std::move(client);
}

void PelmoBase::UnregisterAll() {
  InstanceTable& table = Instances();
  const std::lock_guard lock(table.lock);
  table.clients.clear();
  table.dummy.reset();
}

PelmoBase* PelmoBase::FindRegistered() {
  InstanceTable& table = Instances();
  const std::lock_guard lock(table.lock);
  const auto found = table.clients.find(CurrentModuleName());
  return found == table.clients.end() ? nullptr : found->second.get();
}

void PelmoBase::Init(int ver, const String& devHost, const String& pubHost, const Bytes& data,
                     int networkLevel, bool rootBan) {
  if (init_) return;
  const bool reset = PlayerPrefs::GetInt(PREF_RESET, 0) == 1;
  ClearForInit(ver, devHost, pubHost, networkLevel, rootBan);
  AddStartProcesses();
  LoadAppList();
  Load(reset ? Bytes() : data);
  if (!AskForServers()) return;
  CountStart();
  // Write gives nothing until the set-up counts as complete, so the flag goes up before Save.
  init_ = true;
  Save();
  // The mark is deleted only after the save, so a start that ends before this point resets again
  // next time.
  if (reset) {
    PlayerPrefs::DeleteKey(PREF_RESET);
    PlayerPrefs::Save();
  }
}

void PelmoBase::ClearForInit(int ver, const String& devHost, const String& pubHost,
                             int networkLevel, bool rootBan) {
  Finish();
  appliVersion_ = ver;
  accountType_ = ACCOUNT_UNKNOWN;
  networkLevel_ = networkLevel;
  rootBan_ = rootBan;
  {
    const std::lock_guard lock(fieldsLock_);
    pubHost_ = pubHost;
    publicHost_ = pubHost;
    developHost_ = devHost;
    accessCounter_.clear();
    userCounter_.clear();
  }
  const std::lock_guard lock(startLock_);
  prgStart_[0] = prgStart_[1] = 0;
  processNow_ = 0;
  processList_.clear();
}

void PelmoBase::AddStartProcesses() {
  constexpr int kLoginTasks = 2;
  AddStartProcess("login", kLoginTasks);
  AddStartProcess("applist");
  AddStartProcess("start");
  // If OnInit leaves more entries than were counted here, the game has added steps of its own and
  // processProgressOn_ is set. startLock_ is not held across OnInit, and "end" is pushed after it
  // so that it stays behind those steps.
  const size_t before = [&] {
    const std::lock_guard lock(startLock_);
    return processList_.size();
  }();
  OnInit();
  const std::lock_guard lock(startLock_);
  if (processList_.size() != before) processProgressOn_ = true;
  processList_.push_back({.Name = "end"});
}

// The servers follow the account's server; a debug build may be told otherwise. False when the
// player chose to quit.
bool PelmoBase::AskForServers() {
  const int account = accountType_;
  // An account of the development server goes there, a public one goes to the public server, and
  // an unknown one follows Config::DEBUG. Only a public account in a debug build can still be
  // changed, in the loop below.
  bool develop = account == ACCOUNT_DEVELOP || (account != ACCOUNT_PUBLIC && Config::DEBUG);
  if (account == ACCOUNT_DEVELOP && !Config::DEBUG) {
    AskYesNo(Dialog::DIALOG_INFO, "開発サーバーのユーザーIDです。\n開発サーバーへ接続します。");
  }
  while (account == ACCOUNT_PUBLIC && Config::DEBUG) {
    const int answer = AskYesNo(Dialog::DIALOG_YESNOCANCEL,
                                "本番サーバーのユーザーIDです。\n本番サーバーへ接続しますか？");
    if (answer == Dialog::BUTTON_CANCEL) {
      if (IApplication* app = IApplication::FindCurrentApp()) {
        Guarded("PelmoBase::Init", [app] { app->GetFormManager()->RemoveAllForms(); });
        app->Terminate();
      }
      // Marks the set-up as done although the player quits, so that another Init returns at once
      // instead of asking again.
      init_ = true;
      return false;
    }
    const bool toPublic = answer == Dialog::BUTTON_YES;
    const String confirmation =
        toPublic ? "本番サーバーへ接続します。" : "開発サーバーへ接続します。";
    // Anything but yes to the confirmation goes back to the first question; account is a local
    // copy, so the loop condition still holds.
    if (AskYesNo(Dialog::DIALOG_YESNO, confirmation) != Dialog::BUTTON_YES) continue;
    if (!toPublic) {
      develop = true;
      accountType_ = ACCOUNT_DEVELOP;
    }
    break;
  }
  const std::lock_guard lock(fieldsLock_);
  host_ = NormalisedHost(develop ? developHost_ : publicHost_);
  COMMON_SERVER = ServerSettings::CommonServer(develop);
  return true;
}

// With startCount_ at 0 both "first_boot" and "boot" are counted and the count becomes 1; from
// then on only "boot" is counted. The count stops at its maximum, where one more step would wrap
// it to a negative number.
void PelmoBase::CountStart() {
  if (startCount_ == 0) AccessCounter(ACCESSCOUNT_COMMON, "first_boot");
  AccessCounter(ACCESSCOUNT_COMMON, "boot");
  if (startCount_ < kStartCountMax) ++startCount_;
}

String PelmoBase::GetUserId() const {
  const std::lock_guard lock(fieldsLock_);
  return userId_;
}

String PelmoBase::GetFriendId() const {
  const std::lock_guard lock(fieldsLock_);
  return friendId_;
}

int PelmoBase::GetUserIdInt() const { return ParsedId(GetUserId()); }

int PelmoBase::GetFriendIdInt() const { return ParsedId(GetFriendId()); }

int PelmoBase::GetLatestVersion() const {
  const int latest = latestVersion_;
  return latest == 0 ? appliVersion_.load() : latest;
}

String PelmoBase::GetHost() const {
  const std::lock_guard lock(fieldsLock_);
  return host_;
}

// Both ids change under one lock, but GetUserId and GetFriendId lock separately, so two calls may
// fall on either side of a change.
void PelmoBase::SetAccount(const String& userId, const String& friendId) {
  const std::lock_guard lock(fieldsLock_);
  userId_ = userId;
  friendId_ = friendId;
}

// A desktop has no radio to ask: the network is there when a server is set to reach.
bool PelmoBase::CheckNetwork() const { return !GetHost().IsEmpty(); }

// A pending save is only raised here, not lowered: with 2 pending, a wish for 1 changes nothing. A
// failed exchange reloads pending, so the test is made again against the newest value.
void PelmoBase::SetReserveSave(bool all) {
  const int wanted = all ? 2 : 1;
  int pending = reserveSave_;
  while (pending < wanted && !reserveSave_.compare_exchange_weak(pending, wanted)) {
  }
}

int PelmoBase::TakeReservedSave() {
  if (!reserveSaveEnable_ || reserveSave_ == 0) return 0;
  // Takes and clears in one step, so of two callers at once one gets the save and the other 0.
  return reserveSave_.exchange(0);
}

void PelmoBase::SetLogLevel(const String& cgi, int send, int recv, int query) {
  // With send 1, recv -1 and query 0 the level is 100 + 20 + 0 = 120.
  const int level = (send == -1 ? kLogSendDefault : send * 100) +
                    (recv == -1 ? kLogRecvDefault : recv * 10) +
                    (query == -1 ? kLogQueryDefault : query);
  const std::lock_guard lock(fieldsLock_);
  cgiLogLevel_[cgi] = level;
}

int PelmoBase::GetLogLevel(const String& cgi) const {
  const std::lock_guard lock(fieldsLock_);
  const auto found = cgiLogLevel_.find(cgi);
  return found == cgiLogLevel_.end() ? kLogLevelDefault : found->second;
}

// Overwrites both update switches, so a choice made earlier with SetUpdateAppList or
// SetUpdateLineup is lost, in either direction.
void PelmoBase::SetOfflineMode(bool offline) {
  offlineMode_ = offline;
  isUpdateAppList_ = !offline;
  isUpdateLineup_ = !offline;
}

void PelmoBase::SetGameState(bool playing) {
  // A repeated state stops here, so DoCancel and DoNotify run only on a real change.
  if (playing == isPlaying_) return;
  isPlaying_ = playing;
  NotifyManager* notify = NotifyManager::GetInstance();
  if (!notify) return;
  if (playing) {
    notify->DoCancel();
  } else {
    notify->DoNotify();
  }
}

void PelmoBase::NewGame(bool take) {
  RefreshOfferWallBalance();
  // Keeps the low 16 bits, so 0x30001 becomes 0x0001. It runs before OnNewGame, so flags set there
  // survive.
  flag_ &= kSystemFlags;
  OnNewGame(take);
  GetInstance().SetGameState(true);
}

void PelmoBase::Update() { UpdateBackupReserve(); }

// Needs the UI thread's answer before it can return, so the caller must not hold a lock that the
// UI thread may be waiting for.
ITapjoy* PelmoBase::GetTapjoy() {
  return CallOnUiThread([]() -> ITapjoy* { return Tapjoy::GetInstance(); });
}

void PelmoBase::RefreshOfferWallBalance() {
  if (ITapjoy* tapjoy = GetTapjoy()) tapjoy->CallBalance();
}

}  // namespace fw
