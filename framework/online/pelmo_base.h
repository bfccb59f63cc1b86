// The client of the game server: the installation's account, its flag word, its access counters,
// the queue of requests that may wait, the maker's app list, the start-up sequence, and the block
// of the system save that keeps all of it. A game derives from it, supplies the two saves and adds
// its own services; every request of the online side goes out through it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "framework/base/jthread.h"
#include "framework/base/types.h"
#include "framework/codec/streams.h"
#include "framework/online/game_appli.h"
#include "framework/online/http.h"

namespace fw {

class ITapjoy;

class GameDataRecord;
struct Progress;

class PelmoBase {
 public:
  // How hard the client insists on the network.
  enum : int { NETLEVEL_LOW, NETLEVEL_MIDDLE, NETLEVEL_HIGH };
  enum : int { ACCESSCOUNT_COMMON, ACCESSCOUNT_USER };
  // Which server the user id belongs to.
  enum : int { ACCOUNT_UNKNOWN = -1, ACCOUNT_DEVELOP = 0, ACCOUNT_PUBLIC = 1 };
  // Column types of the game-data table.
  enum : int { COLUMN_UNDETERMINED = -1, COLUMN_INTEGER, COLUMN_STRING, COLUMN_BINARY };

  static constexpr int kSystemFlags = 0xFFFF;
  static constexpr int kStartCountMax = 2147483647;
  static constexpr const char* APPLIST_FILE = "app/list.bin";
  static constexpr const char* APPLIST_RESOURCE = "applist.txt";
  static constexpr const char* PREF_RESET = "_qx_reset";

  // One named counter.
  struct AccessCount {
    String name_;
    int64_t value_ = 0;
    // "boot+3", "x-2".
    String ToString() const;
  };
  using AccessCounts = std::vector<AccessCount>;

  // A request that may be sent later: built when it was queued, kept in the system save.
  struct ConnectTask {
    String url_;
    std::optional<Bytes> send_;
    int64_t time_ = 0;   // game-clock milliseconds when queued
    int count_ = 0;      // tries so far
    int dayMax_ = -1;    // age limit in days; -1 for none
    int countMax_ = -1;  // limit of tries; -1 for none

    void Write(OutputStream& stream) const;
    static ConnectTask Read(InputStream& stream);
  };

  // One step of the start-up sequence.
  struct StartProcess {
    String Name;
    int Weight = 1;
    int TaskIndex = 0;
    int TaskCount = 1;
  };

  // A connection context for one worker thread: every request that the client sends on that
  // thread goes through it while it is registered.
  class ConnectObject : public HttpObject {
   public:
    ConnectObject(PelmoBase& base, JThread thread);
    ~ConnectObject() override;
    ConnectObject(const ConnectObject&) = delete;
    ConnectObject& operator=(const ConnectObject&) = delete;

    const JThread& Thread() const { return thread_; }
    // Unregisters it; later requests of the thread use the shared transport again.
    virtual void Dispose();

   private:
    JThread thread_;
    PelmoBase* base_ = nullptr;
  };

  // A request recorded in a batching window, with the answer that the last batch gave it.
  struct ConnectCommand {
    String url_;
    String decodeUrl_;
    std::optional<Bytes> send_;
    std::optional<Bytes> result_;

    bool Equals(const String& url, const std::optional<Bytes>& send) const;
  };

  // One piece of a support upload.
  struct SpTask {
    String File;
    Bytes Data;
    int Position = 0;
  };

  // The data to back up; nothing when there is none now.
  using BackupDelegate = std::function<std::optional<Bytes>()>;

  // Two lists of ranked rows.
  struct RankingLists {
    std::optional<std::vector<GameDataRecord>> first;
    std::optional<std::vector<GameDataRecord>> second;
  };

  PelmoBase();
  virtual ~PelmoBase();
  PelmoBase(const PelmoBase&) = delete;
  PelmoBase& operator=(const PelmoBase&) = delete;

