// What the kinds of sub-screen that have no subclass do in an update.

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/promotion/interstitial_ad.h"
#include "game/core/app_data.h"
#include "game/core/lib.h"
#include "game/online/tapjoy_form.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/sub_form.h"
#include "game/screens/runtime/sub_form_dialog.h"

namespace game {
namespace {

constexpr int kAnswerYes = 0;
constexpr int kAnswerNo = 1;
constexpr int kNoChoice = -1;

// The two-step choice keeps its step in prodctionStep_, and its progress in value4_.
enum : int { kFirstChoice, kSecondChoice };
enum : int { kFresh, kAwaitingConfirmation, kConfirmed };

bool WasTapped() { return Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_USER1); }

// A press that is found also plays the button sound, so ask once per update.
bool WasBackPressed() {
  if (!AppData::IsPushSoftLabel(SoftLabel::MODORU)) return false;
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  return true;
}

void SaveGameByHand() { App().SaveGame(/*automatic=*/false, /*immediate=*/true); }

// The player may not come back from another application.
void SaveBeforeLeaving() {
  SaveGameByHand();
  App().SaveSystem();
}

SubFormPtr MakeNotice(const char* text) {
  return SubFormDialog::MakeDialog(FormTexts::LT(text), SubFormDialog::BUTTON_ID::OK);
}

}  // namespace

void SubForm::UpdateKind() {
  switch (type_) {
    case TYPE::WAIT:
      // Counted down before the test: a wait_ of 3 closes in the third update, and one of 1 or
      // less in the first.
      if (--wait_ <= 0) Pop();
      break;
    case TYPE::INTERSTITIAL_AD:
      if (!th_ || !th_.IsAlive()) Pop();
      break;
    case TYPE::BUILDING_COMP:
      return UpdateBuildingComplete();
    case TYPE::OBSTACLE:
      return UpdateClosableWindow(WasBackPressed);
    case TYPE::POPUP_CONTENTS:
      return UpdateClosableWindow(WasTapped);
    case TYPE::TAPJOY:
      return UpdateOfferWall();
    case TYPE::TWITTED:
      return UpdateShareWindow();
    case TYPE::REVIEWED:
      return UpdateReviewed();
    default:
      break;
  }
}

void SubForm::UpdateBuildingComplete() {
  constexpr int kFirstClosableFrame = 31;
  CountFrame(frame_);
  if (CheckWindowProduction()) {
    // Up to and including kProductionFrames no tap is read. The first update after that ends the
    // production and goes on to the tap test below, which also wants frame 31.
    if (frame_ <= kProductionFrames) return;
    prodctionStep_ = PRODUCTION_NONE;
    prodctionFrame_ = 0;
  }
  if (frame_ >= kFirstClosableFrame && WasTapped()) Pop();
}

// While the window's own animation runs, frame_ stands still and `wantsToClose` is not asked.
void SubForm::UpdateClosableWindow(bool (*wantsToClose)()) {
  if (UpdateWindowProduction()) return;
  CountFrame(frame_);
  if (wantsToClose()) PopWindowProduction();
}

void SubForm::UpdateOfferWall() {
  // Marked before the work starts, so an error in it cannot lead to a second opening.
  const bool opened = std::exchange(value4_, 1) != 0;
  if (!opened) {
    Guarded("SubForm::UpdateOfferWall", [] {
      SaveBeforeLeaving();
      TapjoyForm::ShowOfferwall();
    });
  }
  Pop();
}

void SubForm::ThreadStart(int type) {
  threadType_ = type;
  th_ = JThread([self = std::static_pointer_cast<SubForm>(shared_from_this())]() mutable {
    // The temporary pointer holds the form until Run returns; `mutable` lets the lambda empty its
    // own copy.
    std::exchange(self, nullptr)->Run();  // or the form and its thread would keep each other alive
  });
  th_.Start();
}

