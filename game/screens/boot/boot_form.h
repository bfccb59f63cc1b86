#pragma once

#include <array>
#include <atomic>
#include <exception>
#include <memory>

#include "framework/base/jrandom.h"
#include "framework/base/jthread.h"
#include "game/screens/runtime/my_form_base.h"

namespace game {

class SubFormOpLoadSub;

// The first form. It opens the system save, has a worker load the resources and the tables behind
// the loading screen, and hands over to the title. After a change of language it runs again.
class BootForm : public MyFormBase, public JRunnable {
 public:
  enum class STATE { BOOT, REGIST, LOAD, ERROR, FINISH };

  BootForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  String ToString() const override;
  // The loader.
  void Run() override;

  STATE GetState() const { return state_; }
  int loadCnt() const { return loadCnt_; }
  // A bare progress bar. It needs a gauge and its track in the loading set.
  void LoadBox(Graphics& g, const String& caption);

 private:
  static void InitApp();
  void InitInputAndDisplay();
  void StartLoader();
  void UpdateLoadingScreen();
  void StepInRealTime();
  void ReportError();
  void OfferSupportTool(const String& message);
  void LogError(bool withDetails) const;

  // On the loader's thread.
  bool RunStage(void (BootForm::*stage)());
  void CheckSystemSave();
  void Register();
  void LoadStage();

  // The installation's sign-up and its boot counts, on the loader's thread.
  void StateRegist();
  void RequestUserId();
  void ReportFirstBoot();
  void ReportBoot();
  // The stored user id, else one asked of the service; nothing for an empty reply.
  String CgiGetNetUserId();
  // The same, but a failure gives nothing.
  String GetNetUserId();
  void SetNetUserId(const String& id);
  String StoredUserId() const;
  bool AlreadyGetNetUserId();
  Bytes CgiAccessCounter(const String& type);
  static String MakeQuery(const String& query, const String& param);
  std::array<String, 2> MakePHPSecureKeyData(const String& keyCode);
  static void LogOut(const String& str);

 public:
  // The proof for a mask: its URL-encoded Base64, and the Base64 of the scrambled letters.
  static std::array<String, 2> MakePHPSecureKeyData(const String& keyCode, uint32_t maskBits);

 private:
  void Load(int loadMaxPlus);
  void Pause();

  std::atomic<STATE> state_ = STATE::BOOT;
  std::atomic<int> loadMax_ = 0;
  std::atomic<int> loadCnt_ = 0;
  std::atomic<bool> loaded_ = false;
  std::atomic<int> bowWait_ = 0;  // what is left of the closing pause
  std::atomic<int> errLine_ = 0;  // the loader's last checkpoint, shown as the error code
  String error_;                  // these are set before the state becomes ERROR
  String errorDetails_;
  String supportText_;  // what the support tool shows of the error
  String failedWrite_;  // what the player is told of a write that failed; empty for other errors
  Bytes regist_;        // the registration's reply
  JThread th_;
  JRandom maskRandom_;

  int loop_ = 0;          // boot steps
  int64_t realtime_ = 0;  // of the last one, in nanoseconds
  std::shared_ptr<SubFormOpLoadSub> subFormOpLoad_;
  std::shared_ptr<ResourceManager> resLoad_;  // its own copy of the loading set
};

}  // namespace game
