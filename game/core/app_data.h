#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "framework/app/save_recorder.h"
#include "framework/media/media_fwd.h"
#include "game/core/app_drawing.h"
#include "game/core/app_utilities.h"
#include "game/core/data/base_data.h"
#include "game/core/my_secure_property.h"
#include "game/core/resource_manager_extension.h"
#include "game/store/delay_event.h"

namespace fw {
class FormBase;
class Property;
}  // namespace fw

namespace ecs {
class World;
}

namespace game {

class BootForm;
class CustomerData;
class EndingForm;
class SelectForm;
class TitleForm;

// The game's global state: the two saves, the currencies, the resource sets, sound and the four top
// forms. Its constants, drawing helpers and utilities come from its bases.
class AppData : public SaveRecorder, public AppDrawing, public AppUtilities {
 public:
  // The first call sets up storage, the surfaces and the top forms, which may call this again.
  static AppData& GetInstance();
  // Null before the first GetInstance.
  static AppData* instance();
  // Replaces the instance by one that has no storage, surfaces or forms: enough to run the rules.
  static AppData& CreateBare();
  static void DestroyInstance();
  ~AppData() override;

  // The entity framework's world, made by Init.
  inline static ecs::World* world = nullptr;

  // --- Resources ---

  // Null for a set that is not loaded, and always for SOUND, TITLE, XLS and LOAD.
  ResourceManager* GetResourceManager(int id) const;
  // An unknown name gives the character set.
  ResourceManager* GetResourceManager(const String& name) const;
  // -1 for an unknown name.
  static int GetResourceId(const String& name);
  // Everything is packaged with the game, so there is nothing to fetch.
  void ResourceReDownload(bool /*all*/ = false) {}
  void ResetImageAnimation();
  void UpdateImageAnimations();
  static void Gc();

  // These throw while the set is not loaded.
  ResourceManager& resChara() const { return Deref(resChara_); }
  ResourceManager& resCom() const { return Deref(resCom_); }
  ResourceManager& resGame() const { return Deref(resGame_); }
  ResourceManager& resEvent() const { return Deref(resEvent_); }
  ResourceManager& resSelect() const { return Deref(resSelect_); }
  ResourceManager& resSound() const { return Deref(resSound_); }
  ResourceManager& resTitle() const { return Deref(resTitle_); }
  ResourceManager& resEffect() const { return Deref(resEffect_); }
  ResourceManager& resGauge() const { return Deref(resGauge_); }
  ResourceManager& resTenant() const { return Deref(resTenant_); }
  ResourceManager& resThumbnail() const { return Deref(resThumbnail_); }
  ResourceManager& resFormEditor() const { return Deref(resFormEditor_); }
  ResourceManager& resClerk() const { return Deref(resClerk_); }
  ResourceManager& resLoad() const { return Deref(resLoad_); }

  // --- Forms, keys and the screen ---

  SelectForm& frmSelect() const { return Deref(frmSelect_); }
  static bool IsTopForm(const FormBase* form);
  // Directly above the running form, so forms pushed in one step come up in that order.
  static bool Push(const std::shared_ptr<FormBase>& form);
  static bool RemoveAllSubForms();
  static bool RemoveAllMenuForms();
  // True when the soft key with that label, or `key`, was pressed in this frame.
  static bool IsPushSoftLabel(int softlabel, int key = 0);
  // The device's back key, for a bottom form that has no soft labels.
  static bool CheckBackKey();
  // True for a view of 4:3 or squarer.
  static bool IsLowAspect();
  static bool IsPortrait();
  static bool IsAmazon();
  bool EnableLandSpace();
  // True once after each change of the view's width.
  bool IsChangedScreenSize();
  // Without a game, performance always comes first.
  bool IsPriorityDrawing() const;
  bool IsPriorityPerformance() const;
  int GetPriority() const;

  // --- Sound ---

  // Stops any other music; -1 stops all of it. Music that is playing is not restarted.
  void PlayBgm(int bgm);
  void StopBGM();
  void PlaySe(int se);
  void StopSe(int se);
  // Silences the music for the sake of an effect, until SetBgmVolume. It plays nothing.
  void PriPlaySe_downBgmVolume(int se);
  void SetBgmVolume();
  // Plays an effect with the music silent until shortly after its end; -1 stops it.
  void PlayJingle(int jingle);
  void SetJingle(const SoundPtr& sound);
  const SoundPtr& GetJingle() const { return jingle_; }
  // Once a frame.
  void UpdateJingle();
  // Plays the most urgent request of playSeTable_ and drops the others. Once an update.
  void PlaySeFinal();

