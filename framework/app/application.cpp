// The application's life: start-up, focus and pause, and the end.
#include "framework/app/application.h"

#include "framework/app/application_manager.h"
#include "framework/app/canvas.h"
#include "framework/app/common_control.h"
#include "framework/app/dialog.h"
#include "framework/app/handler.h"
#include "framework/app/save_recorder.h"
#include "framework/app/shell_hooks.h"
#include "framework/app/start_problem.h"
#include "framework/app/ui_task_queue.h"
#include "framework/app/updated_event.h"
#include "framework/app/zozovura.h"
#include "framework/base/clock_time.h"
#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/base/log.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/language.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/analytics_tracker.h"
#include "framework/online/notify_manager.h"
#include "framework/online/pelmo_account.h"
#include "framework/online/pelmo_base.h"
#include "platform/files/files.h"
#include "platform/window/window.h"

namespace fw {
namespace {

// Carries the application through creation, start, focus, pause and quit, and decides when it
// ends. The handlers run the framework's own steps around the game's hooks, and most pass through
// ReportErrors, so an exception becomes an error dialog and a termination. `instance` is the one
// shared pointer through which other code finds the application, and the destructor tears down
// shared state only for the object it names. Ending takes two stages: Terminate announces the exit
// once, and TerminateCheck, polled during each frame, quits or boots another application when no
// form is left.
constexpr int kFirstFullscreenOnlySdk = 26;
constexpr int kFrameworkImageLifeFrames = 40;
constexpr int kQuitDelayAfterLinkFrames = 3;

IApplication* instance = nullptr;

// An application need not ship the set: without it, only what draws from it fails.
void LoadFrameworkResources() {
  const auto resources = std::make_shared<ResourceManager>();
  try {
    resources->LoadEmbedded("zozovura");
  } catch (const std::exception& error) {
    Log::Info(error);
    // Leaving here skips SetResource, so a partly loaded set is never published.
    return;
  }
  for (const ImagePtr& image : resources->img) {
    // Entries may be null and are passed over.
    if (image) image->SetExpiration(true, kFrameworkImageLifeFrames);
  }
  Zozovura::SetResource(resources);
}

// The screens use these bits as the ids of their buttons and list rows, hidden ones too.
void DisableKeysThatScreensReserve() {
  constexpr int kDigits = Canvas::KEY_ASTERISK - 1;
  // Outside debug builds the digit bits are disabled along with the back key. A debug build
  // disables the back key alone.
  Canvas::GetInstance().SetDisableKeyBits(Canvas::KEY_B_BACK | (Config::DEBUG ? 0 : kDigits));
}

// Walks the list backwards, as the last form is the top one. The list is a copy, so a form that
// opens or closes others during its call cannot invalidate the loop. The IsAlive test then passes
// over forms that an earlier call has ended, and each call is guarded by itself so that one
// failing form does not keep the others from being told.
void CallFormsFromTop(FormManagerBase* manager, FormManagerBase::CallMethodType method) {
  if (!manager) return;
  const std::vector<FormPtr> forms = manager->Forms();
  for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
    if (!(*form)->IsAlive()) continue;
    Guarded("IApplication::HandlePause", [&] { manager->DoMethod(**form, method); });
  }
}

}  // namespace

IApplication::IApplication()
    : uiMethodTasks_(std::make_unique<UiTaskQueue>()),
      updated_(std::make_unique<UpdatedEvent>()),
      handler_(std::make_unique<Handler>()),
      commonControl_(std::make_shared<CommonControl>()) {}

// An application whose place `instance` has already been given to another must leave the shared
// resources and canvas alone. For the current one the workers stop first, before what they might
// use goes away, and the pointer is cleared last, so that teardown code can still find the
// application.
IApplication::~IApplication() {
  if (instance != this) return;
  StopWorkers();
  Zozovura::SetResource(nullptr);
  Canvas::DestroyInstance();
  instance = nullptr;
}

// Stores only the address and takes no ownership. A later call replaces the earlier application,
// whose destructor then skips the shared teardown.
void IApplication::Init(IApplication& app) { instance = &app; }

IApplication& IApplication::GetCurrentApp() { return Deref(instance); }

IApplication* IApplication::FindCurrentApp() { return instance; }

FormManagerBase* IApplication::GetFormManager() { return FormManagerBase::Find(); }

int IApplication::TotalFrames() { return GetCurrentApp().GetTotalFrames(); }

ResourceManager& IApplication::GetResource() const { return Zozovura::Resource(); }

String IApplication::GetSourceURL() const { return Config::URL_PACKAGE; }

// The order matters: OnConfigure fills Config before the native bridge and the screen read it, and
// the bridge may still force FULLSCREEN before CreateScreen looks at it. An exception in any step
// skips the remaining ones and ends in Error. A missing resource set does not, since
// LoadFrameworkResources catches that itself.
void IApplication::HandleCreate() {
  ReportErrors([this] {
    ClaimDataFolder();
    hooks_ = std::make_unique<ShellHooks>(*this);
    Config::Create([this] { OnConfigure(); });
    OnAwake();
    StartNativeBridge();
    CreateScreen();
    if (Config::MULTIPLE_PACKAGE) StartFromFirstState();
    OnCreate();
    Language::Init();
    LoadFrameworkResources();
    Language::SetTranslateEnable(Config::TRANSLATE);
  });
}

