// The forms that live as long as the application: their side of game/core/screen_bridge.h.

#include "game/core/app_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/boot/boot_form.h"
#include "game/screens/boot/title_form.h"
#include "game/screens/ending/ending_form.h"
#include "game/screens/main/select_form.h"

namespace game::ScreenRuntime {

void CreateTopForms(AppData& app) {
  app.frmBoot_ = std::make_shared<BootForm>();
  app.frmTitle_ = std::make_shared<TitleForm>();
  app.frmSelect_ = std::make_shared<SelectForm>();
  app.frmEnding_ = std::make_shared<EndingForm>();  // nothing in the game shows it
}

FormPtr Boot() { return App().frmBoot_; }

}  // namespace game::ScreenRuntime
