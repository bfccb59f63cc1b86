/*
 * Builds the sharing action and the small widgets used around a score.
 */
#include "game/screens/reports/score_parts.h"

#include "framework/native/sns_share_util.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/share_text.h"
#include "res/com.h"
#include "res/event.h"

namespace game {

void ShareScore() {
  SNSShareUtil::ShareScreenshot(ShareText(), "", [] { FormManager::GetInstance().DrawAllForms(); });
}

namespace ui {

// Only attaches the key. A screen that adds this button must answer kShareKey itself and call
// ShareScore.
Widget ShareButton(Place place) {
  return Picture(place, RESCOM_IMG::ANNUAL_BUTTON)
      .Button(kShareKey)
      .Add(TextBox(Center(0, 0, 80, 12), "シェアする", {.color = kWhite}));
}

Widget NewRecordMark(int x, int y, Condition shown) {
  return Picture(TopLeft(x, y, 36, 14), RESCOM_IMG::NEW_RECORD).If(shown);
}

// Figures given different first frames cheer out of step with one another.
Widget Cheerer(Place place, int image, int firstFrame) {
  return Animation(place, RESEVENT_SEB::RANKING_ACTION,
                   {.frame = firstFrame, .step = 1, .image = image});
}

}  // namespace ui
}  // namespace game
