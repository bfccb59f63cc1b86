#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "framework/base/jthread.h"
#include "game/screens/boot/support_package.h"
#include "game/screens/runtime/my_form_base.h"

namespace fw {
class RecordStore;
}

namespace game {

// The support tool: the player sends a save slot, every record or the error of a crash to the
// support server, or takes back a save that the support staff keep under an inquiry code. The
// transfers run on a worker (the form itself), which the screen starts and then polls.
class SpForm : public MyFormBase, public JRunnable {
 public:
  enum : int { STATE_MAIN, STATE_SEND, STATE_RECV, STATE_SEND_LIGHT };
  // The command codes of the menu beside the slots' own (0 and 1 manual, 10 and 11 automatic).
  enum : int { CMD_ALL = -1, CMD_WHOLE = -2, CMD_SHOW_ERROR = -3, CMD_DOWNLOAD = -4 };
  // An item's entries: the code, the label, the size (-1 for none), then a slot's summary.
  enum : int { ITEM_CODE, ITEM_LABEL, ITEM_SIZE, ITEM_NAME, ITEM_DATE, ITEM_MONEY };
  static constexpr int kNoSuchData = -200;

  SpForm();
  // The error text is the one that ErrorText composes; null opens the tool without one.
  explicit SpForm(const String& errorText);

  // Removes every form and opens the tool for an error; the application ends with it.
  static bool Show(const String& errorText, bool bootFailed);
  static bool Show(const std::exception& error, bool bootFailed);
  // Where the calling thread's last request went wrong, and the error from its type name on.
  static String ErrorText(const std::exception& error);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override;
  // The worker.
  void Run() override;

  int GetState() const { return state_; }
  // The menu as the player sees it, for tests and the drive tool.
  const std::vector<Array<String>>& Commands() const { return commands_; }
  bool IsWorking() const { return working_.load(std::memory_order_acquire); }

 private:
  void ChangeState(int state);
  void SetSoftLabel();
  void AddCommand(int code, const String& label);
  void AddSlotCommand(int code, const String& label);
  void BuildMenu();

  // The update, by state.
  void AnswerDialog();
  void UpdateMenu();
  void ChooseItem();
  void StartDownload();
  void StartDownloadOf(const String& code);
  void FinishUpload();
  void FinishDownload();
  void ShowDialog(const String& text);
  void StartWorker();
  void ClearErrorLog();
  bool HasSystemSave() const;
  bool HasCommonPictures() const;

  // Applying a download.
  enum class Restored { kNothing, kApplied, kAppliedToEnd, kFailed };
  Restored Restore();
  Restored RestoreSlot(const Bytes& record);
  Restored RestoreAllRecords(const std::vector<Bytes>& records);
  void WriteGameRecords(const RecordStore& store, const std::vector<Bytes>& records);
  void KeepTheDevicesSystemSave(const RecordStore& store);

  // The screen.
  void DrawScreen(Graphics& g);
  WindowMetrics DrawToolWindow(Graphics& g);
  void DrawProgress(Graphics& g, const WindowMetrics& window) const;
  void DrawMenu(Graphics& g, const WindowMetrics& window);
  int Percentage() const;

  // The worker's transfers.
  void RunUpload();
  void RunDownload();
  void MakeSendDataTask();
  void PlanDownload(const String& base);
  void SetPending(int count);
  void SendPiece(const String& base, const SupportPiece& piece);
  Bytes Fetch(const String& url);

  // What an upload reads of the game, taken on the UI thread before the worker starts.
  struct Sender {
    String device;
    String errorLog;
    String userId;
    String country;
    String packageName;
  };
  Sender TakeSender() const;

  int frame_ = 0;
  String text_;
  String date_ = "";
  bool succeed_ = false;
  int errorCode_ = 0;
  String errorText_;
  std::atomic<int> state_ = STATE_MAIN;
  std::vector<Array<String>> commands_;
  int select_ = 0;
  int send_ = 0;
  String recvDataId_ = "";
  JThread th_;
  // The worker's results become the screen's once it clears working_.
  std::atomic<bool> working_ = false;
  // Pending pieces: whole for an upload, or download chunks. Only the worker touches them while
  // it runs; the screen reads the two counts below for its progress.
  std::vector<SupportPiece> uploadTask_;
  std::vector<SupportChunk> downloadTask_;
  bool planned_ = false;  // task_ of the transfer has been made
  std::atomic<int> pending_ = 0;
  std::atomic<int> taskMax_ = 0;
  Bytes recv_;
  Sender sender_;
  bool bootFailed_ = false;
  bool crashReport_ = false;
};

}  // namespace game
