#include "game/screens/main/sale_mode.h"

#include "game/core/data/sale_data.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/tap_room.h"
#include "game/store/store_commands.h"
#include "res/com.h"

namespace game::SaleMode {
namespace {

void GoBack(SelectForm& screen) {
  StoreCommands::EndSaleChoice();
  screen.saleId_ = SelectForm::kNoSale;
  screen.LeaveMode();
  screen.Push(Screens::SaleEventPicker());
}

}  // namespace

void StateEvent(SelectForm& screen) {
  screen.SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  StoreCommands::MarkSaleCandidates();
  const std::optional<Address> cell = screen.TakeConfirmedCell();
  if (cell && IsInStore(*cell)) Proc_sale(screen.saleId_, *cell);
  if (WasBackPressed()) GoBack(screen);
}

void Proc_sale(int saleId, Address centre) {
  const CommandResult started = StoreCommands::StartSale(saleId, centre);
  started.ExplainRefusal();
  if (started.WasDone()) App().PlaySe(AppData::RESSOUND_SE_06_DECIDE);
}

// The ribbon is all that the mode says of what it waits for, so the bars make way for it. It
// stands at its own place, or as near below it as it keeps clear of the cells on offer and the
// shops in view; where the shops leave no room there, in a wide view, at the top of the room
// right of the status bar, which the hidden menu buttons leave free, or as near below.
std::optional<BoxI> RibbonBox() {
  using namespace Painting;
  constexpr int kRibbonY = 50;
  constexpr int kBesideTheStatusBarY = 2;  // below the view's top edge
  if (SelectForm::GetState() != MainState::EVENT) return std::nullopt;
  const int width = WidthOf(RESCOM_IMG::MONTHLY_RIBBON);
  const int height = HeightOf(RESCOM_IMG::MONTHLY_RIBBON);
  const BoxI own{StageX(width), kRibbonY, width, height};
  if (const std::optional<BoxI> box = TapRoom::BannerBoxAheadOfTheBars(own)) return box;
  const std::optional<int> beside = RightOfStatusBarWithoutTheButtons(width);
  if (!beside) return std::nullopt;
  const BoxI besideTheStatusBar{*beside, SafeArea().Top + kBesideTheStatusBarY, width, height};
  return TapRoom::BannerBoxAheadOfTheBars(besideTheStatusBar);
}

void DrawSaleEvent(Graphics& g) {
  using namespace Painting;
  const std::optional<BoxI> box = RibbonBox();
  if (!box) return;
  const Panel ribbon(g, box->x, box->y);
  ribbon.Image(RESCOM_IMG::MONTHLY_RIBBON);
  ribbon.Text(LT("イベントを設定する場所を選んで下さい"), {35, 10, 128, 16}, kWhite, kCentre);
}

}  // namespace game::SaleMode
