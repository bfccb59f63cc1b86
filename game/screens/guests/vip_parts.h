#pragma once

// What the four screens of a VIP's challenge share.

#include "game/screens/runtime/window_parts.h"

namespace game {

class ChipModelData;
class CustomerData;
class VipData;

CustomerData& CustomerOf(const VipData& vip);
const ChipModelData& ShopLikedBy(const VipData& vip);

namespace ui {

Widget VipWindow(int dy, Text title);

// The VIP, waiting and facing left. The feet are at the top left corner of a box of 40 x 4.
Widget WaitingVip(int dx, int dy, Binding<int> image, int firstFrame);
Widget LikesBalloon(Place tip, Text shopName);

// The bar that says how the challenge ended.
Widget VerdictBar(Place place, EmojiId emoji, Text verdict);

}  // namespace ui
}  // namespace game
