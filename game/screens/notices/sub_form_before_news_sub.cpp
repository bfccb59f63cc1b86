/*
 * Lays out a still notice that the newspaper has come: a small landscape page with a speech
 * balloon, set in a titled window. The form keeps no state and handles no key of its own; it only
 * describes its widgets and leaves the closing to its base class.
 */
#include "game/screens/notices/sub_form_before_news_sub.h"

#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "res/com.h"
#include "res/game.h"
#include "res/select.h"

namespace game {

using namespace ui;

// The hedges' rows start a little above their strip, which the page's foot cuts to the first row.
constexpr int kHedgesTop = 120;
constexpr int kHedgesRaised = -4;

Layout SubFormBeforeNewsSub::Describe() {
  Widget announcement = Picture(Top(0, 3, 201, 63), RESGAME_IMG::QUESTIONNAIRE_BALOON);
  announcement.Add(
      TextBox(Center(0, -4, 177, 40),
              "店長！あのバザール通信から\n新聞が届きましたよ！\nさっそく読んでみましょう！",
              {.anchor = Jp() ? Anchor::Center : Anchor::Left, .lineSpace = 1}));
  // The clip is needed because the scenery is taller than the page: the ground runs down to 112 +
  // 116 = 228 and the hedges to 160, while the page ends at 132, so only 12 pixels of hedge show.
  Widget page = Group(TopLeft(12, 37, 215, 132)).Clip();
  page.With({
      Box(kWhole, {kWhite}).Alpha(154),
      Picture(TopLeft(0, 77, 215, 45), RESGAME_IMG::MOUNTAIN_WINTER),
      Picture(TopLeft(0, 112, 215, 116), RESSELECT_IMG::GROUND_SUMMER),
      Picture(TopLeft(167, 88, 48, 32), RESGAME_IMG::T_ICON_00).Flip(),
      Picture(TopLeft(58, 101, 14, 19), RESGAME_IMG::DUCK_1, {0, 0, 14, kFull}),
      Picture(TopLeft(68, 108, 13, 10), RESGAME_IMG::NEWS_C1),
      Picture(TopLeft(120, 80, 40, 40), RESGAME_IMG::PHOTO_G1, {0, 0, 40, kFull}).Flip(),
      announcement,
      Speech(TopLeft(65, 99), "私が書きました"),
      Tiles(TopLeft(0, kHedgesTop, 215, 40), RESSELECT_IMG::BUSH_SPRING, kWholeImage,
            kHedgesRaised),
  });
  Widget window = Window(RESCOM_IMG::WINDOW_BASE4, {0, 20, 240, 240}, "バザール通信");
  // The empty group spans the whole window as a button for Key::_0, so the player need not aim at
  // anything.
  window.With({
      Group(kWhole).Button(Key::_0),
      page,
      Picture(TopLeft(30, 9, 13, 10), RESGAME_IMG::NEWS_C1),
      Picture(TopRight(-30, 9, 13, 10), RESGAME_IMG::NEWS_C1),
  });
  return {.rightKey = SoftLabel::NONE, .widgets = {window}};
}

FormPtr Screens::BeforeNews() { return std::make_shared<SubFormBeforeNewsSub>(); }

}  // namespace game