// A module started for the second time begins from the static state of its first start.
void IApplication::StartFromFirstState() {
  // The first start finds no backup and makes one; later starts find it and restore from it.
  // Static state changed before this call on a first start therefore becomes part of what is
  // restored.
  const std::shared_ptr<const CodeModule> module = ApplicationManager::Current();
  if (ApplicationManager::CheckBackupedStaticFields(module.get())) {
    ApplicationManager::RestoreStaticFields(module.get());
  } else {
    ApplicationManager::BackupStaticFields(module.get());
  }
}

// A problem found here keeps the game from its first screen, so that it writes nothing.
void IApplication::ClaimDataFolder() {
  try {
    dataPath_ = platform::UserDataFolder();
  } catch (const platform::NoHomeFolder&) {
    StartProblems::Report({.lines = {"ホームフォルダが見つかりません。",
                                     "セーブデータを保存できないため、<br>起動できません。"}});
    // Without a folder there is nothing to lock, and dataPath_ stays as it was constructed.
    return;
  }
  // Left unlocked, a second copy could start beside this one.
  const auto refuseToStart = [](const char* why, const std::string& where) {
    StartProblems::Report(
        {.lines = {why, "セーブデータを守るため、<br>起動できません。"}, .where = String(where)});
  };
  // A folder that cannot hold the lock file cannot hold saves either; the boot says so.
  Guarded("locking the data folder", [&] {
    try {
      // The outcomes differ: an exception means that the lock could not be used at all, while an
      // empty result means that another copy holds it. Keeping the lock in a member holds it
      // beyond this function.
      dataLock_ = platform::FolderLock::Take(dataPath_.Utf8());
    } catch (const platform::UnusableLock& error) {
      refuseToStart("セーブデータのロックファイルを使えません。", error.Path());
      return;
    } catch (const platform::LockUnavailable& error) {
      refuseToStart("セーブデータのフォルダをロックできません。", error.Path());
      return;
    }
    if (dataLock_) return;
    StartProblems::Report({.lines = {"ベンドリア2はすでに起動中です。",
                                     "セーブデータを守るため、<br>こちらは終了します。"},
                           .where = dataPath_});
  });
}

void IApplication::StartNativeBridge() {
  PelmoPlugin::Init(Language::Get(), Config::PRINT);
  PelmoPlugin::CancelNotifications(true, false);
  PelmoPlugin::SetNotificationBackground(false);
  AnalyticsTracker::Setup();
  // On Android, SDK 26 and above force full screen whatever the game configured, while 25 keeps
  // its setting. This has to precede CreateScreen, which reads the flag.
  if (Config::APPLI_TYPE == Config::APPLITYPE_ANDROID &&
      PelmoPlugin::GetSDK() >= kFirstFullscreenOnlySdk) {
    Config::FULLSCREEN = true;
  }
}

void IApplication::CreateScreen() {
  if (!Config::FULLSCREEN) PelmoPlugin::Fullscreen(false);
  DisplayMetrics::Update();
  Canvas::DestroyInstance();  // one made before the application has missed its start-up
  // Asking for the canvas here creates the new one, so the key bits must be set after the old one
  // is destroyed.
  DisableKeysThatScreensReserve();
}

void IApplication::HandleStart() {
  ReportErrors([this] {
    if (!Config::FULLSCREEN) PelmoPlugin::Fullscreen(false);  // OnCreate may have changed it
    // Starts at the highest ratio the game allows, if it has set a limit by now.
    if (resolutionScaleMax_) SetResolutionScaleRatio(*resolutionScaleMax_);
    OnStart();
    platform::Window::Current().KeepScreenAwake();
    // Start-up counts as gaining focus, so OnRestart also runs once after OnStart, without waiting
    // for a window event.
    HandleFocus(true);
  });
}

// The sizes are refreshed before the forms hear of the change, so that they lay themselves out
// from the new values.
void IApplication::HandleResize() {
  PelmoPlugin::ResetAppSize();
  DisplayMetrics::Update();
  if (FormManagerBase* forms = GetFormManager()) forms->SurfaceChanged();
}

// While OnRestart runs, visible_ is still false after a loss, so Focus() turns true only once the
// hook has returned. On a loss visible_ drops first, and the forms and OnStop already see the
// application as hidden.
void IApplication::HandleFocus(bool focused) {
  isFocus_ = focused;
  if (focused) {
    OnRestart();
    visible_ = true;
    // A desktop browser does not pause the game: coming back to the window is the return.
    ResumeAccountLink();
    return;
  }
  visible_ = false;
  Deactivate();
  OnStop();
  SoundPlayer::GetInstance().Suspend();
}

void IApplication::HandlePause(bool paused) {
  isPause_ = paused;
  ReportErrors([&] { paused ? SuspendForms() : ResumeForms(); });
}

