/*
 * Hosts the title scene: it loads the resource sets, creates the scene object, steps and draws it,
 * and lets go of it in Finish. LoadingInit prepares the resources but creates no scene, so Update
 * and Draw need Init to have run. The soft labels follow state_. ContinueGame and NewGame both go
 * through EnterGame to reach the select form, and it restores the labels afterwards.
 */
#include "game/screens/boot/title_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/boot/boot_resources.h"
#include "game/screens/boot/sub_form_op_title_sub.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_dialog.h"
#include "game/screens/setup/language_form.h"

namespace game {
namespace {

constexpr int kSmallScreenPixels = 480;

}  // namespace

TitleForm::TitleForm() : MyFormBase(AppData::FORMID_TITLE) {}

bool TitleForm::LoadingInit() {
  MyFormBase::Init();
  LoadResource();
  ChangeState(STATE_LOADING);
  return true;
}

// Loads only what is absent, so Init after LoadingInit reuses the sets already there.
void TitleForm::LoadResource() {
  if (!apdat_->resTitle_) apdat_->resTitle_ = BootResources::LoadSet(RSRES::TITLE);
  if (!apdat_->resLoad_) apdat_->resLoad_ = BootResources::LoadSet(RSRES::LOAD);
}

bool TitleForm::Init() {
  MyFormBase::Init();
  canvas_->SetBackground(Graphics::WHITE);
  LoadResource();
  subFormOpTitle_ = std::make_shared<SubFormOpTitleSub>();
  subFormOpTitle_->Init();

  showLanguageButton_ = true;
  ChangeState(STATE_MENU);
  selMenu_ = MENU_START;
  selectSaveType_ = 1;
  newGameName_ = LT("すこやかﾃﾞﾊﾟｰﾄ");
  // Goes by the shorter side: 480 by 800 turns the filter on, 720 by 1280 turns it off.
  canvas_->SetLinearFilterEnable(std::min(app_->GetWidth(), app_->GetHeight()) <=
                                 kSmallScreenPixels);
  apdat_->FlagOn(AppData::FLAG_SHOW_SOFTKEY);
  pad_->SetShowDebugButton(false);
  TellOfAMendedSystemSave();
  return true;
}

void TitleForm::TellOfAMendedSystemSave() {
  const String notice = apdat_->TakeSystemRecordNotice();
  if (notice.IsEmpty()) return;
  formMan_->Push(Screens::OkDialog(LT(notice)));
}

// SubFormOpTitleSub::Step watches for these two labels, so leaving STATE_MENU also takes away its
// site and quit keys.
void TitleForm::ChangeState(int state) {
  if (state == STATE_MENU) {
    SetSoftLabel(SoftLabel::SITE, SoftLabel::SYURYOU);
  } else {
    SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  }
  state_ = state;
}

bool TitleForm::Update() {
  MyFormBase::Update();
  Deref(subFormOpTitle_).Step();
  return true;
}

void TitleForm::Draw(Graphics& g) {
  g.BeginGLRender(true);
  MyFormBase::Draw(g);
  Deref(subFormOpTitle_).Draw(g);
  if (showLanguageButton_) {
    const auto bootAgain = [this] { formMan_->ChangeCurrentForm(ScreenRuntime::Boot()); };
    LanguageForm::DrawButton(g, bootAgain, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
  }
  g.EndGLRender(false);
}

// The next Init makes the title screen again, so until then it gives back the target that its
// scene is composed in.
bool TitleForm::Finish() {
  MyFormBase::Finish();
  BootResources::Release(apdat_->resTitle_);
  BootResources::Release(apdat_->resLoad_);
  subFormOpTitle_.reset();
  return true;
}

bool TitleForm::OnTouchEvent(TouchEvent& e) { return LanguageForm::OnButtonTouchEvent(e); }

int TitleForm::GetTouchValue(int type, int index) {
  if (Key::TypeOf(type) == GameView::VALUE_SELMENU) return selMenu_;
  return MyFormBase::GetTouchValue(type, index);
}

void TitleForm::SetTouchValue(int type, int value) {
  if (Key::TypeOf(type) == GameView::VALUE_SELECT) {
    selectSaveType_ = value;
  } else if (Key::TypeOf(type) == GameView::VALUE_SELMENU) {
    selMenu_ = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

// False, with no game left loaded, when `prepare` fails.
bool TitleForm::EnterGame(const std::function<void()>& prepare) {
  // Clears the labels and refreshes them at once, so that the title's keys are gone while
  // `prepare` runs.
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  canvas_->UpdateSoftLabel();
  // Preparing and changing form share one guard: a throw in `prepare` skips the change of form,
  // and a failure in either gives false.
  const bool entered = Guarded("TitleForm::EnterGame", [&] {
    prepare();
    formMan_->ChangeCurrentForm(apdat_->frmSelect_);
  });
  // A load that stopped halfway may already have set save_, so it is dropped and no later code
  // finds a partial game.
  if (!entered) apdat_->save_ = nullptr;
  // Puts back the labels of the unchanged state, on success as well as on failure.
  ChangeState(state_);
  return entered;
}

bool TitleForm::ContinueGame(int slot) {
  Log::Info(String(" SAVE SLOT : ") + slot);
  // Without a save EnterGame is not tried, and the same value later picks the message: no save
  // data, or a failed load.
  const bool hasSave = apdat_->SaveDataExists();
  if (hasSave && EnterGame([&] { apdat_->LoadGame(slot); })) return true;

  const String message = LT(hasSave ? "ロードに失敗しました" : "セーブデータがありません");
  formMan_->Push(SubFormDialog::MakeDialog(message, SubFormDialog::BUTTON_ID::OK));
  return false;
}

void TitleForm::NewGame(int slot) {
  const bool entered = EnterGame([&] {
    // Uses the name that Init set. The flag goes up after the new game is made, so a throw from
    // that call leaves the flag as it was.
    apdat_->NewGame(slot, newGameName_);
    apdat_->FlagOn(AppData::FLAG_SAVE_EXIST);
  });
  if (!entered) Push(LT("ゲーム開始に失敗しました"));
}

}  // namespace game
