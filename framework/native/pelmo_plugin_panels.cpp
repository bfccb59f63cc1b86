// Message boxes, toasts, and the text and language panels.
#include "framework/app/application.h"
#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/native/bridge.h"
#include "framework/native/editor_dialog.h"
#include "framework/native/list_text.h"
#include "framework/native/pelmo_plugin.h"

namespace fw::PelmoPlugin {
namespace {

using namespace bridge;
using native::Dialog::ShowZarnuDialog;
using platform::InputRequest;

// Off a device, the panels are shown in one go and these stand between start and result.
InputRequest fepRequest_;
Answer langPanelResult_;

void Deactivate() {
  // Early in the start there may be no application yet, and then nothing is done.
  if (IApplication* app = IApplication::FindCurrentApp()) app->Deactivate();
}

// An iPhone build running outside the editor. It has neither the plug-in nor the editor's dialogs,
// so text requests are answered with the text they were given.
bool OnIphone() { return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !Config::ZARNU_EDITOR; }

Answer Decode(const platform::OptionalText& list) {
  return native::StringUtil::GetStrArray(ToString(list));
}

Answer AskEditorForInput(const InputRequest& request) {
  return ShowZarnuDialog(
      {"input", request.title, request.text, request.positive, request.negative});
}

int AskEditorForButton(int type, const String& title, const String& message,
                       const String& buttons) {
  Answer answer = ShowZarnuDialog({"dialog", String::ValueOf(type), title, message, buttons});
  // A null answer to the form with captions leads to a second try without them.
  if (!answer) answer = ShowZarnuDialog({"dialog", String::ValueOf(type), title, message});
  // The first entry is the chosen button, as decimal text.
  return JInteger::ParseInt(Deref(answer)[0]);
}

}  // namespace

int ShowDialog(int type, const String& title, const String& message, const String& buttons) {
  return CallOnUiThread([&] {
    // The application is deactivated before the panel opens, in the same call on the UI thread, so
    // no frame runs between the two.
    Deactivate();
    if (!OnDevice()) return AskEditorForButton(type, title, message, buttons);
    // Null captions become nullopt, which the plug-in can tell from an empty text.
    const auto captions = buttons.IsNull() ? std::nullopt : std::optional(buttons.Utf8());
    return PlayerPlugin().showDialog(type, title.Utf8(), message.Utf8(), captions);
  });
}

String ImeOnBlock(const String& text, int displayMode, int inputMode) {
  return CallOnUiThread([&]() -> String {
    Deactivate();
    if (OnDevice()) return PlayerPlugin().imeOnBlock(text.Utf8(), displayMode, inputMode);
    return OnIphone() ? text : Deref(ShowZarnuDialog({"ime", text}))[0];
  });
}

void ShowToast(const String& text, int duration) {
  if (OnDevice()) {
    CallOnUiThread([&] { PlayerPlugin().showToast(text.Utf8(), duration); });
  } else {
    Log::DebugLog(text);
  }
}

Answer ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                    const String& negative, int maxLength) {
  // The texts are converted once, before the branches, so the device and the editor work from the
  // same request.
  const InputRequest request = {title.Utf8(),    text.Utf8(),     mode,
                                positive.Utf8(), negative.Utf8(), maxLength};
  return CallOnUiThread([&]() -> Answer {
    Deactivate();
    if (OnDevice()) return Decode(PlayerPlugin().showInputPanel(request));
    return OnIphone() ? Array<String>{text, text} : AskEditorForInput(request);
  });
}

// First of three calls: start, poll IsFepPanelFinish, then take the result. Off a device this only
// stores the request, and the dialog comes up when the result is fetched.
void StartFepPanel(const String& title, const String& text, int mode, const String& positive,
                   const String& negative, int maxLength) {
  CallOnUiThread([&] {
    fepRequest_ = {title.Utf8(), text.Utf8(), mode, positive.Utf8(), negative.Utf8(), maxLength};
    if (OnDevice()) PlayerPlugin().startInputPanel(fepRequest_);
  });
}

bool IsFepPanelFinish() {
  // Off a device there is nothing to wait for, so a polling caller goes straight on to the result.
  return !OnDevice() || CallOnUiThread([] { return PlayerPlugin().isInputPanelFinish(); });
}

// Off a device this is the call that shows the dialog and waits for it. Fetch the result once per
// start, as a second call would ask the user again.
Answer GetFepPanelResult() {
  return CallOnUiThread([] {
    return OnDevice() ? Decode(PlayerPlugin().getInputPanelResult())
                      : AskEditorForInput(fepRequest_);
  });
}

// Follows the same three calls as the input panel, but off a device the dialog is shown here, at
// the start, and its answer is kept.
void StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation,
                        int mode) {
  std::vector<std::string> names;
  for (const String& language : languages) names.push_back(language.Utf8());
  CallOnUiThread([&] {
    Deactivate();
    if (OnDevice()) {
      PlayerPlugin().startLanguagePanel(names, index, customPackLocation.Utf8(), mode);
    } else {
      // Stays until the next start replaces it, so GetLanguagePanelResult can be called
      // repeatedly.
      langPanelResult_ =
          ShowZarnuDialog({"lang", native::StringUtil::GetString(languages), String::ValueOf(index),
                           String("") + customPackLocation, String::ValueOf(mode)});
    }
  });
}

bool IsLanguagePanelFinish() {
  return !OnDevice() || CallOnUiThread([] { return PlayerPlugin().isLanguagePanelFinish(); });
}

Answer GetLanguagePanelResult() {
  return CallOnUiThread([] {
    // On a device the plug-in holds the result as list text, which Decode splits. The kept answer
    // is already split.
    return OnDevice() ? Decode(PlayerPlugin().getLanguagePanelResult()) : langPanelResult_;
  });
}

}  // namespace fw::PelmoPlugin
