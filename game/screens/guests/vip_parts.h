#pragma once

// What the four screens of a VIP's challenge share.

#include "game/screens/runtime/layout.h"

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

// The bar that says how the challenge ended, beside a face from the sheet of emoji.
Widget VerdictBar(Place place, Area emoji, Text verdict);

}  // namespace ui
}  // namespace game
