// The main screen's side of the bridge: what the application, the drawing helpers and the saves
// ask of it.

#include "game/core/screen_bridge.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/store/demolition.h"

namespace game::MainScreen {
namespace {

SelectForm& Screen() { return Deref(SelectForm::selectForm_); }

InfoBarController& InfoBars() { return InfoBarController::GetInstance(); }

}  // namespace

MainScreenFields& Fields() { return Screen(); }

MainState State() { return SelectForm::GetState(); }
void changeState(MainState state, int modelId) { Screen().changeState(state, modelId); }

void Push(const FormPtr& form) { Screen().Push(form); }

void ResetInfoBars() { InfoBars().Reset(); }
void SerializeInfoBars(OutputStream& out) { InfoBars().Serialize(out); }
void DeserializeInfoBars(InputStream& in) { InfoBars().Deserialize(in); }

int GameViewWidth() { return Painting::ViewWidth(); }
int GameViewHeight() { return Painting::ViewHeight(); }
int GetGameWidth() { return Screen().GetGameWidth(); }
int GetGameHeight() { return Screen().GetGameHeight(); }
void SetScale(int scale) { Screen().SetScale(scale); }

void UpdateStaticRender() { Screen().UpdateStaticRender(); }

}  // namespace game::MainScreen
