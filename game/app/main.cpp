/*
 * Starts the game on the shell, runs one pass of the form manager per update, and turns an
 * exception that escapes an update into a dialog. OnCreate chooses the first form; from then on
 * OnUpdate drives RunFrame and picks one of three reports by the type of the exception. Most of
 * those paths lead to CloseAllForms, which ends the application. Drawing lies outside OnUpdate's
 * handlers and has its own Guarded call.
 */
#include "game/app/main.h"

#include "framework/app/application_manager.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/app/start_problem.h"
#include "framework/base/config.h"
#include "framework/base/jlocale.h"
#include "framework/form/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/language/language.h"
#include "framework/native/app_plugin.h"
#include "framework/online/pelmo_account.h"
#include "framework/online/pelmo_base.h"
#include "game/core/app_data.h"
#include "game/core/my_config.h"
#include "game/core/screen_bridge.h"
#include "game/core/singleton.h"
#include "game/core/write_failure.h"
#include "game/online/analytics_tracker.h"
#include "game/online/pelmo_service.h"

namespace game {
namespace {

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 280;

constexpr int kUnlimitedFps = 120;
constexpr int kFastFps = 400;
constexpr int kSlowFps = 2;

// The order gives the priority: with both debug flags on and both keys held, the result is 2, and
// either key beats the unlimited 120. An empty result leaves the forms' own rate in force.
std::optional<int> DebugFrameRate() {
  Canvas& canvas = Canvas::GetInstance();
  if (Config::DEBUG_SLOW && canvas.CheckKeyState(Canvas::KEY_ASTERISK)) return kSlowFps;
  if (Config::DEBUG_FAST && canvas.CheckKeyState(Canvas::KEY_4)) return kFastFps;
  if (Config::FPS_UNLIMITED) return kUnlimitedFps;
  return std::nullopt;
}

// The null test on the save also covers an error raised before any save exists.
bool CanSendErrorReport() {
  const bool clientHasStarted = PelmoService::GetInstance().IsStart();
  return clientHasStarted && App().save_ && JLocale::GetDefault().GetCountry() != "CN";
}

String ListOfForms() {
  String list = "";
  for (const FormPtr& form : ScreenRuntime::Manager().Forms()) list += form->ToString() + "\n";
  return list;
}

}  // namespace

Main::Main() { Init(*this); }

Main::~Main() {
  AppData::DestroyInstance();
  Singletons::ReleaseAll();
  PelmoBase::UnregisterAll();
  // The web account's link was read from this game's preferences.
  PelmoAccount::ForgetCachedId();
  PelmoAccount::SetOpendLoginPage(false);
  // Pictures that outlive the sets that loaded them would be found again by the next game.
  ApplicationManager::ReleaseAllResource();
}

// The cast is to a reference, so it throws std::bad_cast if the current application is not a Main.
Main& Main::GetInstance() { return dynamic_cast<Main&>(GetCurrentApp()); }

void Main::SetJingle(const SoundPtr& sound) { App().SetJingle(sound); }

SoundPtr Main::GetJingle() { return App().GetJingle(); }

FormManagerBase* Main::GetFormManager() { return &ScreenRuntime::Manager(); }

void Main::OnConfigure() { Config::Create(MyConfig::Apply); }

void Main::OnCreate() {
  AppPlugin::Init(Language::Get(), Config::PRINT);
  SetViewport(kScreenWidth, kScreenHeight);
  AppData::GetInstance();
  Canvas::GetInstance().SetBackground(Graphics::BLACK);
  Canvas::GetInstance().SetDisplayCurrent(*this);
  // Only the chosen branch below is evaluated, so Boot() is not called when a start problem was
  // found.
  const bool canStart = !StartProblems::Found();
  ScreenRuntime::Manager().ChangeCurrentForm(canStart ? ScreenRuntime::Boot()
                                                      : std::make_shared<StartProblemForm>());
  Guarded("Main::OnCreate", [] { Language::InstallPackagedTablesWithout("<po=m>"); });
}

void Main::OnUpdate() {
  // Handlers are tried from top to bottom, so the one for std::exception has to stay last or it
  // could take the errors meant for the two above it.
  try {
    RunFrame();
  } catch (const WriteFailedException& error) {
    ReportFailedWrite(error);
  } catch (const NotPermitException& error) {
    ReportMissingPermission(error);
  } catch (const std::exception& error) {
    ReportError(error);
  }
}

void Main::RunFrame() {
  FormManagerBase& forms = ScreenRuntime::Manager();
  // Setting the default before Execute makes a rate chosen during the pass last for that frame
  // only; a form that wants another rate has to ask again each frame.
  forms.SetTargetFps(MyConfig::FPS);
  forms.Execute();
  App().UpdateJingle();
  // Comes after Execute so that the debug rate replaces whatever the forms asked for.
  if (const std::optional<int> rate = DebugFrameRate()) forms.SetTargetFps(*rate);
  platform::SetTargetFrameRate(forms.GetTargetFps());
}

void Main::OnDraw() {
  Guarded("Main::OnDraw", [] { ScreenRuntime::Manager().OnDraw(); });
}

void Main::OnSuspend() { AnalyticsTracker::DispatchPageView(); }

void Main::OnDestroy() { AppPlugin::Finish(); }

void Main::ReportMissingPermission(const NotPermitException& error) {
  Dialog::Show(Dialog::DIALOG_INFO, "確認",
               Language::LT("起動できません。") + "<br>" + Language::LT(error.DisplayMessage()));
  CloseAllForms();
}

// A failed write goes straight to closing; no error report is offered, whatever CanSendErrorReport
// would say.
void Main::ReportFailedWrite(const WriteFailedException& error) {
  Swallow("Main::OnUpdate", error);
  const String text = WriteFailureMessage(error) + "<br>" + Language::LT("ゲームを終了します");
  Dialog::Show(Dialog::DIALOG_INFO, "ｴﾗｰ", text);
  CloseAllForms();
}

void Main::ReportError(const std::exception& error) {
  Swallow("Main::OnUpdate", error);
  if (CanSendErrorReport()) return OfferErrorReport(error);

  // Read before the dialog, so what counts is whether the key is down when the error is handled,
  // not when the dialog is answered.
  const bool wantsTheSupportTool = Canvas::GetInstance().CheckKeyState(Canvas::KEY_POUND);
  String text = Language::LT("エラーが発生しました。");
  if (Config::DEBUG) text += "\n" + ExceptionText(error);
  Dialog::Show(Dialog::DIALOG_INFO, "ｴﾗｰ", text);
  if (!wantsTheSupportTool) return CloseAllForms();
  FormManagerBase& forms = ScreenRuntime::Manager();
  // CloseAllForms would not do here: it terminates when no form is left, and the support tool
  // still has to be pushed.
  forms.RemoveAllForms();
  forms.Push(ScreenHost::Installed().SupportTool(error));
}

void Main::OfferErrorReport(const std::exception& error) {
  AppData& app = App();
  // Logged before the question, so the error and the list of forms are in the log even if the
  // player declines.
  app.AddErrorLog(ExceptionText(error) + ":" + ListOfForms());
  const int answer = Dialog::Show(Dialog::DIALOG_YESNO, "ｴﾗｰ",
                                  "エラーが発生しました\n問題解決の為にエラー情報を送信して頂けませ"
                                  "んか？\n（※個人情報は送信されません）");
  if (answer != Dialog::BUTTON_YES) return CloseAllForms();

  Guarded("Main::OfferErrorReport", [&] {
    app.AddErrorLog("国ｺｰﾄﾞ:" + JLocale::GetDefault().GetCountry() + "\n");
    app.AddErrorLog("pkg   :" + GetPackageName() + "\n");
  });
  app.AddErrorLog("e:" + ExceptionText(error) + "\n");
  // After a yes this method closes no forms itself, unlike the path for any other answer.
  ScreenHost::Installed().SendErrorReport(error);
}

// The forms leave at the manager's next pass, and the application ends with the last of them.
void Main::CloseAllForms() {
  FormManagerBase& forms = ScreenRuntime::Manager();
  forms.RemoveAllForms();
  // With no form at all, there is no last one whose leaving could end the application, so it is
  // ended here.
  if (forms.GetFormsNum() == 0) Terminate();
}

}  // namespace game