void SubForm::Run() {
  if (threadType_ != THTYPE_INTERSTITIAL_AD) return;
  InterstitialAd ad;
  try {
    ad.SetAdUnitId("");
    ad.Load();
    ad.Show();
  } catch (const std::exception& error) {
    Log::Info("SubForm interstitial", error);
    app_->RunOnUiThread(
        [this] { Push(MakeNotice("通信に失敗しました。電波状況のいい所でやり直して下さい。")); });
  }
  ad.Dispose();
}

void SubForm::InitShareWindow() {
  const bool openerAsks = value1_ == 1;
  if (!openerAsks) dialog_ = MakeNotice("あなたの町を\n友達に自慢しよう!");
  if (dialog_) Push(dialog_);
}

void SubForm::UpdateShareWindow() {
  if (!dialog_) return;
  // Taken out as it is read, so the answer is acted on once and later updates stop at the null
  // check.
  if (std::exchange(dialog_, nullptr)->result_ == kAnswerYes) {
    SetCaptureMode();
  } else {
    Pop();
  }
}

void SubForm::SetCaptureMode() {
  AppData::RemoveAllSubForms();
  SaveGameByHand();
  if (apdat_->frmSelect_) {
    apdat_->frmSelect_->CaptureMode(value1_);
  } else {
    Pop();
  }
}

void SubForm::UpdateReviewed() {
  if (!dialog_) return;
  const int answer = std::exchange(dialog_, nullptr)->result_;
  // Yes (0) and no (1) both set REVIEWED, no sets REVIEWED_COIN_GET as well, and another result
  // sets neither. The flag is set before SaveBeforeLeaving, so that the system save can take it
  // in.
  if (answer == kAnswerYes || answer == kAnswerNo) apdat_->SetSysInt(SYSSAVEI::REVIEWED, 1);
  if (answer == kAnswerNo) apdat_->SetSysInt(SYSSAVEI::REVIEWED_COIN_GET, 1);
  if (answer == kAnswerYes) {
    Guarded("SubForm::UpdateReviewed", [this] {
      SaveBeforeLeaving();
      const String package = app_->GetPackageName();
      Lib::OpenGooglePlayBrowser(package, package, "review");
    });
  }
  Pop();
}

// Leaves value4_ and prodctionStep_ alone: the callers below set the step back themselves, and a
// kConfirmed stays, so the wait for a confirmation is not repeated.
void SubForm::InitFormation() {
  value1_ = kNoChoice;
  value2_ = kNoChoice;
}

void SubForm::UpdateFormation() {
  if (value4_ != kAwaitingConfirmation) {
    CountFrame(frame_);
    CountFrame(frame2_);
  }
  const bool confirmed = canvas_->CheckKeyPulse(Canvas::KEY_SELECT) && ChooseInFormation();
  if (confirmed || WasTapped()) AdvanceFormation();

  if (!AppData::IsPushSoftLabel(SoftLabel::MODORU)) return;
  // With an entry chosen, back drops both choices and returns to the first step; with none, it
  // closes the form.
  if (value1_ == kNoChoice) {
    Pop();
  } else {
    InitFormation();
    prodctionStep_ = kFirstChoice;
  }
}

// True when the entry was the chosen one already, which confirms it.
bool SubForm::ChooseInFormation() {
  if (value4_ == kAwaitingConfirmation) {
    // This press just ends the waiting: select_ is not taken as a choice.
    value4_ = kConfirmed;
    return false;
  }
  int& choice = prodctionStep_ == kSecondChoice ? value2_ : value1_;
  const int previous = std::exchange(choice, select_);
  // Pressing entry 2 first changes the choice from -1 to 2 and gives false; pressing 2 again gives
  // true, while 3 would move the choice. The sign test keeps an empty select_ from confirming an
  // empty choice.
  return previous >= 0 && previous == select_;
}

void SubForm::AdvanceFormation() {
  // Cleared so that the entry just confirmed does not carry over into the next step.
  select_ = kNoChoice;
  if (prodctionStep_ == kSecondChoice) {
    InitFormation();
    prodctionStep_ = kFirstChoice;
    return;
  }
  if (value4_ == kFresh) value4_ = kAwaitingConfirmation;
  prodctionStep_ = kSecondChoice;
  frame2_ = 0;
}

}  // namespace game
