#pragma once

// What the windows about shops have in common.

#include "game/screens/runtime/layout.h"

namespace game {

class ChipModelData;
class Tenant;

int ThumbnailOf(const ChipModelData& model);
// The frame of ICON_COMPAT that tells whether the shop likes its floor.
int CompatFrameOf(const Tenant& origin);

namespace ui {

inline constexpr int kDeepBlue = Rgb(0, 112, 192);
inline constexpr int kSkyBlue = Rgb(0, 176, 240);
inline constexpr int kNavy = Rgb(0, 90, 154);
inline constexpr int kFigureBlue = Rgb(58, 93, 189);
inline constexpr int kWarningRed = Rgb(255, 0, 0);
inline constexpr int kCharcoal = Rgb(32, 32, 32);

// A model's small picture. Give it a box of 120 x 64, and scale it.
Widget Thumbnail(Place place, Binding<int> imageId);
// The shop's room with its clerk.
Widget ShopRoom(Place place, const Tenant* origin);
// The bar for a line of text, with the row of small shops at its left, `shopsY` from its top.
inline constexpr int kShopRowWidth = 48;
Widget ShopBar(Place place, int shopsX = -6, int shopsY = 2);
// A price in hearts is red when the player has too few.
int HeartPriceColor(int price);

}  // namespace ui
}  // namespace game