  // ---- The object and its save blocks ----

  // The client of the running game module, or the placeholder; never fails.
  static PelmoBase& GetInstance();
  // Makes `client` the one of the running game module. The table keeps it for the process.
  static void Register(std::unique_ptr<PelmoBase> client);
  // Forgets every client, for a process that starts its game afresh.
  static void UnregisterAll();
  // The running game module's client; null when none is registered.
  static PelmoBase* FindRegistered();
  static String CurrentModuleName() { return ""; }

  void Init(int ver, const String& devHost, const String& pubHost, const Bytes& data,
            int networkLevel, bool rootBan);
  bool IsInit() const { return init_; }
  void Load(const Bytes& data);
  // Empty until Init has completed.
  Bytes Write();
  void NewGame(bool take);
  void LoadGame(const Bytes& data);
  Bytes WriteGame();
  void SetGameState(bool playing);
  bool IsGamePlaying() const { return isPlaying_; }

  bool Check(int bit) const { return (flag_ & bit) != 0; }
  void On(int bit) { flag_ |= bit; }
  void Off(int bit) { flag_ &= ~bit; }
  int GetFlags() const { return flag_; }

  String GetUserId() const;
  String GetFriendId() const;
  // -1 when the id is absent, empty or no number.
  int GetUserIdInt() const;
  int GetFriendIdInt() const;
  bool CheckUserId() const { return !GetUserId().IsEmpty(); }
  bool CheckFriendId() const { return !GetFriendId().IsEmpty(); }
  int GetPackageId() const { return pkgId_; }
  int GetStartCount() const { return startCount_; }
  int GetAppliVersion() const { return appliVersion_; }
  int GetLatestVersion() const;
  int GetAccountType() const { return accountType_; }
  String GetHost() const;
  bool IsLogin() const { return login_; }
  bool IsStart() const { return start_; }
  void Reboot() { init_ = false; }
  bool CheckNetwork() const;

  void SetReserveSave(bool all);
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable_ = enable; }
  int GetReserveSave() const { return reserveSave_; }
  // The pending reserved save, which is no longer pending: 0 none, 1 the system save, 2 the game
  // and the system save. None while reserved saves are disabled.
  int TakeReservedSave();
  void SetLogLevel(const String& cgi, int send, int recv, int query);
  // 222 when none is set.
  int GetLogLevel(const String& cgi) const;

  static void SetOfflineMode(bool offline);
  static bool OfflineMode() { return offlineMode_; }
  static bool IsUpdateAppList() { return isUpdateAppList_; }
  static void SetUpdateAppList(bool update) { isUpdateAppList_ = update; }
  static bool IsUpdateLineup() { return isUpdateLineup_; }
  static void SetUpdateLineup(bool update) { isUpdateLineup_ = update; }

