// The help for the screen-cursor mode of game controllers, shown at most once a run. It closes
// when the cursor mode ends, on the select key, on "戻る" or on a tap anywhere.
#pragma once

#include "framework/form/library_form_base.h"

namespace fw {

class ControllerForm : public LibraryFormBase {
 public:
  // The first call of the run pushes the help; later calls do nothing.
  static void Start();

  ControllerForm() : LibraryFormBase(FORMID_CONTROLLER) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

 protected:
  bool OnTouchEvent(TouchEvent& event) override;

 private:
  static inline bool disp = false;
};

}  // namespace fw
