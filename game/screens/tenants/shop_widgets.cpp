/*
 * Small helpers for drawing shops: picture and frame lookups, and widgets that several windows
 * share.
 */
#include "game/screens/tenants/shop_widgets.h"

#include "game/building/tenant.h"
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/data/thumbnail_data.h"
#include "game/store/floor_bonus.h"
#include "res/game.h"
#include "res/thumbnail.h"

namespace game {

int ThumbnailOf(const ChipModelData& model) { return Data::thumbnailData()[model.iconId_].img_; }

// Frame 0 is for a model that likes the floor at least once, frame 1 for the rest.
int CompatFrameOf(const Tenant& origin) {
  enum : int { kLiked, kOrdinary };
  return FloorBonus::TimesLiked(origin.Model(), origin.floor) > 0 ? kLiked : kOrdinary;
}

namespace ui {

Widget Thumbnail(Place place, Binding<int> imageId) {
  return Animation(place, RESTHUMBNAIL_SEB::THUMBNAIL, {.image = imageId});
}

// The pointer is followed when the room is drawn, not here, so the tenant must live as long as the
// widget.
Widget ShopRoom(Place place, const Tenant* origin) {
  return Hook(place, [origin](Graphics& g, const Area& box, int /*row*/) {
    AppData::DrawTenantImg(g, box.x, box.y, Deref(origin).chip_tenant);
  });
}

Widget ShopBar(Place place, int shopsX, int shopsY) {
  return Picture(place, RESGAME_IMG::WINDOW_03)
      .Add(Picture(TopLeft(shopsX, shopsY, kShopRowWidth, 15), RESGAME_IMG::T_ICON_00,
                   {0, 4, kFull, 15}));
}

// Blue when CheckHeart accepts the price, otherwise red.
int HeartPriceColor(int price) { return App().CheckHeart(price) ? kFigureBlue : kWarningRed; }

}  // namespace ui
}  // namespace game
