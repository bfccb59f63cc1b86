// The copy of the player's data on the save server: reserved by the game or every few days,
// uploaded compressed on a thread of its own, retried with a growing pause after failures. What
// must outlive the process is in five preferences, all ints:
//   BACKUP_AUTO      1 on (the default), anything else off
//   BACKUP_INTERVAL  seconds between automatic backups
//   BACKUP_LASTTIME  game-clock seconds at which the present interval began
//   BACKUP_LASTDATE  game-clock seconds of the last upload that succeeded
//   BACKUP_RESERVE   1 while an upload is pending
// The upload's body is "ZIP" and the compressed data, or the data as it is when compressing does
// not make it shorter.

#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/base/hooks.h"
#include "framework/base/jrandom.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/codec/compressor.h"
#include "framework/io/player_prefs.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/pelmo_base.h"
#include "framework/online/server_settings.h"

namespace fw {
namespace {

constexpr const char* BACKUP_AUTO_PREF = "BACKUP_AUTO";
constexpr const char* BACKUP_INTERVAL_PREF = "BACKUP_INTERVAL";
constexpr const char* BACKUP_LASTTIME_PREF = "BACKUP_LASTTIME";
constexpr const char* BACKUP_LASTDATE_PREF = "BACKUP_LASTDATE";
constexpr const char* BACKUP_RESERVE_PREF = "BACKUP_RESERVE";

constexpr int64_t kThreeDaysMillis = 259'200'000;
constexpr int kUpToFourDaysMillis = 345'600'000;
constexpr int64_t kAfterSuccessMillis = 180'000;
constexpr int64_t kAfterNothingMillis = 30'000;
constexpr int64_t kAfterErrorMillis[] = {300'000, 600'000, 1'800'000, 3'600'000};
constexpr char kZipMark[] = "ZIP";
constexpr int kZipMarkLength = 3;

int ClockSeconds() { return static_cast<int>(ClockTime::GetTime() / 1000); }

template <typename Task>
auto OnUiThread(Task task) {
  return CallOnUiThread(std::move(task));
}

}  // namespace

struct PelmoBase::BackupThread {
  JThread thread;
};

bool PelmoBase::IsAutoBackup() const {
  return OnUiThread([] { return PlayerPrefs::GetInt(BACKUP_AUTO_PREF, 1) == 1; });
}

void PelmoBase::SetAutoBackup(bool enable) {
  OnUiThread([enable] {
    PlayerPrefs::SetInt(BACKUP_AUTO_PREF, enable ? 1 : 0);
    PlayerPrefs::Save();
  });
}

void PelmoBase::SetBackupMethod(BackupDelegate method) {
  JRandom random(JSystem::CurrentTimeMillis());
  SetBackupMethod(std::move(method), kThreeDaysMillis + random.NextInt() % kUpToFourDaysMillis);
}

void PelmoBase::SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval) {
  {
    const std::lock_guard lock(backupLock_);
    backupMethod_ = std::move(method);
  }
  autoBackupInterval_ = autoBackupInterval;
  if (autoBackupInterval <= 0) return;
  OnUiThread([autoBackupInterval] {
    if (PlayerPrefs::HasKey(BACKUP_INTERVAL_PREF)) return;
    PlayerPrefs::SetInt(BACKUP_INTERVAL_PREF, static_cast<int>(autoBackupInterval / 1000));
    PlayerPrefs::Save();
  });
}

void PelmoBase::BackupUploadReserve() {
  OnUiThread([] {
    PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
    PlayerPrefs::Save();
  });
}

void PelmoBase::UpdateBackupReserve() {
  {
    const std::lock_guard lock(backupLock_);
    if (thBackupThread_ || !start_ || !backupMethod_) return;
  }
  const int64_t interval = autoBackupInterval_;
  if (interval > 0 && IsAutoBackup()) {
    const int stored = PlayerPrefs::GetInt(BACKUP_INTERVAL_PREF, static_cast<int>(interval / 1000));
    const int now = ClockSeconds();
    if (!PlayerPrefs::HasKey(BACKUP_LASTTIME_PREF)) {
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::Save();
    }
    const int64_t elapsed =
        static_cast<int64_t>(now) - PlayerPrefs::GetInt(BACKUP_LASTTIME_PREF, 0);
    if (elapsed < 0) {
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::Save();
    } else if (elapsed > stored) {
      PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1);
      PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, now);
      PlayerPrefs::DeleteKey(BACKUP_INTERVAL_PREF);
      PlayerPrefs::Save();
    }
  }
  if (PlayerPrefs::GetInt(BACKUP_RESERVE_PREF, 0) != 1) return;
  auto running = std::make_shared<BackupThread>();
  running->thread = JThread([this] { RunBackupThread(); });
  {
    const std::lock_guard lock(backupLock_);
    thBackupThread_ = running;
  }
  running->thread.Start();
}

