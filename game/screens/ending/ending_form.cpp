/*
 * Shows two animated pictures on black until the OK soft key sets the ending flag and switches to
 * the select form. Init works out the middle of the view and a height above the bottom window,
 * Update advances the counters and answers the key, and Draw chooses its picture frames by the
 * same loopCounter_.
 */
#include "game/screens/ending/ending_form.h"

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/core/app_drawing.h"
#include "game/core/res.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kBannerY = 30;
constexpr int kBannerScale = 65;
constexpr int kOrbRise = 60;
constexpr int kOrbScale = 50;
constexpr int kOrbLift = 25;  // above the bottom window
constexpr int kFramesPerPicture = 4;

}  // namespace

EndingForm::EndingForm() : MyFormBase(AppData::FORMID_ENDING) {}

bool EndingForm::Init() {
  MyFormBase::Init();
  canvas_->SetBackground(Graphics::WHITE);
  // This has to be set before the positions below, which are measured from the view's size.
  touchPanel_ = &GameView::GetInstance();
  selCane_ = 0;
  loopCounter_ = 0;
  frame_ = 0;
  witchX_ = static_cast<float>(touchPanel_->GetGameWidth()) / 2;
  // Draw puts the orb another 60 units above this point, so it stands 25 + 60 = 85 above the top
  // of the bottom window.
  witchY_ = static_cast<float>(touchPanel_->GetGameHeight() - AppData::UNDER_WINDOW_H - kOrbLift);
  apdat_->FlagOn(AppData::FLAG_SHOW_SOFTKEY);
  ChangeState(STATE_MAIN);
  return true;
}

void EndingForm::ChangeState(int state) {
  // Init enters the state through here, so the OK label is in place before Update first tests for
  // it.
  if (state == STATE_MAIN) SetSoftLabel(SoftLabel::NONE, SoftLabel::OK);
  state_ = state;
}

bool EndingForm::Update() {
  errFunc_ = 1;
  errLine_ = 0;
  // The reset comes before the update, so that the image animations start from their beginning on
  // the first pass after Init.
  if (loopCounter_ == 0) apdat_->ResetImageAnimation();
  apdat_->UpdateImageAnimations();
  MyFormBase::Update();
  ++frame_;
  CountFrame(loopCounter_);

  if (AppData::IsPushSoftLabel(SoftLabel::OK)) {
    apdat_->FlagOn(AppData::FLAG_ENDING);
    formMan_->ChangeCurrentForm(apdat_->frmSelect_);
  }
  return true;
}

void EndingForm::Draw(Graphics& g) {
  g.BeginGLRender(true);
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, touchPanel_->GetGameWidth(), touchPanel_->GetGameHeight());
  DrawSprite(g, RESCOM_SEB::CONGRATULATIONS, kBannerY, kBannerScale);
  DrawSprite(g, RESCOM_SEB::ORB, witchY_ - kOrbRise, kOrbScale);
  g.EndGLRender(false);
}

void EndingForm::DrawSprite(Graphics& g, RESCOM_SEB::Id sebId, float y, int scale) const {
  const Seb& seb = Deref(Res::GetSeb(sebId));
  // Each picture lasts four counts. With three pictures, counts 0 to 3 show picture 0, 4 to 7
  // picture 1, and count 12 starts over. The Seb needs at least one frame, or the remainder would
  // divide by zero.
  const int frame = loopCounter_ / kFramesPerPicture % seb.GetMaxFrame();
  AppData::DrawSebScale(g, witchX_, y, seb, frame, scale);
}

bool EndingForm::Finish() {
  MyFormBase::Finish();
  return true;
}

bool EndingForm::OnTouchEvent(TouchEvent& /*e*/) { return true; }

int EndingForm::GetTouchValue(int type, int index) {
  return MyFormBase::GetTouchValue(Key::TypeOf(type), index);
}

void EndingForm::SetTouchValue(int type, int value) {
  MyFormBase::SetTouchValue(Key::TypeOf(type), value);
}

String EndingForm::ToString() const {
  return String("EndingForm:") + state_ + "," + errFunc_ + "," + errLine_;
}

}  // namespace game
