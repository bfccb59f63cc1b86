#include "framework/app/dialog.h"

#include "framework/app/canvas.h"
#include "framework/base/hooks.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/input/input.h"

namespace fw {

int Dialog::Show(int type, const String& title, const String& text) {
  Dialog dialog(type, title);
  dialog.SetText(text);
  return dialog.Show();
}

Dialog::Dialog(int type, const String& title)
    : type_(type), title_(Language::TranslateText(title, true)) {}

void Dialog::SetText(const String& text) {
  const Array<String> pieces = text.Split(u'\t');
  msg_ = Language::TranslateText(pieces[0], true).Replace("<br>", "\n");
  url_ = pieces.HasIndex(1) ? std::optional(pieces[1]) : std::nullopt;
}

String Dialog::JoinedCaptions() const {
  if (!cmds_) return nullptr;
  String joined = "";
  for (size_t i = 0; i < cmds_->size(); ++i) joined += (i > 0 ? "," : "") + (*cmds_)[i];
  return joined;
}

int Dialog::Show() {
  const int button = PelmoPlugin::ShowDialog(type_, title_, msg_, JoinedCaptions());
  CallOnUiThread([&] {
    Canvas& canvas = Canvas::GetInstance();
    if (url_ && (button == BUTTON_OK || button == BUTTON_YES)) canvas.OpenBrowser(*url_);
    // The box took the releases of whatever was held when it opened.
    platform::Input::GetInstance().ReleaseAll();
    canvas.ClearKeyBuffer();
  });
  return button;
}

}  // namespace fw
