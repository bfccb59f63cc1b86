#include "framework/app/shell_hooks.h"

#include "framework/app/application.h"
#include "framework/app/application_manager.h"
#include "framework/app/canvas.h"
#include "framework/app/zozovura.h"
#include "framework/form/form_manager_base.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/engine/preferences.h"

namespace fw {
namespace {

String PreferenceString(const String& key) {
  const auto value = platform::preferences::Get(key.Utf8());
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? String(*text) : String("");
}

void Install(Hooks& hooks, IApplication& app) {
  hooks.CheckUiThread = [&app] { return app.CheckUiThread(); };
  hooks.RunOnUiThread = [&app](std::function<void()> task, bool wait) {
    app.RunOnUiThread(std::move(task), wait);
  };
  hooks.ExecuteUIMethods = [&app] { app.ExecuteUIMethods(); };
  hooks.GetDataPath = [&app] { return app.GetDataPath(); };
  hooks.IsRootApplication = ApplicationManager::IsRootApplication;
  hooks.GetScaleRatio = [&app](bool forceAuto) { return app.GetScaleRatio(forceAuto); };
  hooks.GetScreenWidth = PelmoPlugin::GetWidth;
  hooks.GetScreenHeight = PelmoPlugin::GetHeight;
  hooks.GetPreferenceString = PreferenceString;
}

void Install(GraphicsHooks& hooks, IApplication& app) {
  hooks.backgroundColor = [] { return Canvas::GetInstance().GetBackColor(); };
  hooks.defaultFont = [] { return &Canvas::GetInstance().GetDefaultFont(); };
  hooks.isMainWindowOnTop = [] {
    const FormManagerBase* forms = FormManagerBase::Find();
    const FormPtr top = forms ? forms->GetTopForm() : nullptr;
    return top && top->CheckMainWindow();
  };
  hooks.isFormChanging = [] {
    const FormManagerBase* forms = FormManagerBase::Find();
    return forms && forms->IsFormChanging();
  };
  hooks.isApplicationRendering = [&app] { return app.IsRendering(); };
}

void Install(MediaHooks& hooks, IApplication& app) {
  hooks.totalFrames = [&app] { return app.GetTotalFrames(); };
  hooks.isTerminating = [&app] { return app.IsTermination(); };
  hooks.frameworkResource = Zozovura::FindResource;
}

}  // namespace

ShellHooks::ShellHooks(IApplication& app) {
  Install(Hooks::Get(), app);
  Install(GraphicsHooks::GetInstance(), app);
  Install(MediaHooks::GetInstance(), app);
}

ShellHooks::~ShellHooks() {
  Hooks::Get() = previous_;
  GraphicsHooks::GetInstance() = previousGraphics_;
  MediaHooks::GetInstance() = previousMedia_;
}

}  // namespace fw
