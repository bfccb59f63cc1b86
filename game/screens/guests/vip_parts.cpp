/*
 * Looks up the table entries behind a VIP and builds the widgets that the challenge screens have
 * in common.
 */
#include "game/screens/guests/vip_parts.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/customer_data.h"
#include "game/core/data/data.h"
#include "game/core/data/vip_data.h"
#include "res/chara.h"
#include "res/com.h"
#include "res/game.h"

namespace game {

// The id is used as an index as it stands, so it must be a valid one. The result is writable
// although the VIP is const.
CustomerData& CustomerOf(const VipData& vip) { return Data::customerData()[vip.vip_charaId_]; }

const ChipModelData& ShopLikedBy(const VipData& vip) {
  return Data::chipModelData()[vip.appear_requireTenant_];
}

namespace ui {

Widget VipWindow(int dy, Text title) {
  return Window(RESCOM_IMG::WINDOW_BASE_06, {0, dy, 240, 240}, title);
}

// Flips the sheet that faces right. A different firstFrame lets two figures wait out of step.
Widget WaitingVip(int dx, int dy, Binding<int> image, int firstFrame) {
  return Animation(Center(dx, dy, 40, 4), RESCHARA_SEB::CH_WAIT_RIGHT,
                   {.frame = firstFrame, .step = 1, .image = image})
      .Flip();
}

Widget LikesBalloon(Place tip, Text shopName) {
  return Speech(tip, Filled("<0>が好き", {shopName}));
}

// The text starts at 34 and is 196 wide, so it ends at 230, within a bar of 240.
Widget VerdictBar(Place place, EmojiId emoji, Text verdict) {
  return Picture(place, RESGAME_IMG::WINDOW_03)
      .With({
          Emoji(11, 0, emoji),
          TextBox(Left(34, 0, 196, 9), verdict, {.font = 9}),
      });
}

}  // namespace ui
}  // namespace game