void PelmoBase::StopBackupThread() {
  std::shared_ptr<BackupThread> running;
  {
    const std::lock_guard lock(backupLock_);
    running = thBackupThread_;
  }
  if (!running) return;
  running->thread.Interrupt();
  running->thread.Join();
}

// The pauses keep the thread counted as running, so they space the attempts.
void PelmoBase::RunBackupThread() {
  ScopeExit forget([this] {
    const std::lock_guard lock(backupLock_);
    thBackupThread_.reset();
  });
  const auto reserveAgain = [] { OnUiThread([] { PlayerPrefs::SetInt(BACKUP_RESERVE_PREF, 1); }); };
  try {
    OnUiThread([] { PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF); });
    bool uploaded = false;
    try {
      uploaded = BackupUpload();
    } catch (const ThreadInterruptedException&) {
      throw;
    } catch (const std::exception& error) {
      Log::Info("PelmoBase backup", error);
      reserveAgain();
      const int failures = failedBackupCount_;
      JThread::Sleep(kAfterErrorMillis[std::min(failures, 3)]);
      ++failedBackupCount_;
      return;
    }
    if (uploaded) {
      failedBackupCount_ = 0;
      JThread::Sleep(kAfterSuccessMillis);
    } else {
      reserveAgain();
      JThread::Sleep(kAfterNothingMillis);
    }
  } catch (const ThreadInterruptedException&) {
    // The process is ending.
  }
}

bool PelmoBase::BackupUpload() {
  BackupDelegate method;
  {
    const std::lock_guard lock(backupLock_);
    method = backupMethod_;
  }
  if (!method) return false;
  std::optional<Bytes> data;
  try {
    data = method();
  } catch (const std::exception& error) {
    Log::Info("PelmoBase backup method", error);
    return false;
  }
  if (!data) return false;
  ConnectSaveSet(*data);
  OnUiThread([] {
    PlayerPrefs::SetInt(BACKUP_LASTDATE_PREF, ClockSeconds());
    PlayerPrefs::DeleteKey(BACKUP_RESERVE_PREF);
    PlayerPrefs::SetInt(BACKUP_LASTTIME_PREF, ClockSeconds());
    PlayerPrefs::Save();
  });
  Save();
  return true;
}

int64_t PelmoBase::GetLastBackupTime() const {
  return OnUiThread(
             [] { return static_cast<int64_t>(PlayerPrefs::GetInt(BACKUP_LASTDATE_PREF, 0)); }) *
         1000;
}

String PelmoBase::ConnectSaveServer() {
  if (ServerSettings::BackupMaster().IsEmpty()) throw IOException("no save server is set");
  const String cgi = ServerSettings::BackupMaster() + "cgi/server.php" +
                     MakeQuery("pid", Config::PID) + MakeQuery("userid", GetUserId());
  const std::optional<Bytes> reply = Connect(cgi);
  return reply ? Utf8Text(*reply) : String("");
}

void PelmoBase::ConnectSaveSet(const Bytes& data) {
  const std::optional<Bytes> body = Compress(data, /*verify=*/true);
  const String host = ConnectSaveServer();
  const String base = host.IsEmpty() ? ServerSettings::BackupMaster() : "https://" + host + "/";
  const String cgi = base + "cgi/savedata.php" + MakeQuery("mode", "set") +
                     MakeQuery("pkg", PelmoPlugin::GetPackageName()) +
                     MakeQuery("userid", GetUserId());
  Connect(cgi, body);
}

std::optional<Bytes> PelmoBase::Compress(const std::optional<Bytes>& data, bool verify) {
  if (!data || data->IsEmpty()) return data;
  try {
    const Bytes compressed = Compressor::Compress(*data);
    if (compressed.Length() >= data->Length()) return data;
    if (verify && Compressor::Expand(compressed) != *data) return data;
    Bytes marked(compressed.Length() + kZipMarkLength);
    std::copy(kZipMark, kZipMark + kZipMarkLength, marked.begin());
    std::copy(compressed.begin(), compressed.end(), marked.begin() + kZipMarkLength);
    return marked;
  } catch (const std::exception&) {
    return data;
  }
}

}  // namespace fw