// The forms get the Hidden event first and the Suspend call second, and the game's own hook comes
// last. ResumeForms mirrors this order, and its DoCancel answers the DoNotify made here.
void IApplication::SuspendForms() {
  if (NotifyManager* notify = NotifyManager::GetInstance()) notify->DoNotify();
  PelmoPlugin::SetNotificationBackground(true);
  FormManagerBase::ProcessEvent(AppEventType::Hidden);
  CallFormsFromTop(GetFormManager(), FormManagerBase::CallMethodType::Suspend);
  Deactivate();
  OnSuspend();
}

void IApplication::ResumeForms() {
  if (NotifyManager* notify = NotifyManager::GetInstance()) notify->DoCancel();
  PelmoPlugin::SetNotificationBackground(false);
  FormManagerBase::ProcessEvent(AppEventType::Resume);
  AnalyticsTracker::DispatchPageView();
  CallFormsFromTop(GetFormManager(), FormManagerBase::CallMethodType::Resume);
  ResumeAccountLink();
  OnResume();
  StartAsyncConnectThread();
  ClockTime::UpdateServerTime();
}

// Reached from both focus and resume, since either can be the sign of the player's return. The
// test makes it do nothing when no login page was opened.
void IApplication::ResumeAccountLink() {
  if (PelmoAccount::IsOpendLoginPage()) PelmoAccount::Resume();
}

void IApplication::Deactivate() {
  if (FormManagerBase* forms = GetFormManager()) forms->Deactivate();
}

// A step that fails must not keep the rest from running: a save may be half written.
void IApplication::HandleQuit() {
  Guarded("IApplication::HandleQuit notifications", [] {
    if (NotifyManager* notify = NotifyManager::GetInstance()) notify->DoNotify();
  });
  // The Exit event has a guard separate from the notifications, so a failure there still lets the
  // forms hear of the exit. Automatic saving is cancelled before the workers stop, and OnDestroy
  // runs after both.
  Guarded("IApplication::HandleQuit", [] {
    PelmoPlugin::SetNotificationBackground(true);
    FormManagerBase::ProcessEvent(AppEventType::Exit);
  });
  if (SaveRecorderBase* recorder = SaveRecorderBase::GetInstance()) recorder->CancelAutoSave();
  StopWorkers();
  Guarded("IApplication::OnDestroy", [this] { OnDestroy(); });
  PelmoPlugin::Finish();
}

void IApplication::Terminate() {
  // The exchange lets only the first caller through, even when several threads arrive together.
  // Repeated checks in a frame therefore announce the exit once.
  if (termination_.exchange(true)) return;
  // Not waiting keeps a caller on another thread from blocking until the UI thread gets to its
  // queue.
  RunOnUiThread([] { FormManagerBase::ProcessEvent(AppEventType::Exit); }, false);
  PelmoBase::GetInstance().Finish();
  ClockTime::Destroy();
}

bool IApplication::TerminateCheck() {
  const FormManagerBase* forms = GetFormManager();
  // A missing form manager counts as having no forms. During a delayed quit the answer is false,
  // so the countdown is not started again.
  if ((forms && forms->GetFormsNum() > 0) || delayQuitFrames_ > 0) return false;

  Terminate();
  const Canvas* canvas = Canvas::Find();
  // Only the root application quits the process; any other boots an application in its place, with
  // the termination flag lowered first.
  if (!ApplicationManager::IsRootApplication()) {
    termination_ = false;
    ApplicationManager::Boot("", BootFlags::Default);
  } else if (canvas && canvas->lastOpenBrowserFrame_ == totalFrames_) {
    delayQuitFrames_ = kQuitDelayAfterLinkFrames;
  } else {
    platform::RequestQuit();
  }
  return true;
}

void IApplication::Error(const std::exception& error) {
  Swallow("IApplication::Error", error);
  // Showing the dialog may itself fail; the guard makes sure that Terminate is still reached.
  Guarded("IApplication::Error",
          [&] { Dialog::Show(Dialog::DIALOG_ERROR, "ｴﾗｰ", PlayerText(error)); });
  Terminate();
}

// Catches only what derives from std::exception; anything else passes on to the caller.
void IApplication::ReportErrors(const Task& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Error(error);
  }
}

void IApplication::OnPermit(const String& permission) {
  lastPermitPermissionName_ = permission;
  if (!permissionReboot_) return;
  Dialog::Show(Dialog::DIALOG_INFO, "確認", "アプリを再起動してください。");
  EndAfterPermissionChange();
}

void IApplication::OnNotPermit(const String& permission) {
  lastNotPermitPermissionName_ = permission;
  if (permissionReboot_) EndAfterPermissionChange();
}

// Terminates directly only if the forms are really gone. If some remain, TerminateCheck does it
// once they close.
void IApplication::EndAfterPermissionChange() {
  FormManagerBase* forms = GetFormManager();
  if (forms) forms->RemoveAllForms();
  if (!forms || forms->GetFormsNum() == 0) Terminate();
}

}  // namespace fw
