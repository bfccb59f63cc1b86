/*
 * Announces the store's place in the ranking, with a ribbon, a scene and a guide that differ
 * between good and bad news. The constructor takes the place from the store and derives the band
 * and the verdict from it; the layout, the jingle and the guide's animation all follow from the
 * band. A tap closes the window and opens the reward if a prize is set. Without a prize, OnFinish
 * itself runs the closing event and claims the special ranking.
 */
#include "game/screens/sales/sub_form_sale_ranking2_sub.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/data/event_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/store/script_event.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/effect.h"
#include "res/event.h"
#include "res/form_editor.h"

namespace game {
namespace {

using namespace ui;

constexpr int kCheerFrames = 10;  // the end of the guide's animation, which bad news leaves out
constexpr int kRankBoxW = 40;
constexpr int kCommaFrame = 10;

int GuideFrames() { return Deref(Res::GetSeb(RESEVENT_SEB::GUIDE00_ACTION)).GetMaxFrame(); }

int WidthOf(char16_t digit) { return digit == u',' ? 3 : 8; }

// In pixels: "1,234" has four digits of 8 and a comma of 3, which makes 35.
int WidthOf(const String& digits) {
  int width = 0;
  for (const char16_t digit : digits) width += WidthOf(digit);
  return width;
}

// The band's number is the index of its ending, so the placed bands must count from 0 to 2 in this
// order. UNPLACED has no ending and returns first.
String Verdict(RankingBand band) {
  if (band == RankingBand::UNPLACED) return FormTexts::LT("ランク外でした...");
  constexpr FixedArray kEndings{"1位でした！", "上位でした。", "100位以内でした。"};
  return FormTexts::LT("結果は") + FormTexts::LT(kEndings[static_cast<int>(band)]);
}

Widget Scene(bool goodNews, bool fireworks) {
  Widget scene = Group(Center(0, -20, 220, 80)).Clip();
  scene.With({
      goodNews ? Picture(Center(0, 0, 220, 81), RESEVENT_IMG::BG00)
               : Picture(Center(0, 1, 220, 80), RESEVENT_IMG::BG01),
      Animation(TopLeft(3, 38, 32, 40), RESEVENT_SEB::RABBIT00, {.step = 1}).Flip(),
  });
  if (fireworks) {
    scene.With({
        Animation(TopLeft(43, 39), RESEFFECT_SEB::EF_FIREWORK, {.step = 3}),
        Animation(TopLeft(171, 6), RESEFFECT_SEB::EFF_FIREWORK, {.step = 3}).Scale(70),
    });
  }
  return scene.Add(Animation(TopLeft(185, 38, 32, 40), RESEVENT_SEB::RABBIT00, {.step = 1}));
}

}  // namespace

// Each member builds on the one before: the band needs departRank, and the verdict needs band_.
// Their order of declaration in the class must stay the same, since that decides the order of
// initialisation.
SubFormSaleRanking2Sub::SubFormSaleRanking2Sub(Prize prize)
    : prize_(prize),
      departRank(Store().now_departRank),
      band_(BandOfPlace(departRank)),
      result(Verdict(band_)) {}

Layout SubFormSaleRanking2Sub::Describe() {
  Widget plate = Box(Center(0, 43, 204, 41), {Rgb(191, 255, 232), Rgb(238, 255, 254)}).Shadow();
  plate.With({
      TextBox(Center(17, 1, 160, 28), &result, {.lineSpace = 2}),
      Animation(TopLeft(6, 5, 32, 32), RESEVENT_SEB::GUIDE00_ACTION, {.frame = &clerkFrame}),
  });
  Widget ribbon = Picture(Center(0, -77, 200, 40), IsGoodNews() ? RESCOM_IMG::MONTHLY_RIBBON
                                                                : RESCOM_IMG::MONTHLY_RIBBON_LOW);
  // The suffix starts 3 pixels after the centred number. For place 12 the digits are 16 wide, so
  // it begins 11 right of the centre.
  ribbon.With({
      Hook(Center(0, 0, kRankBoxW, 12), this, &SubFormSaleRanking2Sub::OnDrawRank),
      Label(Center(WidthOf(Comma(departRank)) / 2 + 3, 0), PlaceSuffix(departRank),
            {.color = kWhite, .anchor = Anchor::Left}),
  });
  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "結果");
  window.With({plate, Scene(IsGoodNews(), band_ == RankingBand::FIRST), ribbon});
  return {
      .rightKey = SoftLabel::NONE, .tapAnywhere = true, .jingle = Jingle(), .widgets = {window}};
}

int SubFormSaleRanking2Sub::Jingle() const {
  return IsGoodNews() ? AppData::RESSOUND_SE_MEDALGAME_GK : AppData::RESSOUND_SE_KANASHIMI;
}

void SubFormSaleRanking2Sub::OnUpdate() {
  CountFrame(frame_);
  // Good news plays up to the last frame; bad news stops 10 frames before the end of the count.
  if (clerkFrame < GuideFrames() - (IsGoodNews() ? 1 : kCheerFrames)) ++clerkFrame;
}

// The digits shrink into place while the guide reacts.
void SubFormSaleRanking2Sub::OnDrawRank(Graphics& g, int x, int y) const {
  const String digits = Comma(departRank);
  const float scale = Util::RateConvert(frame_, 0, GuideFrames() - kCheerFrames, 2.0f, 1.0f, true);
  // From the left edge of the box to the left edge of the centred digits: a 16-pixel number starts
  // 12 pixels in.
  x += kRankBoxW / 2 - WidthOf(digits) / 2;
  g.PushMatrix(Matrix::ScaleTemporary(scale, scale));
  for (const char16_t digit : digits) {
    // Frames 0 to 9 of the sheet are the digits, and frame 10 is the comma.
    App().resCom().DrawSeb(g, x, y + 1, RESCOM_SEB::NUM_0,
                           digit == u',' ? kCommaFrame : digit - u'0');
    x += WidthOf(digit);
  }
  g.PopMatrix();
}

bool SubFormSaleRanking2Sub::OnTouch(Key::ID key) {
  if (!IsTap(key)) return false;
  // This window goes before the reward comes, so the reward takes its place. prize_ is still read
  // after Pop, so the form has to outlive that call.
  Pop();
  if (prize_.IsSet()) Push(Screens::Reward(prize_.type, prize_.value));
  return false;
}

void SubFormSaleRanking2Sub::OnFinish() {
  // Jingle depends on band_ alone, so this names the same sound that the layout gave.
  App().StopSe(Jingle());
  // A prize's own window checks the special ranking; half a prize leads nowhere.
  if (!prize_.IsNothing()) return;
  ScriptEvent::ExecEvent(EventData::EVENT_SALE_RANKING_LESS_THAN_100);
  ClaimSpecialRanking();
}

}  // namespace game
