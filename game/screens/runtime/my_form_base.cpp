/*
 * Gives the forms their shared start, end and input handling. Init fetches the services and clears
 * the result, and Pop stores a result before closing. Touch values go either to the canvas as key
 * clicks or to the screen settings, depending on their type. Touch regions are gathered in a list
 * first and handed to the view by AttachTouchList.
 */
#include "game/screens/runtime/my_form_base.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/screen_settings.h"
#include "game/screens/runtime/touch_effect_manager.h"

namespace game {

void MyFormBase::CacheServices() {
  app_ = &IApplication::GetCurrentApp();
  apdat_ = &App();
  canvas_ = &Canvas::GetInstance();
  formMan_ = &FormManager::GetInstance();
  view_ = &GameView::GetInstance();
  pad_ = &GamePad::GetInstance();
}

bool MyFormBase::Init() {
  // Must come first, as the steps below use the pointers that it sets.
  CacheServices();
  // A form that is opened again must not report the result of its last run.
  result_ = kNoResult;
  canvas_->DecideKeyState();
  TouchEffectManager::GetInstance().RemoveSurface(*view_);

  // A transition that changed the screen goes on above the new one.
  if (id_ != AppData::FORMID_SUB) {
    // Sub-forms skip this and leave a stored transition where it is.
    if (const FormPtr transition = formMan_->PopTmpTransStack()) formMan_->Push(transition);
  }
  return true;
}

bool MyFormBase::Update() {
  CountFrame(update_);
  ScreenSettings::FollowDeviceOrientation();
  return true;
}

void MyFormBase::Draw(Graphics& /*g*/) { CountFrame(draw_); }

bool MyFormBase::Finish() {
  // Asks for the view directly, so this does not depend on view_ having been set by Init.
  TouchEffectManager::GetInstance().RemoveSurface(GameView::GetInstance());
  return true;
}

bool MyFormBase::Pop(int result) {
  result_ = result;
  return FormBase::Pop();
}

bool MyFormBase::Push(const String& text) {
  // Sharing ownership through dialog_ keeps the dialog alive after it closes, so that its result
  // can still be read.
  dialog_ = SubForm::MakeDialog(text, SubForm::BUTTONSTR_HAI_IIE, 0);
  Push(dialog_);
  return true;
}

bool MyFormBase::Active() const { return AppData::IsTopForm(this); }

void MyFormBase::SetSoftLabel(SoftLabel::SOFT left, SoftLabel::SOFT right, SoftLabel::SOFT soft3,
                              SoftLabel::SOFT soft4) {
  // MAX stands for no label and gives an empty caption. Only the two middle labels are checked for
  // it.
  const auto middleCaption = [](SoftLabel::SOFT label) {
    return label == SoftLabel::MAX ? String() : SoftLabel::Caption(label);
  };
  FormBase::SetSoftLabel(SoftLabel::Caption(left), SoftLabel::Caption(right), middleCaption(soft3),
                         middleCaption(soft4));
}

int MyFormBase::GetTouchValue(int type, int /*index*/) {
  const int code = Key::TypeOf(type);
  // Keys have no stored value and read as 0.
  return code == GameView::VALUE_KEY ? 0 : ScreenSettings::Get(code);
}

void MyFormBase::SetTouchValue(int type, int value) {
  const int code = Key::TypeOf(type);
  if (code == GameView::VALUE_KEY) {
    Canvas::GetInstance().KeyClick(Canvas::KeyMask(value));
  } else if (code == GameView::VALUE_KEY_SCROLL_LIST) {
    // The added bit tells a list row from a key mask, so the row number goes in as it is.
    Canvas::GetInstance().KeyClick(value | Key::kListRowBit);
  } else {
    ScreenSettings::Set(code, value);
  }
}

void MyFormBase::AddTouchListEx(int id, int x, int y, int w, int h, int val, TouchOption* opt) {
  touchList_.push_back({id, {x, y, w, h}, val, opt});
}

void MyFormBase::AddTouchListExScale(int id, int x, int y, int w, int h, int val, TouchOption* opt,
                                     int scale) {
  // Takes percent and drops the fraction of each length by itself: at 50, an x and a width of 15
  // both become 7, so the right edge lands on 14 and not 15.
  const auto scaled = [scale](int length) { return length * scale / 100; };
  AddTouchListEx(id, scaled(x), scaled(y), scaled(w), scaled(h), val, opt);
}

// Leaves the list as it is, so the same regions can be registered again on later frames until
// ResetTouchList empties it.
void MyFormBase::AttachTouchList(Graphics& g) const {
  for (const auto& [id, box, val, opt] : touchList_) {
    // Such an entry is registered by its id alone, and its box, value and option are ignored.
    if (id == Key::STATE::DLGCMD) {
      GameView::AddTouch(id);
    } else {
      GameView::AddTouch(g, id, box.x, box.y, box.width, box.height, val, opt);
    }
  }
}

}  // namespace game
