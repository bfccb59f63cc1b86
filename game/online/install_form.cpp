/*
 * Steps three kinds of screen through their work, one step per update, and follows the worker that
 * one of them starts. Update asks FollowWorker first and runs the kind's sequence only when no
 * worker is running or has just ended; the soft labels are set either way. The worker reports
 * through threadState_, which Update turns into a pop and DrawOwn reads to decide what to paint.
 * Whatever goes with a state, such as error_ or threadType_, is written before that state is
 * stored.
 */
#include "game/online/install_form.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/form/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/online/connect_form.h"
#include "game/online/my_install.h"
#include "game/online/pelmo_club.h"
#include "game/online/pelmo_service.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kPauseMillis = 50;
constexpr int kAreaSide = 240;
constexpr int kStoreDrop = 13;  // below the store screen's status bar
constexpr int kDirectionKeys =
    Canvas::KEY_UP | Canvas::KEY_DOWN | Canvas::KEY_LEFT | Canvas::KEY_RIGHT;

// The soft labels of each type while no worker runs.
struct TypeLabels {
  SoftLabel::SOFT left;
  SoftLabel::SOFT right;
};
// Indexed by type_, so the rows must keep the order of the TYPE_ constants.
constexpr TypeLabels kConfigData[] = {
    {SoftLabel::NONE, SoftLabel::MODORU},
    {SoftLabel::NONE, SoftLabel::NONE},
    {SoftLabel::NONE, SoftLabel::NONE},
};

// Blocks the calling thread for about 50 ms; an interrupt ends the wait early and goes no further.
void Pause() {
  try {
    JThread::Yield();
    JThread::Sleep(kPauseMillis);
  } catch (const ThreadInterruptedException&) {
    // Only the pause is cut short.
  }
}

int CountBits(int mask) {
  int count = 0;
  // Each pass clears the lowest set bit, so the loop runs once per bit: 1010 becomes 1000, then 0,
  // which counts 2.
  for (int rest = mask; rest != 0; rest &= rest - 1) ++count;
  return count;
}

}  // namespace

InstallForm::InstallForm(int type) : MyFormBase(FORMID_INSTALL_BONUS), type_(type) {}

bool InstallForm::Init() {
  MyFormBase::Init();
  // close_ is static and outlives the form. Without this reset, a true left from an earlier
  // boot-wait screen would close the new one on its first update.
  if (type_ == TYPE_BOOT_WAIT) {
    close_ = false;
  } else {
    processStep_ = 0;
  }
  return true;
}

bool InstallForm::Update() {
  MyFormBase::Update();
  bool result = true;
  if (!FollowWorker()) {
    ClearCrossedKeys();
    AdvanceFingers();
    result = RunSequence();
  }
  SetTypeSoftLabels();
  return result;
}

// True when the update ends here: the worker runs, or has just ended and the screen closed.
bool InstallForm::FollowWorker() {
  // Starts out true and keeps DrawOwn from painting anything before the first update.
  untilActiveHide_ = false;
  const int state = threadState_.load(std::memory_order_acquire);
  if (state == THSTATE_RUN) {
    ++threadFrame_;
    return true;
  }
  if (state != THSTATE_FAILURE && state != THSTATE_SUCCESS) return false;
  // A failure closes the screen just as a success does; its text reaches the log alone, and only
  // with PRINT on.
  if (state == THSTATE_FAILURE && Config::PRINT) Log::Info(error_);
  threadState_.store(THSTATE_NONE, std::memory_order_release);
  if (threadType_ == THTYPE_INSTALL_BONUS) Pop();
  return true;
}

// Two or more direction keys held together, such as up and left, empty the key buffer, so a
// diagonal press does not act as a direction.
void InstallForm::ClearCrossedKeys() {
  constexpr int kCrossed = 2;
  if (CountBits(canvas_->GetKeyState() & kDirectionKeys) >= kCrossed) canvas_->ClearKeyBuffer();
}

void InstallForm::AdvanceFingers() {
  ResourceManager& com = apdat_->resCom();
  for (const int finger : {RESCOM_SEB::FINGER_L, RESCOM_SEB::FINGER_R}) {
    if (const SebPtr& seb = com.seb[finger]) seb->Frame();
  }
}

bool InstallForm::RunSequence() {
  switch (type_) {
    case TYPE_INSTALL_BONUS:
      return RunInstallBonus();
    case TYPE_NO_INSTALL:
      return RunNoInstall();
    default:
      return RunBootWait();
  }
}

// The save and the start of the worker fall in separate updates. The waiting step does nothing,
// because FollowWorker closes the screen once the worker has ended.
bool InstallForm::RunInstallBonus() {
  enum Step { kSave, kStartWorker, kWaiting };
  if (processStep_ == kSave) {
    PelmoService::GetInstance().SaveAll();
    processStep_ = kStartWorker;
  } else if (processStep_ == kStartWorker) {
    ThreadStart(THTYPE_INSTALL_BONUS);
    processStep_ = kWaiting;
  }
  return true;
}

