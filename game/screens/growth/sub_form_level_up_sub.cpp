/*
 * Shows a shop's rise in level: price and popularity count up from the old figures to the new, and
 * the bonus form follows. Two clocks run side by side. The key frames of the widgets follow the
 * layout's timeline, while `tempAnime_cnt`, advanced in OnUpdated, drives the opening band, the
 * counting, the hop and the moment the button appears. A press before that moment sets the counter
 * to its end; a later one goes on to the bonus points.
 */
#include "game/screens/growth/sub_form_level_up_sub.h"

#include "game/building/tenant.h"
#include "game/core/app_data.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/easing.h"
#include "game/core/screen_bridge.h"
#include "game/screens/growth/sub_form_level_up_bonus_sub.h"
#include "game/screens/tenants/shop_widgets.h"
#include "game/store/tenant_data.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kNext = Key::_0;
constexpr int kPlateBlue = Rgb(0, 129, 177);

// The two rows differ by a few units and in the yellow of their increase.
struct RiseLook {
  int y;
  RESGAME_IMG::Id icon;
  const char* name;
  int figureX;
  int increaseX;  // from the plate's right edge
  int increaseColor;
  int shownAt;  // the timeline frame that shows the increase
};
// These are the indices into kRiseLooks, so both must keep the same order.
enum RiseIndex : int { kPrice, kTopic };
// The increases appear one after the other, at frames 21 and 31.
constexpr FixedArray kRiseLooks{
    RiseLook{69, RESGAME_IMG::LVUP_ICON2, "価格", 1, -57, Rgb(255, 252, 88), 21},
    RiseLook{96, RESGAME_IMG::LVUP_ICON3, "評判", 2, -58, Rgb(255, 252, 0), 31}};

// The name keeps clear of the icon in both rows.
Widget Caption(const RiseLook& look) {
  return Picture(TopLeft(5, 4, 16, 16), look.icon)
      .Add(Label(Left(18, 1), look.name, {.color = kSkyBlue, .anchor = Anchor::Left}));
}

Widget FadingCover() {
  // Fully black for one frame, then clear over the next ten.
  return Box(Top(0, 23, 240, 128), {kBlack})
      .Hidden()
      .Keys({{}, {.start = 1, .frames = 10, .tween = Tween::Eased, .alpha = 0}});
}

Widget Ribbon(Text text) {
  return Picture(Top(2, 1, 200, 40), RESCOM_IMG::MONTHLY_RIBBON)
      .Add(TextBox(Center(0, -3, 130, 12), text, {.color = kWhite, .border = Rgb(0, 176, 80)}));
}

}  // namespace

SubFormLevelUpSub::SubFormLevelUpSub(Tenant& tenant)
    : t_data(&Deref(tenant.tenantData)),
      tenanatName_(tenant.Model().name_),
      imgId_(ThumbnailOf(tenant.Model())) {
  // The level has already been raised when the form opens, so the old figures are those of `level
  // - 1`, and the shop must have risen at least once. Levels count from 0 but are shown from 1: a
  // `tenant_lv` of 2 compares levels 1 and 2, and the ribbon says 3.
  const int level = t_data->tenant_lv;
  const Array<int> before = GetTenantParamLv(*t_data, level - 1);
  const Array<int> after = GetTenantParamLv(*t_data, level);
  income_ = {before[TenantData::PID_INCOME], after[TenantData::PID_INCOME]};
  topic_ = {before[TenantData::PID_TOPIC], after[TenantData::PID_TOPIC]};
  ribbonText_ = LT(tenanatName_) + " " + LT("LV") + " " + (level + 1);
  // Played on construction, so creating the form is enough to sound it.
  App().PlaySe(AppData::RESSOUND_SE_LEVELUP);
}

// A figure that counts up, and beside it the increase, which hops.
Widget SubFormLevelUpSub::RiseRow(Rise rise, int lookIndex) {
  const RiseLook& look = kRiseLooks[lookIndex];
  constexpr int kJumpUnit = 10000;
  // Takes `rise` by value, since the parameter is gone by the time the binding runs. The count
  // starts at WAIT_2, just as the band goes away, and ends at SHOWLEVELUP, when the button comes.
  const auto counted = [this, rise] {
    return Util::RateConvert(tempAnime_cnt, WAIT_2, SHOWLEVELUP, rise.before, rise.after, true);
  };
  // `py` is in ten-thousandths of a unit and its sign is turned: 20000 gives a shift of -2. From
  // TEXTJUMP on the text rests at 0.
  const auto hop = [this] {
    return tempAnime_cnt < TEXTJUMP ? -tempAnime_jumpObj.py / kJumpUnit : 0;
  };

  Widget increase = Box(Right(-1, 0, 137, 26), {kPlateBlue});
  // Hides the whole plate, text included, until the row's own frame.
  increase.Keys({{.frames = look.shownAt, .visible = false}});
  // The increase is worked out once, when the layout is described: 120 to 150 gives "+30".
  increase.With({
      Label(Right(look.increaseX, 0), Filled("+<0>", {rise.after - rise.before}),
            {.color = look.increaseColor, .anchor = Anchor::Right, .border = Rgb(154, 109, 0)})
          .Dy(hop),
      Label(Right(-4, 0), "上がった", {.color = kBlack, .anchor = Anchor::Right}),
  });
  Widget figure = Box(Left(look.figureX, 0, 97, 26),
                      {kPlateBlue, Rgb(90, 177, 255), Rgb(150, 218, 255), Rgb(239, 255, 142)});
  figure.With({
      Caption(look),
      Label(Center(42, 0), counted,
            {.color = kWhite, .anchor = Anchor::Right, .border = kCharcoal}),
  });
  return Group(Top(0, look.y, kFull, 26)).With({increase, figure});
}

