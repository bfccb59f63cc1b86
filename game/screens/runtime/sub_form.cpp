/*
 * Carries the shared life of the screens that open above another. A table gives each kind its soft
 * keys and window, and Init applies it after the kind's own setup. The Make methods just build a
 * screen and fill in its fields; opening work waits for Init. Update does the upkeep common to all
 * kinds before it turns to the kind itself, and Finish resumes a waiting script and releases what
 * the screen held. The opening and closing of a window is a small step machine, advanced by one
 * frame with each call.
 */
#include "game/screens/runtime/sub_form.h"

#include <map>

#include "framework/media/resource_manager.h"
#include "framework/online/lineup_manager.h"
#include "game/core/app_data.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/player_data.h"
#include "game/store/script_event.h"

namespace game {
namespace {

using TYPE = SubForm::TYPE;
using WINDOW = SubForm::WINDOW;

struct ConfigData {
  const char* name;
  SoftLabel::SOFT softLeft_;
  SoftLabel::SOFT softRight_;
  WINDOW windowId_;
};

// The table is built on the first call. `at` throws for a kind without a row, such as MAX, so a
// new kind needs its row before Init, SetSoftlabel or ToString is called on it.
const ConfigData& ConfigOf(TYPE type) {
  using enum SoftLabel::SOFT;
  static const std::map<TYPE, ConfigData> configData = {
      {TYPE::TALK, {"TALK", NONE, NONE, WINDOW::TALK}},
      {TYPE::DIALOG, {"DIALOG", NONE, MODORU, WINDOW::DIALOG}},
      {TYPE::DIALOG_HOME, {"DIALOG_HOME", NONE, NONE, WINDOW::BASE}},
      {TYPE::DIALOG_STAMINA, {"DIALOG_STAMINA", NONE, NONE, WINDOW::DIALOG}},
      {TYPE::CONFIG, {"CONFIG", NONE, MODORU, WINDOW::DIALOG}},
      {TYPE::WAIT, {"WAIT", NONE, MODORU, WINDOW::BASE}},
      {TYPE::MANUAL, {"MANUAL", NONE, MODORU, WINDOW::BASE}},
      {TYPE::NOTES, {"NOTES", NONE, NONE, WINDOW::BASE}},
      {TYPE::BUILDING_COMP, {"BUILDING_COMP", NONE, NONE, WINDOW::NONE}},
      {TYPE::OBSTACLE, {"OBSTACLE", NONE, NONE, WINDOW::NONE}},
      {TYPE::POPUP_CONTENTS, {"POPUP_CONTENTS", NONE, MODORU, WINDOW::NONE}},
      {TYPE::STORE_INVITE, {"STORE_INVITE", NONE, MODORU, WINDOW::NONE}},
      {TYPE::WEB_VIEW, {"WEB_VIEW", NONE, MODORU, WINDOW::NONE}},
      {TYPE::TAPJOY, {"TAPJOY", NONE, NONE, WINDOW::NONE}},
      {TYPE::INTERSTITIAL_AD, {"INTERSTITIAL_AD", NONE, NONE, WINDOW::NONE}},
      {TYPE::TWITTED, {"TWITTED", NONE, MODORU, WINDOW::NONE}},
      {TYPE::REVIEWED, {"REVIEWED", NONE, MODORU, WINDOW::NONE}},
      {TYPE::DIALOG_REVIEWED, {"DIALOG_REVIEWED", NONE, AFTER, WINDOW::DIALOG}},
      {TYPE::SYSTEM_MENU, {"SYSTEM_MENU", NONE, MODORU, WINDOW::BASE}},
      {TYPE::WINDOW_FORM_EDITOR, {"WINDOW_FORM_EDITOR", NONE, MODORU, WINDOW::BASE}},
      {TYPE::TEST, {"TEST", NONE, MODORU, WINDOW::BASE}},
      {TYPE::TEST2, {"TEST2", NONE, MODORU, WINDOW::BASE}},
      {TYPE::DEBUG_FORM, {"DEBUG_FORM", NONE, MODORU, WINDOW::BASE}},
      {TYPE::TITLE, {"TITLE", SITE, SYURYOU, WINDOW::BASE}},
  };
  return configData.at(type);
}

// `value` is the number that the share, review and offer screens are made with. Their parameter is
// named `type` too, but it is not the kind of the screen.
SubFormPtr MakeWithValue(TYPE type, int value) {
  auto form = std::make_shared<SubForm>(type);
  form->value1_ = value;
  return form;
}

}  // namespace

SubForm::SubForm(TYPE type, int x, int y)
    : MyFormBase(AppData::FORMID_SUB), type_(type), x_(x), y_(y) {
  CacheServices();
}

SubFormPtr SubForm::MakeDialog(const String& text) {
  return SubFormMessageWindowSub::MakeDialog(text);
}

SubFormPtr SubForm::MakeDialog(const String& text, const String& /*button*/,
                               int /*defaultButton*/) {
  return SubFormMessageWindowSub::MakeConfirmDialog(text);
}

SubFormPtr SubForm::MakeWait(int wait) {
  auto form = std::make_shared<SubForm>(TYPE::WAIT);
  form->wait_ = wait;
  return form;
}

SubFormPtr SubForm::MakeNotes(const String& caption, const String& text) {
  auto form = std::make_shared<SubForm>(TYPE::NOTES);
  // Index 0 is the caption and index 1 the body.
  form->textAry_ = {caption, text};
  return form;
}

SubFormPtr SubForm::MakeWebView(const String& url) {
  auto form = std::make_shared<SubForm>(TYPE::WEB_VIEW);
  form->text_ = url;
  return form;
}

SubFormPtr SubForm::MakeShareWindow(int type) { return MakeWithValue(TYPE::TWITTED, type); }

SubFormPtr SubForm::MakeReviewed(int type) { return MakeWithValue(TYPE::REVIEWED, type); }

SubFormPtr SubForm::MakeTapJoy(int type) { return MakeWithValue(TYPE::TAPJOY, type); }

SubFormPtr SubForm::MakeInterstitialAd() {
  return std::make_shared<SubForm>(TYPE::INTERSTITIAL_AD);
}

// This screen must already be owned by a shared_ptr, or shared_from_this throws. The submenu holds
// its parent weakly, so it does not keep the parent alive.
SubFormPtr SubForm::MakeSubMenu(TYPE type, int x, int y, int menuIndex) {
  auto submenu = std::make_shared<SubForm>(type, x, y);
  submenu->submenuParent_ = std::static_pointer_cast<SubForm>(shared_from_this());
  submenu->submenuIndex_ = menuIndex;
  return submenu;
}

bool SubForm::Init() {
  MyFormBase::Init();
  jingle_ = -1;
  frame_ = 0;
  apdat_->FlagOn(AppData::FLAG_SHOW_SOFTKEY);
  if (type_ == TYPE::TWITTED) InitShareWindow();
  if (type_ == TYPE::INTERSTITIAL_AD) ThreadStart(THTYPE_INTERSTITIAL_AD);
  // This just marks the window as opening; UpdateWindowProduction counts the frames.
  if (type_ == TYPE::POPUP_CONTENTS) InitWindowProduction();
  // Replaces whatever winType_ held, so a subclass that wants a different window has to set it
  // after this call.
  winType_ = ConfigOf(type_).windowId_;
  SetSoftlabel();
  return true;
}

void SubForm::SetSoftlabel() {
  const ConfigData& config = ConfigOf(type_);
  MyFormBase::SetSoftLabel(config.softLeft_, config.softRight_);
}

// A window over the store ends the hints that what the player does in it asks for (a level, a
// claimed letter), so that they are gone when it closes.
bool SubForm::Update() {
  PlayerData::GetInstance().UpdateBGM();
  ScriptEvent::EndTheHintsDone();
  MyFormBase::Update();
  UpdateKind();
  return true;
}

// The script resumes while the lineup layout is still held, and the layout goes before the pointer
// to it is cleared. The lineup and blur managers may be absent, hence the tests; the main blur is
// ended whatever the kind.
bool SubForm::Finish() {
  MyFormBase::Finish();
  if (delayEvent_) ResumeDelayedScript();
  if (resLineupLayout_) {
    resLineupLayout_->Dispose();
    if (LineupManager* lineup = LineupManager::GetInstance()) lineup->UnloadImage();
    resLineupLayout_ = nullptr;
  }
  if (BlurControl* blur = BlurControl::GetInstance()) blur->FinishMainBlur();
  return true;
}

// delayEvent_ must hold a value, which Finish tests. The speaking character is stored before the
// script runs, so that the script finds it in the save, and execution is given the remembered line
// and arguments.
void SubForm::ResumeDelayedScript() {
  const DelayEvent& event = *delayEvent_;
  apdat_->Save().SetInt(SAVEI::RIDE_TALK_CHARA, event.talkChara_);
  const auto& script = Deref(AppData::GetDelayScript(event.delayId_));
  ScriptEvent::ExecuteScript(script, event.args_, event.argi_, event.line_);
}

String SubForm::ToString() const { return String("SubForm:") + ConfigOf(type_).name; }

// Hands out the address of the field, so that reading and writing share one list of the values
// kept here. Null means that the type belongs to the base class.
int* SubForm::FindTouchValue(int type) {
  switch (Key::TypeOf(type)) {
    case GameView::VALUE_LOBI:
      return &selLobi;
    case GameView::VALUE_RANKING_0:
      return &selRanking_0;
    case GameView::VALUE_SELECT:
      return &select_;
    default:
      return nullptr;
  }
}

// `index` matters only to the base class; the values kept here are single ones.
int SubForm::GetTouchValue(int type, int index) {
  const int* own = FindTouchValue(type);
  return own ? *own : MyFormBase::GetTouchValue(type, index);
}

void SubForm::SetTouchValue(int type, int value) {
  if (int* own = FindTouchValue(type)) {
    *own = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

bool SubForm::CheckWindowProduction() const {
  return prodctionStep_ == PRODUCTION_OPENING || prodctionStep_ == PRODUCTION_CLOSING;
}

// Call once a frame. With five frames, the first four calls only count; the fifth ends the step
// and resets the counter. That fifth call still returns true, so the caller sees false from the
// next one on.
bool SubForm::UpdateWindowProduction() {
  if (!CheckWindowProduction()) return false;
  if (++prodctionFrame_ < kProductionFrames) return true;

  // Only a closing leaves the screen; an opening simply comes to rest in PRODUCTION_NONE.
  if (prodctionStep_ == PRODUCTION_CLOSING) Pop();
  prodctionStep_ = PRODUCTION_NONE;
  prodctionFrame_ = 0;
  return true;
}

// From 8, seven calls return true and the eighth reaches 0 and pops, returning what Pop returns.
// From the initial -1 the very first call pops.
bool SubForm::UpdateFinishProduction() { return --finishFrame_ > 0 || Pop(); }

}  // namespace game
