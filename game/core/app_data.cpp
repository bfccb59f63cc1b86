// The global state's life cycle, its resource sets, and its view of the forms and the screen.

#include "game/core/app_data.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/form/form_manager_base.h"
#include "framework/media/balloon.h"
#include "game/core/entity_world.h"
#include "game/core/lib_drawing.h"
#include "game/core/res.h"
#include "game/core/screen_bridge.h"
#include "game/core/storage_setup.h"
#include "platform/input/input.h"

namespace game {
namespace {

// Never destroyed at exit: its forms and images would outlive the platform that they draw with.
std::unique_ptr<AppData>& Instance() {
  // The holder is made at the first call, so it is ready whichever code asks first.
  // DestroyInstance can still delete the AppData inside it.
  static auto& instance = *new std::unique_ptr<AppData>();
  return instance;
}

// Closes the sub-screens that the predicate accepts; forms with another id are never shown to it.
template <typename Predicate>
void PopSubForms(Predicate shouldGo) {
  FormManagerBase& forms = FormManagerBase::GetInstance();
  // Going down, a form that leaves the list shifts only places already visited. Going up, removing
  // form 2 would move form 3 into its place and skip it.
  for (int index = forms.GetFormsNum() - 1; index >= 0; --index) {
    // This shared pointer keeps the form alive through the predicate and Pop, even if the list
    // lets go of it.
    const FormPtr form = forms.GetForm(index);
    if (form->GetId() == AppData::FORMID_SUB && shouldGo(*form)) forms.Pop(form);
  }
}

bool HasSoftLabel(const FormBase& form) {
  return !form.GetLeftSoftLabel().IsEmpty() || !form.GetRightSoftLabel().IsEmpty() ||
         !form.GetSoftLabel3().IsEmpty() || !form.GetSoftLabel4().IsEmpty();
}

void WarnDeveloper(const char* text) {
  if (Config::DEBUG) Log::DebugLog(text);
}

}  // namespace

AppData::AppData() : SaveRecorder(false) {}

// Defined here because deleting the unique_ptr members needs their complete types, such as
// Balloon, which the header need not include.
AppData::~AppData() = default;

AppData& AppData::GetInstance() {
  // CreateBare stores the instance before Init runs, so a form that calls GetInstance while Init
  // creates it gets this instance instead of starting a second Init.
  if (!Instance()) CreateBare().Init();
  return *Instance();
}

AppData* AppData::instance() { return Instance().get(); }

AppData& AppData::CreateBare() {
  DestroyInstance();
  // The constructor is private, so std::make_unique could not call it.
  Instance().reset(new AppData());
  return *Instance();
}

void AppData::DestroyInstance() {
  // A running automatic save calls back into the instance, so it must end first.
  if (Instance()) Instance()->CancelAutoSave();
  // reset empties the holder before it deletes the object, so instance() is already null while the
  // destructor runs. Without an instance this does nothing.
  Instance().reset();
}

void AppData::Init() {
  Config::ADMOB_ENABLE = false;
  Canvas::GetInstance().UpdateAdMobView();

  platform_ = IApplication::GetProperty("microedition.platform");
  Config::Init(IApplication::GetProperty("MIDlet-Jar-URL"));
  // A sign-up that fails ends the application, so without a server there must be none.
  if (Config::URL_REGIST.IsEmpty()) Config::REGIST_ENABLE = false;

  // Storage and surfaces come before the forms, which may reach back through GetInstance as they
  // are made.
  SetUpStorage();
  ScreenRuntime::SetUpSurfaces();
  ScreenRuntime::CreateTopForms(*this);
  // Made empty; nothing of the game adds a system or an entity to it.
  world = &CreateEntityWorld();
}

// The pointer is borrowed: the shared_ptr member keeps the set, so the pointer must not be held
// after that set is replaced.
ResourceManager* AppData::GetResourceManager(int id) const {
  switch (id) {
    case RSRES::CHARA:
      return resChara_.get();
    case RSRES::COM:
      return resCom_.get();
    case RSRES::GAME:
      return resGame_.get();
    case RSRES::EVENT:
      return resEvent_.get();
    case RSRES::SELECT:
      return resSelect_.get();
    case RSRES::EFFECT:
      return resEffect_.get();
    case RSRES::GAUGE:
      return resGauge_.get();
    case RSRES::TENANT:
      return resTenant_.get();
    case RSRES::THUMBNAIL:
      return resThumbnail_.get();
    case RSRES::FORMEDITOR:
      return resFormEditor_.get();
    case RSRES::CLERK:
      return resClerk_.get();
    default:
      return nullptr;
  }
}

ResourceManager* AppData::GetResourceManager(const String& name) const {
  // An unknown name's -1 is raised to CHARA, 0. A known name can still give null, as "sound" does.
  // The explicit int is needed because the two arguments have different types.
  return GetResourceManager(std::max<int>(GetResourceId(name), RSRES::CHARA));
}

int AppData::GetResourceId(const String& name) { return Res::SetNamed(name.Utf8()); }

void AppData::ResetImageAnimation() {
  for (auto& [set, animations] : imageAnimationInfos_) {
    for (ImageAnimation& animation : animations) animation.frame = 0;
  }
}

void AppData::UpdateImageAnimations() {
  for (auto& [set, animations] : imageAnimationInfos_) {
    for (ImageAnimation& animation : animations) ++animation.frame;
  }
}

void AppData::Gc() { Lib::Gc(); }

bool AppData::IsTopForm(const FormBase* form) {
  // Compares the object and not the id, since sub-screens share one id.
  return FormManagerBase::GetInstance().GetTopForm().get() == form;
}

bool AppData::Push(const FormPtr& form) {
  FormManagerBase& forms = FormManagerBase::GetInstance();
  return forms.Push(forms.GetCurrentForm().get(), form);
}

// The result is true even when there was nothing to close.
bool AppData::RemoveAllSubForms() {
  PopSubForms([](const FormBase&) { return true; });
  return true;
}

bool AppData::RemoveAllMenuForms() {
  PopSubForms(ScreenRuntime::IsMenu);
  return true;
}

bool AppData::IsPushSoftLabel(int softlabel, int key) {
  Canvas& canvas = Canvas::GetInstance();
  const String caption = ScreenRuntime::SoftLabelText(softlabel);
  // A soft key counts only while its side shows the wanted caption, so the same command works on
  // whichever side a form puts it.
  if (canvas.GetSoftLabelL() == caption && canvas.CheckKeyPulse(Canvas::KEY_SOFT1)) return true;
  if (canvas.CheckKeyPulse(key)) return true;
  return canvas.GetSoftLabelR() == caption && canvas.CheckKeyPulse(Canvas::KEY_SOFT2);
}

// The bottom form must exist, return false from CheckMainWindow and have four empty soft labels.
// The two Japanese warnings state the last two conditions; they are logged only under
// Config::DEBUG, but the refusal is the same without it.
bool AppData::CheckBackKey() {
  const FormPtr bottom = FormManagerBase::GetInstance().GetDownForm();
  if (!bottom) return false;
  if (bottom->CheckMainWindow()) {
    WarnDeveloper(
        "[ CheckBackKey() "
        "を使用する場合はFormにCheckMainWindowをオーバーライドし、falseを返すようにしましょう ]");
    return false;
  }
  if (HasSoftLabel(*bottom)) {
    WarnDeveloper("[ CheckBackKey() は全てのソフトラベルが空の場合に使用できます ]");
    return false;
  }
  return platform::Input::GetInstance().IsKeyDown(platform::Key::Escape);
}

bool AppData::IsLowAspect() {
  constexpr int kWidePercent = 134;  // 4:3 is 133
  const int width = MainScreen::GameViewWidth();
  const int height = MainScreen::GameViewHeight();
  // Dividing the longer side by the shorter makes the answer the same in both orientations. 1024
  // by 768 gives 133 and passes; 1280 by 720 gives 177 and does not.
  return Div(std::max(width, height) * 100, std::min(width, height)) < kWidePercent;
}

// A square view counts as not portrait.
bool AppData::IsPortrait() { return MainScreen::GameViewWidth() < MainScreen::GameViewHeight(); }

bool AppData::IsAmazon() { return Config::BUILD_TYPE == Config::BUILDTYPE_AMAZON; }

bool AppData::EnableLandSpace() {
  if (!IApplication::GetCurrentApp().IsAutoOrientation()) return false;
  // This changes the system save in memory only, so SaveSystem must follow for the choice to last.
  SetSysInt(SYSSAVEI::LANDSPACE, 1);
  return true;
}

bool AppData::IsChangedScreenSize() {
  const int width = MainScreen::GameViewWidth();
  // exchange stores the new width and compares the old one, so the first caller after a change
  // uses it up. The stored width starts at 0, which makes the first call true for a real view. A
  // change of height alone goes unnoticed.
  return std::exchange(screenWidth, width) != width;
}

int AppData::GetPriority() const { return save_ ? GetSysInt(SYSSAVEI::QUALITY) : PRIORITY_DRAW; }

// save_ is tested first because GetPriority answers PRIORITY_DRAW without a game, which would make
// this true before one is loaded.
bool AppData::IsPriorityDrawing() const { return save_ && GetPriority() == PRIORITY_DRAW; }

bool AppData::IsPriorityPerformance() const {
  // With a game loaded, this is the opposite of IsPriorityDrawing while QUALITY is 0 or 1; another
  // value makes both false.
  return !save_ || GetPriority() == PRIORITY_PERFORMANCE;
}

}  // namespace game