  // --- The system save. Setters change memory only; SaveSystem writes the record. ---

  // Throws before the boot has made or loaded it.
  Property& SysSave() const { return Deref(sysSave_); }
  int GetSysInt(int slot) const;
  void SetSysInt(int slot, int value);
  int64_t GetSysLong(int slot) const;
  void SetSysLong(int slot, int64_t value);
  String GetSysString(int slot) const;
  void SetSysString(int slot, const String& value);
  const Bytes& GetSysBin(int slot) const;
  void SetSysBin(int slot, Bytes value);

  void InitSystemSaveData();
  // False when the installation is new. A system record that is missing, empty or damaged while
  // games are saved is taken from the copy of its last good state, or else made anew, and its slot
  // list is read from the saved games themselves, so that none of them is lost from view.
  bool LoadSystem();
  // What the player is to be told, once, of a system record that had to be mended; empty when it
  // was whole. A Japanese text of the tables.
  String TakeSystemRecordNotice() { return std::exchange(systemRecordNotice_, ""); }
  void OnSaveSystem() override;

  bool FlagCheck(int bit) const { return (GetSysInt(SYSSAVEI::FLAG) & bit) != 0; }
  void FlagOn(int bit) { SetSysInt(SYSSAVEI::FLAG, GetSysInt(SYSSAVEI::FLAG) | bit); }
  void FlagOff(int bit) { SetSysInt(SYSSAVEI::FLAG, GetSysInt(SYSSAVEI::FLAG) & ~bit); }
  bool SaveDataExists() const { return FlagCheck(FLAG_SAVE_EXIST); }
  bool IsReviewed() const { return GetSysInt(SYSSAVEI::REVIEWED) == 1; }
  bool HasReviewedCoinGotten() const { return GetSysInt(SYSSAVEI::REVIEWED_COIN_GET) == 1; }

  int64_t GetHighScore() const { return GetSysLong(SYSSAVEL_HIGHSCORE); }
  void SetHighScore(int64_t score) { SetSysLong(SYSSAVEL_HIGHSCORE, score); }
  int64_t GetNetHighScore() const { return GetSysLong(SYSSAVEL_NET_HIGHSCORE); }
  void SetNetHighScore(int64_t score) { SetSysLong(SYSSAVEL_NET_HIGHSCORE, score); }
  int64_t GetMoneyHighScore() const { return GetSysLong(SYSSAVEL_MONEY_HIGHSCORE); }
  void SetMoneyHighScore(int64_t score) { SetSysLong(SYSSAVEL_MONEY_HIGHSCORE, score); }
  int64_t GettMoneyNetHighScore() const { return GetSysLong(SYSSAVEL_MONEY_NET_HIGHSCORE); }
  void SettMoneyNetHighScore(int64_t score) { SetSysLong(SYSSAVEL_MONEY_NET_HIGHSCORE, score); }

  // Appends to the log that the support tool sends, and saves. A failure to save is dropped.
  void AddErrorLog(const String& log);
  int AddReadWeb(int add);
  int GetReadWeb() const { return GetSysInt(SYSSAVEI::READ_WEB_PAGE); }
  void AddReport(int type, int index, int add);

  // --- The game save ---

  // Throws while no game is loaded.
  MySecureProperty& Save() const { return Deref(save_); }
  bool IsGameLoaded() const { return save_ != nullptr; }
  // The story flags of this game.
  bool Check(int bit) const { return (Save().GetInt(SAVEI::FLAG) & bit) != 0; }
  void On(int bit) { Save().SetInt(SAVEI::FLAG, Save().GetInt(SAVEI::FLAG) | bit); }
  void Off(int bit) { Save().SetInt(SAVEI::FLAG, Save().GetInt(SAVEI::FLAG) & ~bit); }

  // slot is 0 or 1; a clerkId of -1 takes the usual first clerk.
  void NewGame(int slot, const String& name, int clerkId = -1);
  // Throws when the record is damaged, and leaves it untouched.
  void LoadGame(int slot, bool isAuto = false);
  // Sets the system save's summary of a slot from a game's record; an empty record empties the
  // slot. Throws, changing nothing, when the record does not load.
  void SetSlotSummaryFromRecord(int slot, bool isAuto, const Bytes& record);
  void OnSaveGame(bool isAuto) override;
  // The bytes of one SAVEB block.
  Bytes PackSave(int id);

