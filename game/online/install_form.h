// The screen through which the install bonus runs. Its install-bonus kind saves, runs the bonus
// flow on a worker and closes when that ends; the no-install kind, opened by the flow when the
// plug-in has no bonus activity, saves and opens the companion club's guide page; the boot-wait
// kind shows the connecting panel while the flow closes the club's screen.
#pragma once

#include <atomic>

#include "framework/base/jthread.h"
#include "game/screens/runtime/my_form_base.h"

namespace game {

class InstallForm : public MyFormBase, public JRunnable {
 public:
  static constexpr int FORMID_INSTALL_BONUS = 905;
  enum : int { TYPE_INSTALL_BONUS, TYPE_NO_INSTALL, TYPE_BOOT_WAIT };
  enum : int { THTYPE_INSTALL_BONUS };
  enum : int { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

  explicit InstallForm(int type = TYPE_INSTALL_BONUS);

  String ToString() const override { return "InstallForm:" + String::ValueOf(type_); }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool CheckMainWindow() override { return false; }

  void ThreadStart(int threadType);
  void Run() override;

  int GetType() const { return type_; }
  int GetThreadState() const { return threadState_.load(std::memory_order_acquire); }

  // Set by the bonus flow to close the boot-wait screen.
  static inline std::atomic<bool> close_ = false;

 private:
  bool FollowWorker();
  void ClearCrossedKeys();
  void AdvanceFingers();
  bool RunSequence();
  bool RunInstallBonus();
  bool RunNoInstall();
  bool RunBootWait();
  void DrawOwn(Graphics& g);
  bool ShownUnderTheTop() const;
  void SetTypeSoftLabels();

  int type_ = TYPE_INSTALL_BONUS;
  bool untilActiveHide_ = true;
  int x_ = 0;
  int y_ = 0;
  int frame_ = 0;
  int processStep_ = 0;
  int threadType_ = THTYPE_INSTALL_BONUS;
  std::atomic<int> threadState_ = THSTATE_NONE;
  int threadFrame_ = 0;
  String error_;  // written by the worker before its final state
  JThread th_;
};

}  // namespace game