  // ---- What a game overrides ----

  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnStart(const String& /*processName*/) {}
  virtual void OnLoad(InputStream& /*stream*/) {}
  virtual void OnWrite(OutputStream& /*stream*/) {}
  virtual void OnNewGame(bool /*take*/) {}
  virtual void OnLoadGame(InputStream& /*stream*/) {}
  virtual void OnWriteGame(OutputStream& /*stream*/) {}
  virtual void Finish() { start_ = false; }
  virtual bool ConnectLogin(bool enforce, bool retry);
  virtual void ConnectAccessCounter();
  virtual void Connected(const String& cgi, const std::optional<Bytes>& send, bool split);
  virtual void Update();
  // The offer wall of the running game, or null; asked on the UI thread.
  static ITapjoy* GetTapjoy();
  virtual void Save() = 0;
  virtual void SaveAll() = 0;
  virtual bool HandleActivityResult(int /*requestCode*/, int /*resultCode*/) { return false; }
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}
  virtual String Proc_changeUrl(const String& url, const String& /*cgi*/) { return url; }
  virtual void OnPreConnection(String& /*cgi*/, std::optional<Bytes>& /*send*/) {}
  virtual void OnPostConnection(const String& /*cgi*/, const std::optional<Bytes>& /*send*/,
                                const std::optional<Bytes>& /*recv*/) {}

  // ---- The request protocol ----

  static String MakeQuery(const String& key, const String& value);
  static String MakeQuery(const String& key, int64_t value);
  static String MakeUrl(PelmoBase* client, int appliVersion, const String& userId,
                        const String& host, const String& cgi, const std::optional<Bytes>& send);
  String MakeUrl(const String& cgi, const std::optional<Bytes>& send);
  String MakeUrl(const String& cgi);
  // Every request of the client passes here: the batching window, then the thread's connection
  // object or the shared transport.
  Array<Bytes> HttpConnect(const String& url, const std::optional<Bytes>& send, bool check,
                           bool split);
  std::optional<Bytes> HttpConnect(const String& url, const std::optional<Bytes>& send, bool check);
  static std::optional<Array<Bytes>> Connect(const String& cgi, const std::optional<Bytes>& send,
                                             bool split, bool autoLogin);
  static std::optional<Bytes> Connect(const String& cgi);
  static std::optional<Bytes> Connect(const String& cgi, const std::optional<Bytes>& send);
  static std::optional<Array<Bytes>> Connect(const String& cgi, bool split);
  String GetCommonServer();
  static String DecodeUrl(const String& url);
  static String Encode(const String& src);
  static String Decode(const Array<int>& src);

  // ---- Counters, server time and version ----

  void AccessCounter(int type, const String& name, int up = 1, bool save = true);
  AccessCounts GetAccessCounters(int type) const;
  // Sending swaps a list out; a failed send puts it back, with what was counted meanwhile.
  AccessCounts TakeAccessCounters(int type);
  void RestoreAccessCounters(int type, AccessCounts old);
  String CgiTime();
  void ConnectTime();
  String CgiVersion();
  void ConnectVersion();

  // ---- The start-up sequence, the login and the app list ----

  void Start();
  void Restart();
  void Reset();
  void AddStartProcess(const String& name, int taskCount = 1);
  void AddStartProcess(const String& name, int taskCount, int weight);
  void SetSystemStartProgress(int progress);
  void SetOnStartProgress(int progress);
  int GetStartProgress() const;
  Array<String> CgiLogin(const String& userid, const String& c, const String& pkg, const String& r,
                         std::optional<Bytes> body);
  int GetArgumentsNum() const;
  String GetArgument(int index) const;
  int GetArgumentInt(int index) const;
  void LoadAppList();
  static std::vector<GameAppli> LoadAppList(const std::optional<Bytes>& data, int& date);
  std::optional<Bytes> ConnectAppList(int localFileDate);
  std::vector<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);
  int GetAppListDate() const;

  // ---- The queue of requests that may wait ----

  static void ConnectAsync(const String& cgi, const std::optional<Bytes>& send);
  static void ConnectAsync(const String& cgi, const std::optional<Bytes>& send, int count, int day);
  void ExecuteConnectTask();
  static void ExecuteAsyncConnects();
  int GetAsyncConnectNum() const;
  // Registered for the calling thread until it is disposed or destroyed.
  std::unique_ptr<ConnectObject> ReadyConnection();

  // ---- Game-data records and their endpoints ----

  static int GetColumnType(const String& table, const String& column);
  static std::optional<Bytes> ToDBValue(const String& table, const String& name,
                                        const std::optional<Bytes>& value);
  static std::optional<Bytes> FromDBValue(const String& table, const String& name,
                                          const std::optional<Bytes>& value);

  GameDataRecord ConnectGameData(const GameDataRecord& record);
  GameDataRecord ConnectGameData(const String& table, const GameDataRecord& record);
  std::vector<GameDataRecord> ConnectGameData(const std::vector<GameDataRecord>& records);
  std::vector<GameDataRecord> ConnectGameData(const String& table,
                                              const std::vector<GameDataRecord>& records);
  std::vector<int> ConnectGameDataNumbers(const String& table);
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& get, const String& where,
                                                    const String& order, const String& count,
                                                    int logic);
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& table, const String& get,
                                                    const String& where, const String& order,
                                                    const String& count, int logic);
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& get, const String& where,
                                                    const String& order, const String& column,
                                                    int64_t value, int64_t low, int64_t high,
                                                    const String& count, int logic);
  std::vector<GameDataRecord> ConnectGameDataSearch(const String& table, const String& get,
                                                    const String& where, const String& order,
                                                    const String& column, int64_t value,
                                                    int64_t low, int64_t high, const String& count,
                                                    int logic);
  RankingLists ConnectGameDataRanking(const String& friendId, const String& get,
                                      const String& where, const String& column, const String& top,
                                      bool self, const String& order);
  RankingLists ConnectGameDataRanking(const String& table, const String& friendId,
                                      const String& get, const String& where, const String& column,
                                      const String& top, bool self, const String& order);
  std::optional<Bytes> ConnectRegistScore(const String& m, const String& s, const String& r,
                                          const String& all);
  std::optional<Bytes> ConnectGetScore(const String& m);
  std::optional<Bytes> ConnectRanking(const String& m, const String& r, const String& p);
  std::vector<String> ConnectGift(const String& pw);

  // ---- Request batching ----

  void StartConnectBatching(const std::vector<String>& extraPatterns = {});
  std::optional<Array<Bytes>> CgiBatch(const Bytes& body);
  std::optional<Array<Bytes>> RegistConnectBatching(const String& url,
                                                    const std::optional<Bytes>& send, bool check,
                                                    bool split);
  std::optional<Bytes> RegistConnectBatching(const String& url, const std::optional<Bytes>& send,
                                             bool check);
  void EndConnectBatching();
  static bool IsConnectBatching();

  // ---- Migration, push notifications, language packs and the lineup ----

  std::optional<String> ConnectMigrationStart(const Bytes& data);
  std::optional<Bytes> ConnectMigrationRead(const String& pw);
  int ConnectMigrationComplete(const String& pw);
  int ConnectMigrationCancel(const String& pw);
  int ConnectMigrationState(const String& pw);
  int64_t ConnectMigrationCheck(const String& pw, int backUserid);
  void ConnectNotificationRegist(const String& gcmid);
  void ConnectNotificationSend(const String& friendId, const String& text, const String& key);
  bool ConnectLangPackCheck(const String& file, int ver, int hash);
  void ConnectLangPackSet(const String& file, int ver, int hash, const String& data);
  void ConnectLangPackWeb(const String& file, const String& copyFile);
  std::vector<String> ConnectLangPackLib();
  std::optional<Array<Bytes>> ConnectLineupList(const String& time);
  Array<Bytes> ConnectLineupImage(const String& files);
  // Data behind the mark "ZIP" expanded; anything else as it is.
  static std::optional<Bytes> Expand(const std::optional<Bytes>& data);

  // ---- The framework's support upload and download ----

  static void SpOut(const Bytes& data, const String& name, const String& infomation,
                    const std::exception* error);
  static void SpOut(Progress* progress, const Bytes& data, const String& name,
                    const String& infomation, const std::exception* error);
  // The support server's script, "?pid=" and the product id: every further parameter begins with
  // "&". Empty while no support server is set.
  static String URL_SP();
  static Bytes SpIn(const String& code);
  static Bytes SpIn(Progress* progress, const String& code);
  static std::vector<SpTask> MakeSendDataTask(const Bytes& data, const String& infomation,
                                              const std::exception* error);
  static std::optional<Bytes> SConnect(const String& host, const String& cgi,
                                       const std::optional<Bytes>& send);

  // ---- Backup to the save server ----

  bool IsAutoBackup() const;
  void SetAutoBackup(bool enable);
  void SetBackupMethod(BackupDelegate method);
  void SetBackupMethod(BackupDelegate method, int64_t autoBackupInterval);
  void BackupUploadReserve();
  void UpdateBackupReserve();
  bool BackupUpload();
  int64_t GetLastBackupTime() const;
  String ConnectSaveServer();
  void ConnectSaveSet(const Bytes& data);
  static std::optional<Bytes> Compress(const std::optional<Bytes>& data, bool verify);

 protected:
  // Sets what a login tells.
  void SetAccount(const String& userId, const String& friendId);

 private:
  void RefreshOfferWallBalance();
  // Registers the device's push id with the server when pushes are on and it is new.
  void RegisterPushId();
  class Dummy;
  struct BackupThread;

  void ClearForInit(int ver, const String& devHost, const String& pubHost, int networkLevel,
                    bool rootBan);
  void AddStartProcesses();
  void ChooseServers();
  bool AskForServers();
  void CountStart();
  void ReadSystemBlock(InputStream& stream);
  void WriteSystemBlock(OutputStream& stream);
  void RunStartProcess(const String& name);
  bool CheckConnectivity();
  void WarnOfARentedHost();
  void ReadLoginReply(const Array<String>& lines);
  void SetLaunchArguments(const String& line);
  void LoadAppListSource(const std::optional<Bytes>& data);
  void StoreAppList(Bytes data);
  void PutTaskBack(ConnectTask task);
  bool SendTask(ConnectTask& task);
  HttpObject* FindConnection();
  void Unregister(ConnectObject& object);
  void RunBackupThread();
  // Wakes the backup thread from its pause and waits for its end.
  void StopBackupThread();

  static std::atomic<bool> offlineMode_;
  static std::atomic<bool> isUpdateAppList_;
  static std::atomic<bool> isUpdateLineup_;

  std::atomic<int> reserveSave_ = 0;
  std::atomic<bool> reserveSaveEnable_ = true;
  std::atomic<int> appliVersion_ = 0;
  std::atomic<int> latestVersion_ = 0;
  std::atomic<int> pkgId_ = -1;
  std::atomic<int> networkLevel_ = NETLEVEL_LOW;
  bool rootBan_ = false;
  std::atomic<bool> login_ = false;
  std::atomic<int> startCount_ = 0;
  std::atomic<int> flag_ = 0;
  std::atomic<bool> init_ = false;
  std::atomic<bool> start_ = false;
  std::atomic<int> accountType_ = ACCOUNT_UNKNOWN;
  std::atomic<bool> isPlaying_ = false;

  // Guards the texts, the counters, the arguments, the log levels and the app list, which
  // requests change on workers while the UI thread saves.
  mutable std::mutex fieldsLock_;
  String host_;
  String pubHost_;
  String userId_ = "";
  String friendId_ = "";
  AccessCounts accessCounter_;
  AccessCounts userCounter_;
  Array<String> arguments_;
  Array<int> argumentsInt_;
  String gcmId_;
  std::map<String, int> cgiLogLevel_;
  std::vector<GameAppli> appList_;
  int appListDate_ = 0;
  String COMMON_SERVER;
  String publicHost_;
  String developHost_;

  // The queue has a short lock of its own, so that the system save can read it while a run of
  // the executor, which holds its lock across requests, waits for the UI thread.
  mutable std::mutex connectTaskListLock_;
  std::vector<ConnectTask> connectTaskList_;
  std::mutex ExecuteConnectTask_Lock;

  mutable std::mutex startLock_;
  int prgStart_[2] = {0, 0};
  int processNow_ = 0;
  std::vector<StartProcess> processList_;
  bool processProgressOn_ = false;

  std::mutex connectsLock_;
  std::vector<ConnectObject*> connects_;

  mutable std::mutex backupLock_;
  BackupDelegate backupMethod_;
  std::atomic<int64_t> autoBackupInterval_ = 0;
  std::shared_ptr<BackupThread> thBackupThread_;
  std::atomic<int> failedBackupCount_ = 0;
};

}  // namespace fw