  // A table whose records keep progress, and the block that holds it.
  struct DataList {
    int table = 0;  // a Data::Index
    int block = 0;
  };
  static Array<DataList> GetDataList();
  // No table is shared between the slots.
  static Array<DataList> GetShareDataList() { return {}; }
  static void DeserializeData(const Array<DataList>& lists, const MySecureProperty& save,
                              bool share);
  void NewData();
  void InitCheckScriptData();
  static void InitGameData();

  static void SerializeScripts(OutputStream& stream, const Vector<Array<int>>& scripts);
  static Vector<Array<int>> DeserializeScripts(InputStream& stream);
  // An event's action script; null for an id of 1000 or more, or one that names no event.
  static const ScriptLines* GetDelayScript(int id);
  // The event that owns this very script (a copy does not count), or -1.
  static int GetDelayId(const ScriptLines& script);

  // --- Accounts. Money may go below zero; hearts and D-points stay within 0 to 9999. ---

  int64_t GetMoney() const;
  int64_t AddMoney(int add);
  int64_t SubMoney(int sub);
  bool CheckMoney(int64_t price) const { return price <= 0 || GetMoney() >= price; }
  int GetHeart() const;
  void AddHeart(int value);
  void SubHeart(int value);
  bool CheckHeart(int price) const { return price <= 0 || GetHeart() >= price; }
  int GetDPoint() const;
  void AddDPoint(int value);
  void SubDPoint(int value);
  bool CheckDPoint(int price) const { return price <= 0 || GetDPoint() >= price; }

  int GetStamina() const;
  // Seconds until the next point.
  int GetStaminaTime() const;
  static constexpr int GetStaminaMax() { return MAX_STAMINA_NUM_LV2; }
  static constexpr int GetStaminaRecoveryTime() { return 900; }
  bool IsStaminaMax() const { return GetStamina() >= GetStaminaMax(); }
  // Refills it.
  int AddStamina();
  void UseStamina(int value);

  // --- The store ---

  // "1F" for the ground floor, "B1F" below it.
  static String GetFloorText(int addressY);
  static String GetTenantKindText(int KindId);
  // How many more of a model may be built; -1 when there is no limit.
  static int GetTotalBuildable(int tenantId);
  // For each advertisement, whether the store's level offers it.
  static Array<bool> getAdvertiseUnlockList();
  // Brings a customer in, whatever the arrival rules say.
  static void ForceAppear(int customerID);
  enum : int { LIST_IN_STORE, LIST_ALL, LIST_DISCOVERED, LIST_REGULARS };
  static Vector<CustomerData*> CreateCustomerList(int set_mode);
  // A rich, wide store that knows every model and customer.
  void InitDebugModeParam();

  // --- The game's own requests, in plain queries through the transport ---

  static String MakeQuery(const String& query, const String& param);
  static String CgiRegistURL(const String& cm, const String& r);
  static Bytes CgiRegist(const String& cm, const String& r);
  static String CgiRegistScoreURL(const String& m, const String& s, const String& r);
  static Bytes CgiRegistScore(const String& m, const String& s, const String& r);
  static String CgiGetScoreURL(const String& m);
  static Bytes CgiGetScore(const String& m);
  static String CgiRankingURL(const String& m, const String& r, const String& p);
  static Bytes CgiRanking(const String& m, const String& r, const String& p);
  static Array<Bytes> PhpDlFile(const String& dir, const String& file);
  // The calling thread's last transport error, or the advice to check the connection.
  static String GetHttpErrorText();

  // --- Time over the server's clock, in seconds ---

  static int64_t GetServerTime();
  static int64_t GetTime();
  // Reads the server's time into the system save; false when the clock fails.
  bool RefreshServerInfo();
  // A step of the application clock, at most one a second.
  void RealTimeProcess();
  // Monday 00:00 after the server's time, local time.
  static int64_t GetNextWeekMondaySec();
  // True once when the server's time passes the stored next Monday.
  bool CheckWeeklyScoreChange();
  // Breaks the server's time down into the count fields.
  int64_t GetCalendar();
  void SetRealTimeSuspend(bool suspend) { suspend_ = suspend; }

  int countYear = 0;
  int countMonth = 0;
  int countDay = 0;
  int countHour = 0;
  int countWeek = 0;
  int countMinute = 0;
  int countSecond = 0;

