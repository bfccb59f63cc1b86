// The main screen's side of the bridge: what the other screens ask of it.

#include "game/core/screen_bridge.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/demolition.h"

namespace game::MainScreen {
namespace {

SelectForm& Screen() { return Deref(SelectForm::selectForm_); }

}  // namespace

MainScreenFields& Fields() { return Screen(); }

MainState State() { return SelectForm::GetState(); }
void changeState(MainState state, int modelId) { Screen().changeState(state, modelId); }

void Push(const FormPtr& form) { Screen().Push(form); }

int GetGameWidth() { return Screen().GetGameWidth(); }
int GetGameHeight() { return Screen().GetGameHeight(); }
void SetScale(int scale) { Screen().SetScale(scale); }

void UpdateStaticRender() { Screen().UpdateStaticRender(); }

}  // namespace game::MainScreen
