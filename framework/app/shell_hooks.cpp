/*
 * Fills the hook tables of the lower folders with calls into the application, the canvas, the form
 * manager and PelmoPlugin, and puts the earlier tables back at the end. The constructor calls one
 * Install overload per table, picked by the table's type; the destructor assigns the four saved
 * copies. Several hooks keep a reference to the application, so it must outlive the ShellHooks
 * object.
 */
#include "framework/app/shell_hooks.h"

#include "framework/app/application.h"
#include "framework/app/application_manager.h"
#include "framework/app/canvas.h"
#include "framework/app/common_control.h"
#include "framework/app/zozovura.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/online/online_hooks.h"
#include "platform/files/preferences.h"

namespace fw {
namespace {

// A key that is missing, or whose value is not a string, gives the empty text rather than null.
String PreferenceString(const String& key) {
  const auto value = platform::preferences::Get(key.Utf8());
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? String(*text) : String("");
}

// The outline settings reach only the bold call: a request with bold false and outlinePixels 2
// passes on just the text, the color and the size.
ImagePtr MakeFontTexture(const FontTextureRequest& request) {
  const auto& [text, color, pixelSize, bold, outlinePixels, outlineQuality] = request;
  if (!bold) return PelmoPlugin::MakeFontTexture(text, color, pixelSize);
  return PelmoPlugin::MakeFontTextureBold(text, color, pixelSize, outlinePixels, outlineQuality);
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
  hooks.ToId = [&app](const std::any& object) { return app.GetCommonControl().ToId(object); };
  hooks.FromId = [&app](int id, const std::type_info& type) {
    return app.GetCommonControl().FromId(id, type);
  };
}

void Install(GraphicsHooks& hooks, IApplication& app) {
  hooks.backgroundColor = [] { return Canvas::GetInstance().GetBackColor(); };
  hooks.defaultFont = [] { return &Canvas::GetInstance().GetDefaultFont(); };
  // With no form manager, or no top form, the answer is false.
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
  hooks.showToast = [](const String& text) { PelmoPlugin::ShowToast(text); };
  hooks.makeFontTexture = MakeFontTexture;
}

void Install(IoHooks& hooks) {
  hooks.PutPreference = PelmoPlugin::PutPreference;
  hooks.GetPreference = PelmoPlugin::GetPreference;
  hooks.RemovePreference = PelmoPlugin::RemovePreference;
  hooks.GetPreferenceKeys = PelmoPlugin::GetPreferenceKeys;
}

void Install(MediaHooks& hooks, IApplication& app) {
  hooks.totalFrames = [&app] { return app.GetTotalFrames(); };
  hooks.isTerminating = [&app] { return app.IsTermination(); };
  hooks.frameworkResource = Zozovura::FindResource;
  hooks.fontTextureWidth = [](const String& text, int size) {
    return PelmoPlugin::GetFontTextureSize(text, size).Width;
  };
  hooks.isWeakDrawDevice = [] { return PelmoPlugin::IsWeakDrawDevice(); };
}

}  // namespace

// The previous_ members are initialised before this body runs, so they hold the tables as they
// stood before the first Install overwrites them.
ShellHooks::ShellHooks(IApplication& app) {
  Install(Hooks::Get(), app);
  Install(GraphicsHooks::GetInstance(), app);
  Install(IoHooks::Get());
  Install(MediaHooks::GetInstance(), app);
  Language::InstallHooks();
  OnlineHooks::Install();
}

// Nested objects must be destroyed in the reverse order of their creation: each one restores what
// it found, so another order could bring back hooks that refer to an application already gone.
ShellHooks::~ShellHooks() {
  Hooks::Get() = previous_;
  GraphicsHooks::GetInstance() = previousGraphics_;
  IoHooks::Get() = previousIo_;
  MediaHooks::GetInstance() = previousMedia_;
}

}  // namespace fw
