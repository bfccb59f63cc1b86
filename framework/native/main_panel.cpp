#include "framework/native/main_panel.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/language/language.h"
#include "framework/media/font.h"

namespace fw {
namespace {

constexpr int kColumns = 20;
constexpr const char* kEndMark = "\b";
constexpr const char* kForbiddenPair = "';";
constexpr const char* kCannotUse = "システムの都合上 <0> は使えません";

String Filled(const char* source, const String& value) {
  return Language::TranslateText(source).Replace("<0>", value);
}

String SpacedOut(const String& characters) {
  String text = "";
  for (const char16_t unit : characters) text += (text.IsEmpty() ? "" : " ") + String(unit, 1);
  return text;
}

String CutToWidth(String text, int width) {
  while (!text.IsEmpty() && MainPanel::GetStringWidth(text) > width) {
    text = text.Substring(0, text.Length() - 1);
  }
  return text;
}

}  // namespace

MainPanel::MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
  Init(label, defaultText, maxLength, inputMode, itemName);
}

void MainPanel::Init(const String& label, const String& defaultText, int maxLength, int inputMode,
                     const String& itemName) {
  originalText_ = defaultText;
  maxLength_ = maxLength;
  inputMode_ = inputMode;
  if (!itemName.IsNull()) itemName_ = itemName;
  if (inputMode != TextBox::KANA) {
    endMark_ = false;
    trim_ = true;
  }
  maxWidth_ = GetStringWidth(String(u'w', maxLength));

  const String shown = Language::Japanese() ? defaultText : CutToWidth(defaultText, maxWidth_);
  const auto box = std::make_shared<TextBox>(String("") + shown, kColumns, 1, 0);
  box->SetInputMode(inputMode);
  box->SetMaxLength(maxLength);
  defaultText_ = box->GetText();
  btn1_.reset();
  Add(std::make_shared<Label>(label));
  Add(box);
  Add(std::make_shared<Button>("決定"));
  Add(std::make_shared<Button>("戻る"));
}

int MainPanel::GetStringWidth(const String& text) { return Font().StringWidth(text); }

void MainPanel::Show(Canvas& canvas, OnFinishMethod onFinishMethod) {
  end_ = false;
  onFinishMethod_ = std::move(onFinishMethod);
  Start();

  bkCanvas_ = &canvas;
  for (int key = 0; String & label : bkSoftLabels_) label = canvas.GetSoftLabel(key++);
  canvas.SetSoftLabel("", "", nullptr, nullptr);
  canvas.UpdateSoftLabel();
}

String MainPanel::Show(Canvas& /*canvas*/) {
  bkCanvas_ = nullptr;
  end_ = false;
  while (!end_) {
    FepPanel::Show();
    IApplication::Sleep(1);
  }
  return result_;
}

void MainPanel::ComponentAction(const Component& component, int type, int /*param*/) {
  if (type == BUTTON_PRESSED && &component == btn1_.get()) CheckEntry();
  if (type == BUTTON_PRESSED && &component == btn2_.get()) {
    result_ = nullptr;
    end_ = true;
  }
  if (!bkCanvas_) return;  // the blocking loop asks again by itself
  end_ ? Finish() : Start();
}

void MainPanel::CheckEntry() {
  String entry = text_->GetText().Replace("\n", " ");
  if (trim_) entry = entry.Trim();
  if (const String complaint = Complaint(entry); !complaint.IsNull()) {
    Dialog::Show(Dialog::DIALOG_WARNING, "ﾒｯｾｰｼﾞ", complaint);
    return;
  }
  result_ = entry == defaultText_ ? originalText_ : entry + kEndMark;
  while (!endMark_ && result_.EndsWith(kEndMark)) {
    result_ = result_.Substring(0, result_.Length() - 1);
  }
  end_ = true;
}

String MainPanel::Complaint(const String& entry) const {
  if (entry.Contains(kForbiddenPair)) return Filled(kCannotUse, kForbiddenPair);
  if (entry.Replace(kEndMark, "").Trim().IsEmpty()) {
    return Filled("<0>を入力して下さい", Language::TranslateText(itemName_));
  }
  if (entry.View().find_first_of(prohibition_.View()) != std::u16string_view::npos) {
    return Filled(kCannotUse, SpacedOut(prohibition_));
  }
  if (!IsTooLong(entry)) return nullptr;
  if (!Config::DEBUG || inputMode_ != TextBox::NUMBER) return LengthComplaint();
  Log::Info("文字数を超えましたが無視します　※デバッグ版");
  return nullptr;
}

String MainPanel::LengthComplaint() const {
  if (!Language::Japanese()) return Language::TranslateText("内容を短くして下さい");
  if (inputMode_ == TextBox::KANA) {
    return Filled("全角<0>文字以内にして下さい", String::ValueOf(maxLength_ / 2));
  }
  return Filled("<0>文字以内にして下さい", String::ValueOf(maxLength_));
}

bool MainPanel::IsTooLong(const String& entry) const {
  return Language::Japanese() ? GetStringLength(entry) > maxLength_
                              : GetStringWidth(entry) > maxWidth_;
}

void MainPanel::Finish() {
  // Let go of, since it usually holds the screen that holds this panel.
  const OnFinishMethod onFinish = std::exchange(onFinishMethod_, nullptr);
  if (onFinish) onFinish(result_);
  const bool restarted = Current().get() == this && !onFinishMethod_;
  if (restarted) {
    onFinishMethod_ = onFinish;
    end_ = false;
  }
  const auto& [left, right, third, fourth] = bkSoftLabels_;
  bkCanvas_->SetSoftLabel(left, right, third, fourth);
}

}  // namespace fw
