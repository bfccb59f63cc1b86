// The screen that moves a save between devices. Opened for the player, it explains the steps,
// offers a row to send and one to receive, asks for the data code (or offers the data linked to
// the player's web account), runs each request on a worker while a loading text shows, installs
// a received save and starts the game again from its boot form. Opened with a thread mode, it runs
// that one request with no menu and closes itself: the migration state polls and cancels so.
#pragma once

#include <any>
#include <atomic>
#include <exception>
#include <memory>

#include "framework/base/jthread.h"
#include "game/screens/runtime/my_form_base.h"

namespace game {

class MyMigration;

class MigrationForm : public MyFormBase, public JRunnable {
 public:
  static constexpr int FORMID_MIGRATION = 915;
  static constexpr int STATE_MIGRATION = 0;
  enum : int {
    THMODE_START = 1,
    THMODE_MIG_START,
    THMODE_MIG_READ,
    THMODE_MIG_CANCEL,
    THMODE_MIG_STATE,
    THMODE_MIG_ACCOUNTT,
  };
  enum : int { THSTATE_NONE = -1, THSTATE_RUN, THSTATE_SUCCEED, THSTATE_FAILURE };
  static constexpr int DLGID_MIG_START = 901;
  static constexpr int KEY_VALUE_MIGRATION_SELECT = 8192000;
  enum : int { ROW_SEND, ROW_RECEIVE };

  MigrationForm();
  ~MigrationForm() override;

  static std::shared_ptr<MigrationForm> CreateMigration();
  // Runs `thMode` with `arg` from Init on, and closes once its result has been handled.
  static std::shared_ptr<MigrationForm> CreateMigrationThread(int thMode, std::any arg);
  static bool GetMigrationReboot() { return migrationReboot_.load(); }
  static bool OnTouchEvent(const TouchEvent& /*e*/) { return true; }

  String ToString() const override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Resume() override;
  bool Finish() override;
  // The back key closes the menu; while a request runs it waits for the result.
  bool ProcessBackKey() override;
  void Run() override;

  void ChangeState(int state);
  void SetSoftLabel();
  bool IsMigrationStart() const;
  void ThreadStart(int thMode, std::any arg);
  void ThreadInterrupt();

  int Selected() const { return migrationSelect_; }
  int ThreadState() const { return thState_.load(std::memory_order_acquire); }
  // The account-linked data that the account check found.
  const String& LinkedCode() const { return kaUserCode_; }
  int64_t LinkedTimeStamp() const { return kaTimeStamp_; }

  // Drawing shared with the migration state's panel.
  static void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
  static void FillBox(Graphics& g, int x, int y, int w, int h, const std::vector<int>& colors);
  struct AnchorPos {
    int x = 0;
    int y = 0;
  };
  static AnchorPos GetAnchorPos(int objectW, int objectH, int offsetX, int offsetY, int drawAreaW,
                                int drawAreaH, int anchor);
  static AnchorPos GetAnchorPos(int objectW, int objectH);
  // "2026/01/05 09:03:07" of a time in seconds, in the device's zone.
  static String LastUpdateText(int64_t seconds);

 private:
  void SetSoftLabel(SoftLabel::SOFT left, SoftLabel::SOFT right, SoftLabel::SOFT soft3,
                    SoftLabel::SOFT soft4) override;

  bool IsPreOrdered() const;
  static bool IsSelectValue(int type);

  // The update.
  void UpdateMenu();
  bool HandleResult();
  bool HandleSuccess();
  void HandleFailure();
  void FinishHandling(int handled);
  void StartReceive();
  void AskForCode();
  void ReceiveWithCode(const String& code);
  bool InstallReceivedSave();
  void StoreState(int state);

  // The worker's sequences.
  std::any RunSequence();
  static String SendSystemSave();
  static Array<Bytes> ReceiveSave(const String& code);
  std::any CheckAccount();

  // The drawing.
  void DrawContent(Graphics& g);
  void DrawLoading(Graphics& g);
  void DrawMenu(Graphics& g);
  void DrawRow(Graphics& g, int row, int y);

  int frame_ = 0;
  String date_ = "";
  static inline MyMigration* mig_ = nullptr;
  int state_ = STATE_MIGRATION;
  int migrationSelect_ = ROW_SEND;
  static inline std::atomic<bool> migrationReboot_ = false;

  JThread thread_;
  std::atomic<bool> threadRunning_ = false;
  int thMode_ = THMODE_START;
  // Written by the worker before thState_ leaves THSTATE_RUN, read by the screen after.
  std::atomic<int> thState_ = THSTATE_NONE;
  std::any thArguments_;
  std::any thResult_;
  std::exception_ptr thException_;
  String thError_;
  // The worker's own last request went wrong so, when the code is not 0.
  int thHttpErrorCode_ = 0;
  String thHttpErrorText_ = "";
  int thExeOrderMode_ = -1;
  std::any thExeOrderArg_;

  String kaUserId_;
  String kaUserCode_;
  int64_t kaTimeStamp_ = 0;
};

}  // namespace game
