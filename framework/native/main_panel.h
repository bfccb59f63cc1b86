#pragma once

#include <array>
#include <functional>

#include "framework/native/components.h"
#include "framework/native/fep_panel.h"

namespace fw {

class Canvas;

// Asks for a name or a code. A faulty entry is explained in a message box and asked for again,
// until one passes or the player backs out.
//
//   std::make_shared<MainPanel>("名前", name, 14, TextBox::KANA, nullptr)->Show(canvas, onFinish);
class MainPanel : public FepPanel {
 public:
  // Gets null when the player backed out. An edited KANA entry ends with U+0008, which keeps it
  // from being translated; an unedited one is the default text exactly as it was given.
  using OnFinishMethod = std::function<void(const String& result)>;

  MainPanel() = default;
  MainPanel(const String& label, const String& defaultText, int maxLength, int inputMode,
            const String& itemName);
  // `maxLength` is in half-width cells; outside Japanese, the width of so many letters "w".
  void Init(const String& label, const String& defaultText, int maxLength, int inputMode,
            const String& itemName);

  virtual void Show(Canvas& canvas, OnFinishMethod onFinishMethod);
  // Blocks.
  virtual String Show(Canvas& canvas);
  void ReStart() { Start(); }

  void SetProhibition(const String& characters) { prohibition_ = characters; }
  void SetItemName(const String& name) { itemName_ = name; }
  void SetEndMark(bool enable) { endMark_ = enable; }
  void SetTrim(bool enable) { trim_ = enable; }

  static int GetStringWidth(const String& text);

 protected:
  void ComponentAction(const Component& component, int type, int param) override;

 private:
  void CheckEntry();
  // Why the entry is refused, in the player's language; null when it passes.
  String Complaint(const String& entry) const;
  String LengthComplaint() const;
  bool IsTooLong(const String& entry) const;
  void Finish();

  Canvas* bkCanvas_ = nullptr;  // null on the blocking road, which leaves the soft keys alone
  std::array<String, 4> bkSoftLabels_;
  OnFinishMethod onFinishMethod_;
  int maxLength_ = 0;
  int maxWidth_ = 0;
  int inputMode_ = TextBox::KANA;
  String prohibition_ = "/|<>";
  String itemName_ = "名前";
  String defaultText_;
  String originalText_;
  String result_;
  bool endMark_ = true;
  bool trim_ = false;
  bool end_ = false;
};

// The panel of the support tool.
class InputPanel : public MainPanel {
 public:
  using MainPanel::MainPanel;
};

}  // namespace fw
