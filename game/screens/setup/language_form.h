#pragma once

#include <functional>

#include "framework/language/language_choice.h"
#include "game/screens/runtime/my_form_base.h"

namespace game {

// Lets the player change the language. It draws nothing: it opens the platform's language panel,
// acts on the answer and closes.
class LanguageForm : public MyFormBase {
 public:
  static constexpr int FORMID_LANGUAGE = 908;
  // Runs after the language has changed.
  using Callback = std::function<void()>;

  LanguageForm() : MyFormBase(FORMID_LANGUAGE) {}

  bool Init() override;
  bool Update() override;
  bool CheckMainWindow() override { return false; }
  String ToString() const override { return "LanguageForm"; }

  // The button that opens this form, at an edge or a corner of the view, or at a point. It shows
  // only where the language may be switched.
  static void DrawButton(Graphics& g, Callback callback, int anchor);
  static void DrawButton(Graphics& g, int x, int y, Callback callback);
  // False when the event was the button's.
  static bool OnButtonTouchEvent(const TouchEvent& e);

 private:
  enum PanelMode : int { kWithTemplates, kAfterFailedDownload, kWithoutTemplates };

  void OpenPanel();
  void ActOn(int choice, const String& argument);
  void PushTemplateUpload(bool japanese);
  void PushDownload(const String& location);

  static inline Callback callback_;
  static inline String langDownloadUrl_;  // offered again the next time

  Vector<Language::OfferedLanguage> languages_;
  bool start_ = false;
  int mode_ = kWithTemplates;
};

}  // namespace game
