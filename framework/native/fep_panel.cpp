#include "framework/native/fep_panel.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/native/components.h"
#include "framework/native/pelmo_plugin.h"

namespace fw {
namespace {

// The editor's dialog blocks, so the screen behind it is drawn once first.
constexpr int kEditorDelayFrames = 2;

}  // namespace

bool FepPanel::IsSimpleChara(char16_t unit) {
  return (unit >= u' ' && unit <= u'~') || (unit >= u'｡' && unit <= u'ﾟ');
}

int FepPanel::GetStringLength(const String& text) {
  int cells = 0;
  for (const char16_t unit : text) cells += IsSimpleChara(unit) ? 1 : 2;
  return cells;
}

void FepPanel::Add(std::shared_ptr<Label> label) {
  if (label) label_ = std::move(label);
}

void FepPanel::Add(std::shared_ptr<TextBox> text) {
  if (text) text_ = std::move(text);
}

void FepPanel::Add(std::shared_ptr<Button> button) {
  if (button) (btn1_ ? btn2_ : btn1_) = std::move(button);
}

void FepPanel::RequireComponents() const {
  if (label_ && text_ && btn1_ && btn2_) return;
  throw InvalidOperationException("A text panel needs a caption, a text box and two buttons.");
}

void FepPanel::Start() {
  RequireComponents();
  Start_iOS(text_->maxLength_);
}

void FepPanel::Start_iOS(int maxLength) {
  RequireComponents();
  current_ = shared_from_this();
  delay_ = kEditorDelayFrames;
  PelmoPlugin::StartFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_,
                             btn2_->label_, maxLength);
}

bool FepPanel::Update() {
  if (Config::ZARNU_EDITOR && --delay_ > 0) return false;
  if (!PelmoPlugin::IsFepPanelFinish()) return false;
  const std::shared_ptr<FepPanel> keptAlive = std::exchange(current_, nullptr);
  Deliver(PelmoPlugin::GetFepPanelResult());
  return true;
}

void FepPanel::Show() {
  RequireComponents();
  Log::Info(
      "入力パネルはiPhone対応に向けて処理をブロックさせず、pfw.paenl.MainPanel.Show() "
      "の第二引数にイベントハンドラを指定する方式に書き換えてください。");
  Deliver(PelmoPlugin::ShowFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_,
                                    btn2_->label_, text_->maxLength_));
}

void FepPanel::Deliver(const std::optional<Array<String>>& answer) {
  text_->text_ = Deref(answer)[1];
  ComponentAction((*answer)[0].IsNull() ? *btn2_ : *btn1_, BUTTON_PRESSED, 0);
}

}  // namespace fw