Widget SubFormLevelUpSub::FrontBand() {
  constexpr int kWidth = 240;
  // Runs from 0 to 120, half the band's width, and bounces at the end. The band clips the text, so
  // none of it shows outside.
  const auto slide = [this] { return Easing::OutBounce(tempAnime_cnt, WAIT_2, 0, kWidth / 2); };
  Widget band = Box(Center(0, 0, kWidth, 50), {Rgb(0, 0, 255)}).Alpha(128).Clip();
  band.Add(Label(Center(0, 0), "レベルアップ", {.font = 25, .color = kWhite, .border = kBlack})
               .Dx(slide));
  return band.If([this] { return tempAnime_cnt < WAIT_2; });
}

Layout SubFormLevelUpSub::Describe() {
  constexpr int kTimelineFrames = 60;
  Widget stage = Group(Top(-1, 27, 234, 156)).Clip();
  stage.With({
      Picture(Top(0, -79, 240, 146), RESEVENT_IMG::BG03),
      Thumbnail(Top(0, 1, 120, 64), &imgId_),
      RiseRow(income_, kPrice),
      RiseRow(topic_, kTopic),
  });
  Widget next = Animation(Center(0, 53, 96, 32), RESGAME_SEB::BUTTON_M,
                          {.frame = [this] { return IsHeld(kNext); }});
  // The same threshold as in OnTouch. If only one of them changes, the button shows while its key
  // still skips, or the key leaves before the button is seen.
  next.If([this] { return tempAnime_cnt >= SHOWLEVELUP; })
      .Button(kNext, {.margin = {50, 50, 60, 60}});
  next.Add(Label(Center(0, 0), "次へ", {.color = kDeepBlue}));
  constexpr int kShopsX = -6;
  constexpr int kShopsY = 1;  // a unit above the bar's middle
  Widget news = ShopBar(Center(0, 81, 230, 20), kShopsX, kShopsY);
  news.Add(TextBox(Left(34, 0, 190, 11), Filled("<0>のレベルが上がりました！", {&tenanatName_}),
                   {.font = 11, .anchor = Anchor::Left, .typing = 1000}));

  Widget window = Window(RESGAME_IMG::WINDOW_COVER2, {0, 20, 280, 230});
  window.With({stage, next, news, FadingCover(), Ribbon(&ribbonText_)});
  // The timeline stops at frame 59; `tempAnime_cnt` is not bound by it and goes on in OnUpdated.
  return {.rightKey = SoftLabel::NONE,
          .timeline = {kTimelineFrames, {{.frame = kTimelineFrames - 1, .stop = true}}},
          .widgets = {Picture(kWhole, RESGAME_IMG::CURTAIN), window, FrontBand()}};
}

void SubFormLevelUpSub::OnUpdated() {
  // Tested before the counter moves on, so the END that OnTouch sets when skipping is still seen
  // at the next update.
  if (tempAnime_cnt == END) App().SetBgmVolume();
  CountFrame(tempAnime_cnt);
  if (tempAnime_cnt < TEXTJUMP) tempAnime_jumpObj.Update();
}

// Before the button shows, its key only skips to the end.
bool SubFormLevelUpSub::OnTouch(Key::ID key) {
  if (key != kNext) return false;
  if (tempAnime_cnt < SHOWLEVELUP) {
    tempAnime_cnt = END;
    return false;
  }
  // Popped first, so that the bonus form takes this one's place instead of lying on top of it. It
  // works on the same shop data, which `t_data` points to and this form doesn't own.
  Pop();
  Push(std::make_shared<SubFormLevelUpBonusSub>(*t_data));
  return false;
}

// The form keeps a pointer to the tenant's data, so that data must stay alive until the bonus form
// has closed too.
FormPtr Screens::TenantLevelUp(Tenant& origin) {
  return std::make_shared<SubFormLevelUpSub>(origin);
}

}  // namespace game