bool InstallForm::RunNoInstall() {
  enum Step { kSave, kOpenGuide, kClose };
  if (processStep_ == kSave) {
    // The step moves on before the call, so an exception from the call would not make it run a
    // second time.
    processStep_ = kOpenGuide;
    PelmoService::GetInstance().SaveAll();
  } else if (processStep_ == kOpenGuide) {
    processStep_ = kClose;
    // If the browser does not open, a message goes on top of this form, which still pops itself at
    // its next update.
    if (!canvas_->OpenBrowser(PelmoClub::SITE_URL())) {
      formMan_->Push(SubFormMessageWindowSub::MakeDialog(
          LT("通信に失敗しました"), SubFormMessageWindowSub::BUTTON_ID::YES_NO));
    }
  } else {
    return Pop();
  }
  return true;
}

bool InstallForm::RunBootWait() {
  frame_ = NextFrame(frame_);
  // Polls the flag that the bonus flow raises; until then each update sleeps briefly, so the wait
  // does not spin.
  if (close_) return Pop();
  Pause();
  return true;
}

void InstallForm::SetTypeSoftLabels() {
  if (threadState_.load(std::memory_order_acquire) != THSTATE_NONE) {
    SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
    return;
  }
  const TypeLabels& labels = kConfigData[type_];
  SetSoftLabel(labels.left, labels.right);
}

// ---- The worker ----

void InstallForm::ThreadStart(int threadType) {
  threadType_ = threadType;
  error_ = nullptr;
  threadFrame_ = 0;
  // Has to precede Start, or a worker that finished at once would have its final state overwritten
  // by RUN.
  threadState_.store(THSTATE_RUN, std::memory_order_release);
  const auto self = std::static_pointer_cast<InstallForm>(shared_from_this());
  // The lambda's share keeps the form alive until Run returns, even if the form has been popped by
  // then.
  th_ = JThread([self] { self->Run(); });
  th_.Start();
}

void InstallForm::Run() {
  int finalState = THSTATE_SUCCESS;
  try {
    MyInstall& install = MyInstall::GetInstance();
    // A false result is thrown as an exception, so that it ends in the same handler as a real one.
    if (threadType_ == THTYPE_INSTALL_BONUS && !install.LaunchBonusFlow()) {
      throw IOException("The install bonus gave no result.");
    }
  } catch (const std::exception& error) {
    error_ = String(error.what());
    finalState = THSTATE_FAILURE;
  }
  // Stored last: once the UI thread sees a final state, it may read error_.
  threadState_.store(finalState, std::memory_order_release);
}

// ---- Drawing ----

void InstallForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const GameView& view = GameView::GetInstance();
  int x = x_;
  int y = y_;
  const FormPtr bottom = formMan_->GetDownForm();
  if (bottom && bottom == apdat_->frmSelect_) y += kStoreDrop;
  const int width = view.GetGameWidth();
  const int height = view.GetGameHeight();
  // Centres the 240-pixel square in a larger view: 320 by 240 moves it right by 40 and down by 0.
  if (width > kAreaSide || height > kAreaSide) {
    x += (width - kAreaSide) / 2;
    y += (height - kAreaSide) / 2;
  }
  g.SetOrigin(x, y);
  // Puts the origin back on every way out, for the forms drawn after this one.
  const ScopeExit back([&g] { g.SetOrigin(0, 0); });
  try {
    DrawOwn(g);
  } catch (const std::exception& error) {
    Swallow("InstallForm::Draw", error);
  }
}

void InstallForm::DrawOwn(Graphics& g) {
  if (untilActiveHide_) return;
  if (!formMan_->IsTopForm(this) && !ShownUnderTheTop()) return;
  if (!Active()) return;
  if (threadState_.load(std::memory_order_acquire) != THSTATE_NONE) {
    // While the worker runs, nothing of this form is painted. Its first counted frame redraws the
    // whole stack, and frames 0 and 1 also pause briefly.
    if (threadFrame_ == 1) formMan_->DrawAllForms();
    if (threadFrame_ <= 1) Pause();
    return;
  }
  if (type_ == TYPE_BOOT_WAIT) ConnectForm::DrawConnect(g);
}

// Under menus only: every form above this one is a menu sub-screen.
bool InstallForm::ShownUnderTheTop() const {
  const int self = formMan_->GetFormIndex(this);
  // A negative index means that the form is not on the stack.
  if (self < 0) return false;
  for (int i = self + 1; i < formMan_->GetFormsNum(); ++i) {
    const auto sub = std::dynamic_pointer_cast<SubForm>(formMan_->GetForm(i));
    if (!sub || sub->GetId() != AppData::FORMID_SUB || !sub->IsMenu()) return false;
  }
  return true;
}

}  // namespace game
