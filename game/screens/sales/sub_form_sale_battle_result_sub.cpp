/*
 * Shows whether a season's sales battle was won, together with the battle's gauge. The verdict is
 * read from the store when the form is made, and Describe builds the window around it. OnUpdate
 * advances frame_, on which the verdict's drawing, the line about visitors and the handling of
 * taps depend. A tap during the animation skips to its end; a later one closes the battle in the
 * store, then the window, and OnFinish runs the matching event.
 */
#include "game/screens/sales/sub_form_sale_battle_result_sub.h"

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "game/core/data/event_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/game.h"
#include "res/gauge.h"

namespace game {
namespace {

using namespace ui;

constexpr int kWordLanded = 40;  // updates
// Ten updates after the word has landed, so that the line about its effect follows the verdict.
constexpr int result_animeTime = 50;

Widget Hint() {
  Widget strip = Picture(TopLeft(-15, 99, 240, 20), RESGAME_IMG::WINDOW_03);
  return strip.With({
      TextBox(Left(22, -1, 200, 10), "イベントを開催すると成功しやすいようです",
              {.font = 10, .anchor = Anchor::Left}),
      Picture(TopLeft(7, 3, 12, 12), RESCOM_IMG::IDEA),
  });
}

}  // namespace

SubFormSaleBattleResultSub::SubFormSaleBattleResultSub()
    : title(LT("<0> 商戦", Calendar().GetSeasonText())), isFail(!Store().saleBattleResult) {}

Layout SubFormSaleBattleResultSub::Describe() {
  // Handed over as a function, because frame_ goes on counting after the layout has been built.
  // After a failure it stays false, and the hint takes its turn instead.
  const auto showEffect = [this] { return !isFail && frame_ >= result_animeTime; };
  Widget window = Window(RESCOM_IMG::WINDOW_SALERESULT2, {0, 0, 210, 90});
  window.With({
      TextBox(Center(0, -32, 180, 16), &title, {.font = 16, .color = kWhite}),
      TextBox(Center(-46, -6, 55, 14), "準備...",
              {.font = 14, .color = kWhite, .anchor = Anchor::Left, .border = Rgb(32, 32, 32)}),
      Hook(TopLeft(116, 30, 88, 18), this, &SubFormSaleBattleResultSub::OnDrawResult),
      TextBox(Center(0, 13, 180, 12), "1ヵ月間の来店数に期待できそう").If(showEffect),
      Hook(Center(0, 35, 102, 16), this, &SubFormSaleBattleResultSub::OnDrawSaleGauge),
      Hint().If(&isFail),
  });
  return {.rightKey = SoftLabel::NONE, .tapAnywhere = true, .widgets = {window}};
}

void SubFormSaleBattleResultSub::OnDrawResult(Graphics& g, int x, int y) const {
  // The word shrinks from 1.8 times its size to its normal size while it fades in, both over the
  // first 40 updates.
  const float scale = Util::RateConvert(frame_, 0, kWordLanded, 1.8f, 1.0f, true);
  const int alpha = Util::RateConvert(frame_, 0, kWordLanded, 0, 255, true);
  g.SetColor(isFail ? Rgb(251, 55, 55) : Rgb(249, 226, 97));
  g.PushRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  g.PushFont(16);
  g.PushMatrix(Matrix::ScaleTemporary(scale, scale));
  g.DrawStringBold(LT(isFail ? "期待薄" : "大成功"), x, y + 8, kBlack, Anchor::Left);
  g.PopMatrix();
  g.PopFont();
  g.PopRenderMode();
}

void SubFormSaleBattleResultSub::OnDrawSaleGauge(Graphics& g, int x, int y) const {
  constexpr int kStrips = 4;
  constexpr int kEmptyStrip = 1;
  constexpr int kFullStrip = 3;
  const ImagePtr sheet = Res::GetImage(RESGAUGE_IMG::GAUGE_SALEBATTLE);
  const int width = Deref(sheet).GetWidth();
  const int height = sheet->GetHeight() / kStrips;
  // A full gauge fills the width less 2 pixels: on a sheet 102 wide, the fill runs from 0 to 100.
  const int filled = Util::RateConvert(Store().saleBattleGauge_value, 0,
                                       PlayerData::SALE_BATTLE_GAUGE_FULL, 0, width - 2, true);
  g.DrawImage(sheet, x, y, 0, kEmptyStrip * height, width, height);
  // The full strip is cut off at the filled width and covers part of the empty one, so it must be
  // drawn second.
  g.DrawImage(sheet, x, y, 0, kFullStrip * height, filled, height);
}

bool SubFormSaleBattleResultSub::OnTouch(Key::ID key) {
  if (!IsTap(key)) return false;
  // An early tap only jumps to update 50, where the word is at rest and the effect line may show.
  // It takes another tap to leave.
  if (frame_ < result_animeTime) {
    frame_ = result_animeTime;
    return false;
  }
  Store().CloseSaleBattle();
  Pop();
  return false;
}

void SubFormSaleBattleResultSub::OnFinish() {
  const bool won = Store().saleBattleResult;
  ScriptEvent::ExecEvent(won ? EventData::EVENT_PRESALE_SUCCESS : EventData::EVENT_PRESALE_FAIL);
}

FormPtr Screens::SaleBattleResult() { return std::make_shared<SubFormSaleBattleResultSub>(); }

}  // namespace game
