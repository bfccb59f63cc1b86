// The framework's language chooser: a window with a row for each language. It pops itself after a
// choice, with the chosen index in its first result, or after going back, with no results.
#pragma once

#include "framework/form/library_form_base.h"

namespace fw {

class LanguageSelectForm : public LibraryFormBase {
 public:
  // A chooser needs its languages before it is drawn.
  LanguageSelectForm() : LibraryFormBase(FORMID_LANGUAGESELECT) {}
  // `location` is that of a custom language pack; it is kept for the caller.
  LanguageSelectForm(Array<String> langs, int index, const String& location);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

  // The chosen index in decimal, and a second entry that stays null; both null after going back.
  const Array<String>& GetResults() const { return results_; }
  const String& Location() const { return location_; }

 protected:
  bool OnTouchEvent(TouchEvent& event) override;

 private:
  void MoveSelection(int step);

  Array<String> langs_;
  int index_ = 0;
  String location_;
  Array<String> results_{Array<String>(2)};
};

}  // namespace fw