 private:
  int64_t realTime_ = 0;  // the device's milliseconds at the last step; 0 before the first
  bool suspend_ = false;

 public:
  std::shared_ptr<BootForm> frmBoot_;
  std::shared_ptr<TitleForm> frmTitle_;
  std::shared_ptr<SelectForm> frmSelect_;
  std::shared_ptr<EndingForm> frmEnding_;

  std::shared_ptr<ResourceManager> resChara_;
  std::shared_ptr<ResourceManager> resCom_;
  std::shared_ptr<ResourceManager> resGame_;
  std::shared_ptr<ResourceManager> resEvent_;
  std::shared_ptr<ResourceManager> resSelect_;
  std::shared_ptr<ResourceManager> resSound_;
  std::shared_ptr<ResourceManager> resTitle_;
  std::shared_ptr<ResourceManager> resXls_;
  std::shared_ptr<ResourceManager> resEffect_;
  std::shared_ptr<ResourceManager> resGauge_;
  std::shared_ptr<ResourceManager> resTenant_;
  std::shared_ptr<ResourceManager> resThumbnail_;
  std::shared_ptr<ResourceManager> resFormEditor_;
  std::shared_ptr<ResourceManager> resClerk_;
  std::shared_ptr<ResourceManager> resLoad_;
  // Whoever replaces a set erases its entry.
  std::map<const ResourceManager*, Array<ImageAnimation>> imageAnimationInfos_;
  // The balloon that the shared speech balloons are drawn with, made at the first; it holds
  // pictures of this game's resource sets.
  std::unique_ptr<Balloon> sharedBalloon_;

  std::shared_ptr<Property> sysSave_;       // null until the boot
  std::unique_ptr<MySecureProperty> save_;  // null while no game is loaded
  Vector<DelayEvent> delayEvents_;
  bool isAutoSave = false;  // of the latest save
  String platform_ = "";

  // The priority with which each effect is asked for in this update; 0 for none.
  FixedArray<int, RESSOUND_END> playSeTable_;
  FixedArray<FixedArray<FixedArray<int64_t, REPORT_END>, REPORTTYPE_END>, REPORTTERM_END>
      recordReports_;
  // The saved records that run a script on a timer, by TIMING_.
  FixedArray<Vector<BaseData*>, TIMING_END> checkScriptData_;

  // By record id, filled by the boot: each talk's pages joined by tabs, and the event messages.
  static inline Array<String> talks_;
  static inline Array<String> eventMsgs_;
  static inline int currentSaveSlot_ = 0;

  // The route search's counters: searches made, and the loops and milliseconds of the last one.
  static inline int NUM_MOVESEARCH = 0;
  static inline int ROOPCNT_MOVESEARCH = 0;
  static inline int64_t TIME_MOVESEARCH = 0;

 private:
  AppData();
  void Init();

  SoundPtr Sound(int id) const;
  void StopPlayingMusic();

  void BeginSlot(int slot);
  void ResetGameState();
  void ChooseDrawingPriority();
  void CarryOverDiscoveries();
  void RestoreBlocks();
  void PackAndStore(bool isAuto);
  struct SlotSummary;
  void StoreGame(const Bytes& record, const SlotSummary& summary);
  void WriteSlotSummary(const SlotSummary& summary);
  void TellOfAFailedAutoSave();
  void SetSlotSummary(const SlotSummary& summary);
  std::optional<SlotSummary> ReadSlotSummary(int slot, bool isAuto) const;
  static SlotSummary SummaryOf(int slot, bool isAuto, const Bytes& record);
  // True when any game is saved.
  bool RebuildSlotSummaries();
  enum class RecordFound { kWhole, kNothing, kDamaged };
  RecordFound LoadSystemFrom(const std::function<Bytes()>& read);

  FixedArray<int64_t, RESSOUND_END> playSeTime_;  // when each request was last played, in ms
  SoundPtr jingle_;
  int jingleWait_ = 0;  // frames of silence left once the jingle has ended
  int screenWidth = 0;
  int saveLine_ = 0;  // saves written in this run
  String systemRecordNotice_ = "";
  bool hasToldOfAFailedAutoSave_ = false;  // UI thread only
  std::recursive_mutex SaveSystemLockObj_;
};

// The short way to say AppData::GetInstance().
inline AppData& App() { return AppData::GetInstance(); }

}  // namespace game
