// A notice that the game must be restarted. It offers no key and no touch: there is no way out.
#pragma once

#include "framework/form/library_form_base.h"

namespace fw {

class GameoverForm : public LibraryFormBase {
 public:
  GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
};

}  // namespace fw
