/*
 * Collects built shops into shops_ and builds the window that shows them as a scrolling table. A
 * derived screen calls ListShops and fills counts_ first, then calls Table when it describes
 * itself. The row callbacks look shops up by their position in shops_, so the order of that vector
 * is also the order on screen and the meaning of a selected id.
 */
#include "game/screens/tenants/shop_list_screen.h"

#include <algorithm>

#include "framework/base/log.h"
#include "game/building/tenant.h"
#include "game/core/data/chip_model_data.h"
#include "game/screens/main/camera_flight.h"
#include "game/screens/main/select_form.h"
#include "game/screens/runtime/window_parts.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/shortcuts.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// The strip is pieced together from one picture. The pieces span 11 to 77, 56 to 122, 127 to 193
// and 154 to 220, so neighbours overlap in two places.
Widget Headings(Text figures) {
  const auto piece = [](int x, Area source) {
    return Picture(TopLeft(x, 29, 66, 27), RESGAME_IMG::HEADLINE_WINDOW, source);
  };
  return Group(kWhole).With({
      piece(154, kWholeImage),
      piece(56, {30, 0, 126, kFull}),
      piece(127, {0, 0, 126, kFull}),
      piece(11, {0, 0, 132, kFull}),
      TextBox(TopLeft(132, 31, 83, 12), figures, {.color = kWhite}),
      TextBox(TopLeft(22, 31, 90, 12), "施設名", {.color = kWhite}),
  });
}

}  // namespace

// Appends without clearing, so a second call would list shops twice.
void ShopListScreen::ListShops(int modelId) {
  for (const TenantDataPtr& shop : Store().tenantData_v) {
    // Runs before the filter, so shops that are left out of the table are refreshed too.
    shop->SetParamData();
    if (modelId == kAnyModel || shop->parent->chip_tenantId == modelId) shops_.push_back(shop);
  }
  // Stable, so shops on the same floor keep the store's order.
  std::ranges::stable_sort(shops_, {},
                           [](const TenantDataPtr& shop) { return shop->parent->floor; });
}

// The texts are put together here, so counts_ must be filled before the layout is described. Three
// counts start at 36, 100 and 164.
Widget ShopListScreen::CountBar() const {
  constexpr int kPitch = 64;
  Widget bar = ShopBar(Bottom(2, -4, 230, 20), -13);
  int x = 36;
  for (const Count& count : counts_) {
    const String text = LT(count.name) + " <co=056bd0>" + count.value + "</co>";
    bar.Add(TextBox(Left(x, 0, kPitch - 2, 10), text, {.font = 10, .anchor = Anchor::Left}));
    x += kPitch;
  }
  return bar;
}

Widget ShopListScreen::Table(Text title, Text heading, std::initializer_list<Widget> columns) {
  const Condition isEmpty = [this] { return shops_.empty(); };
  const auto floor = [this](int row) { return AppData::GetFloorText(ShopAt(row).parent->floor); };
  const auto name = [this](int row) {
    // number_shop counts from 0, so the first shop is shown as #1.
    return LT(ShopAt(row).Model().name_) + "#" + (ShopAt(row).number_shop + 1);
  };

  Widget row = Group(TopLeft(1, 1, 211, 18));
  row.With({
      Box(Bottom(0, 1, 209, 1), {kFrameBlue}),
      TextBox(Left(5, 0, 21, 11), floor, {.font = 11, .anchor = Anchor::Left}),
      TextBox(Left(28, 0, 80, 11), name, {.font = 11, .anchor = Anchor::Left}),
  });
  // Seven rows of 20 fill the height of 140 exactly; the body is 142 to leave a frame of 1 around
  // them.
  Widget list = List(TopLeft(0, 0, 212, 140),
                     {.count = CountOf(&shops_), .cellW = 212, .cellH = 20, .rows = 7});
  Widget body = Box(TopLeft(8, 43, 213, 142), {kFrameBlue, kWhite});
  body.With({
      list.If(Not(isEmpty)).Add(row.With(columns)),
      TextBox(Center(0, 0, 180, 12), "施設がありません。").If(isEmpty),
  });
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  return Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, title)
      .Landscape(0, 0)
      .With({
          Headings(heading),
          CountBar(),
          body,
          Picture(TopLeft(220, 5, 16, 38), RESGAME_IMG::WINDOW_BASE2_COVER),
      });
}

bool ShopListScreen::OnSelectedScrollList(int id) {
  // An id outside the list is ignored, as ShopAt would throw on it.
  if (id < 0 || id >= std::ssize(shops_)) return false;
  Log::Info(String("index : ") + id);
  Deref(SelectForm::selectForm_).flight().FocusOn(ShopAt(id));
  // Comes before Pop so that a derived screen can set its result before this one closes.
  OnShopChosen();
  Pop();
  return false;
}

}  // namespace game
