// What the simulation asks of the main screen.

#include "game/core/screen_bridge.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_view.h"
#include "game/store/demolition.h"

namespace game::MainScreen {
namespace {

SelectForm& Screen() { return Deref(SelectForm::selectForm_); }

InfoBarController& InfoBars() { return InfoBarController::GetInstance(); }

}  // namespace

MainScreenFields& Fields() { return Screen(); }

MainState State() { return SelectForm::GetState(); }
void changeState(MainState state, int modelId) { Screen().changeState(state, modelId); }
bool isShowAllIconState() { return SelectForm::isShowAllIconState(); }
bool Ch_DrawMiddleWindow() { return Store().flg_middleWindow; }

void Push(const FormPtr& form) { Screen().Push(form); }

void AddInfoBar(int popupId, const String& text, int amount) {
  InfoBars().AddInfo(popupId, text, amount);
}

void ResetInfoBars() { InfoBars().Reset(); }
void SerializeInfoBars(OutputStream& out) { InfoBars().Serialize(out); }
void DeserializeInfoBars(InputStream& in) { InfoBars().Deserialize(in); }

int GameViewWidth() { return Painting::ViewWidth(); }
int GameViewHeight() { return Painting::ViewHeight(); }
int GetGameWidth() { return Screen().GetGameWidth(); }
int GetGameHeight() { return Screen().GetGameHeight(); }
void SetScale(int scale) { Screen().SetScale(scale); }

bool CheckViewArea(int x, int y, int marginX, int marginY) {
  return Screen().CheckViewArea(x, y, marginX, marginY);
}

bool CheckViewAreaX(int x, int marginX) { return Screen().CheckViewAreaX(x, marginX); }

void UpdateStaticRender() { Screen().UpdateStaticRender(); }
void InsertGameObject(const GameObject& object) { Screen().storeView().objects().Insert(object); }

}  // namespace game::MainScreen
