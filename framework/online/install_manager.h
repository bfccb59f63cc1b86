// The install bonus: a reward exchanged with the maker's companion apps through the plug-in. The
// manager describes the game to the plug-in's bonus activity, records what it grants (the latest
// receipt, one record per source game, and the plug-in's per-game states) in the online client's
// system block, and sends that record back with the next flow. A game subclass names the bonus,
// sets its limits, decides what a granted bonus does, and makes the screens the flow opens.
//
// The system block is the byte form of a property tree with one int slot (0, never changed) and
// two byte slots:
//   0  the record: received today (1), last receipt (8), state (4), the install-record count (2)
//      and per record its game id (4) and receipt time (8)
//   1  the game states: a count (4), then per state its game id (4) and flags (4)
// All big-endian.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/base/types.h"
#include "framework/codec/property.h"
#include "framework/form/form_base.h"
#include "framework/online/ib_helper.h"

namespace fw {

class InstallManager {
 public:
  static constexpr int REQUEST_CODE = 11000;
  // The online client's flags that say its blocks are present.
  static constexpr int FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 0x1;
  static constexpr int FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 0x200000;
  static constexpr uint8_t YES = 0;
  static constexpr uint8_t NO = 1;
  static constexpr int STATE_NONE = -1;
  static constexpr int STATE_RECEIVE = 0;
  static constexpr int STATE_PROVISION = 1;
  // The styles of the plug-in's bonus screen.
  enum Layout : int { LAYOUT_0, LAYOUT_1, LAYOUT_2, LAYOUT_3, LAYOUT_4, LAYOUT_5, LAYOUT_6 };
  // The screens that the flow opens: the companion club's wait, and the missing activity's.
  enum class Screen { BootWait, NoInstall };

  enum : int { INSTALLSAVEI_FALG, INSTALLSAVEI_NUM };
  enum : int { INSTALLSAVEB_INSTALL_BONUS, INSTALLSAVEB_GAME_APPLI_STATE_LIST, INSTALLSAVEB_NUM };

  using RateTable = std::vector<std::vector<int>>;

  // One per source game.
  struct InstallDataInfo {
    int gid_ = 0;
    int64_t gottenTime_ = 0;
    bool operator==(const InstallDataInfo&) const = default;
  };

  InstallManager();
  virtual ~InstallManager();
  InstallManager(const InstallManager&) = delete;
  InstallManager& operator=(const InstallManager&) = delete;

  // Null until a game subclass has made one.
  static InstallManager* GetInstance();
  static void SetInstance(std::unique_ptr<InstallManager> instance);

  virtual std::optional<RateTable> GetBonusItemRateTable() const;
  // Resets the fields to their first values.
  virtual void Init();
  // Lowers the bonus to BONUS_MAX and records it.
  virtual bool ExecuteApplyBonus(const std::shared_ptr<BonusItem>& bonus);
  // Records the bonus of the present flow; any other item is ignored.
  virtual void Provisioning(const std::shared_ptr<BonusItem>& bonus);

  void Load(const Bytes& data);
  // Sets the client's FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA.
  Bytes Write();
  // Empty; sets the client's FLAG_INSTALL_BONUS_GAME_SAVE_DATA.
  Bytes WriteGame();
  void NewGame() {}
  void LoadGame() {}

  // Runs one flow on the calling worker, which blocks while the plug-in's activity is in front.
  // The fields change only on the UI thread, in tasks that the worker hands over.
  // True when a bonus was applied, false when the plug-in gave no result; throws IOException for
  // any other outcome. The system save is written whatever happens.
  bool LaunchBonusFlow();

  const InstallDataInfo* SearchInstallDataInfo(int gid) const;
  Bytes WriteSendData() const;
  IbHelper& GetIbHelper();

  int64_t GetLastReceivedTimeMillis() const { return lastReceivedTimeMillis_; }
  int GetState() const { return state_; }
  uint8_t GetHasReceivedToday() const { return hasReceivedToday_; }
  const std::vector<InstallDataInfo>& GetInstallList() const { return installList_; }
  const std::vector<GameAppliState>& GetGameAppliStateList() const { return gameAppliStateList_; }
  const std::shared_ptr<IbResult>& GetIbResult() const { return ibResult_; }

  void LogDebug(const String& text) const;
  void LogError(const String& text) const;

  static inline int LAYOUT_ID = LAYOUT_0;
  static inline String BONUS_NAME = "ﾎﾞｰﾅｽ";
  static inline int BONUS_MAX = 100;

 protected:
  // The flow's screens: pushed by the flow, and the wait closed again.
  virtual FormPtr MakeScreen(Screen screen) = 0;
  virtual void CloseBootWait() = 0;

 private:
  // What the plug-in answered, as the worker hands it to the UI thread.
  struct FlowAnswer {
    std::shared_ptr<IbResult> result;
    std::shared_ptr<BonusItem> bonus;
  };

  static Property DefaultSave();
  void CloseCompanionClub();
  String StartFlow();
  bool TakeAnswer(const FlowAnswer& answer);
  Bytes WriteRecord() const;
  void ReadRecord(const Bytes& record);
  void SaveAndEnableReserves();
  bool ApplyResult();
  void RecordInstall(int gid, int64_t gottenTime);

  Property installSave_ = DefaultSave();
  uint8_t hasReceivedToday_ = NO;
  int64_t lastReceivedTimeMillis_ = 0;
  std::unique_ptr<IbHelper> helper_;
  std::shared_ptr<IbResult> ibResult_;
  std::shared_ptr<BonusItem> ibBonus_;
  int state_ = STATE_NONE;
  std::vector<InstallDataInfo> installList_;
  std::vector<GameAppliState> gameAppliStateList_;
};

}  // namespace fw
