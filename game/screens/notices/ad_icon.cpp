/*
 * Draws one cell from a sheet of advertisement icons, ten to a row, scaled to the wanted size.
 */
#include "game/screens/notices/ad_icon.h"

#include "framework/graphics/graphics.h"
#include "game/core/data/ad_data.h"
#include "game/core/res.h"
#include "res/game.h"

namespace game {

void DrawAdIcon(Graphics& g, const AdData& ad, int x, int y, int size) {
  constexpr int kColumns = 10;
  constexpr int kCell = AdData::ICON_SIZE;
  if (ad.adIcon_id_ < 0) return;
  // Icon 23, for example, is cut from column 3 of row 2, both counted from 0.
  g.DrawScaledImage(Res::GetImage(RESGAME_IMG::AD_ICON), x, y, size, size,
                    ad.adIcon_id_ % kColumns * kCell, ad.adIcon_id_ / kColumns * kCell, kCell,
                    kCell);
}

}  // namespace game
