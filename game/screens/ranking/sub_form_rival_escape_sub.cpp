/*
 * Plays the end of a rival: its building sinks behind smoke under a message that names it. The
 * constructor copies the name, the building's frame and the season, so the layout and the drawing
 * no longer ask the rival for them. Each update counts a frame, and the drawing hook turns that
 * count into a depth. Confirming closes the screen, which also cuts off the fanfare.
 */
#include "game/screens/ranking/sub_form_rival_escape_sub.h"

#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/data/rival_data.h"
#include "game/core/easing.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/random.h"
#include "game/store/rival.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/effect.h"
#include "res/form_editor.h"
#include "res/game.h"
#include "res/select.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kConfirm = Key::_0;
constexpr int kFanfare = AppData::RESSOUND_SE_LEVEL_UP_SK;
constexpr int kSiteSize = 85;
constexpr int kSinkFrames = 150;
constexpr int kShake = 3;

// The middle puff is given another first frame and one loop more than the outer two, so it does
// not move in step with them.
Widget Smoke(Place place, int firstFrame, int loops) {
  return Animation(
      place, RESEFFECT_SEB::COM_EFFECT_00,
      {.frame = firstFrame, .step = 2, .loops = loops, .image = RESEFFECT_IMG::EFF_018});
}

}  // namespace

SubFormRivalEscapeSub::SubFormRivalEscapeSub() : bgFrame_(Calendar().GetSeasonId()) {
  const Rival& rival = Rival::GetInstance();
  explain_ = LT("おめでとうございます！<br><0>が撤退しました！", rival.name_);
  // Without rival data the building keeps its default frame, 0.
  if (rival.r_data) building_ = rival.r_data->difficulty_;
}

Layout SubFormRivalEscapeSub::Describe() {
  // The clip makes the sinking work: whatever slides below the foot of the group is cut off
  // instead of showing over the panel beneath.
  Widget scene = Group(Top(0, 35, 200, kSiteSize)).Clip();
  scene.With({
      Animation(Bottom(0, 0, 240, 100), RESSELECT_SEB::BG_RIVAL, {.frame = &bgFrame_}),
      Hook(Bottom(0, 0, kSiteSize, kSiteSize), this, &SubFormRivalEscapeSub::OnDrawRivalDepart),
      Smoke(Center(-43, 30, 100, 100), 4, 5),
      Smoke(Center(-2, 27, 100, 100), 2, 6),
      Smoke(Center(44, 31, 100, 100), 4, 5),
  });
  Widget panel = Picture(Bottom(0, -78, 215, 35), RESCOM_IMG::WINDOW_INFO);
  panel.Add(TextBox(Center(0, -1, 190, 25), &explain_,
                    {.color = kWhite, .lineSpace = 1, .border = Rgb(67, 67, 67)}));
  Widget button = Animation(Center(0, 56, 70, 20), RESGAME_SEB::BUTTON_MENU);
  button.Button(kConfirm, {.margin = {100, 100, 50, 50}})
      .Add(TextBox(Center(0, -1, 60, 12), "確認"));
  Widget window = Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "ライバル撤退");
  window.With({scene, panel, button});
  return {.rightKey = SoftLabel::NONE, .jingle = kFanfare, .widgets = {window}};
}

void SubFormRivalEscapeSub::OnDrawRivalDepart(Graphics& g, int x, int y) const {
  const int height = Deref(Res::GetSeb(RESGAME_SEB::RIVAL_BUILDING)).GetSprite(building_, 0).H();
  // The count is capped so that the building stops at its full height. The depth grows with the
  // fourth power of time: a sprite 80 high is down 5 pixels at frame 75 and all 80 at frame 150.
  const int sunk = Easing::InQuart(std::min(frame_, kSinkFrames), kSinkFrames, height, 0);
  // The shake is the screen's own chance: drawing must leave the store's where it was.
  const int shake = MyFormEditor::Random::Get(kShake);
  // Starts from the middle of the site's foot, and the depth is added to y because y grows
  // downwards.
  App().resGame().DrawSeb(g, x + kSiteSize / 2 + shake, y + kSiteSize + sunk,
                          RESGAME_SEB::RIVAL_BUILDING, building_);
}

bool SubFormRivalEscapeSub::OnClick(Key::ID key) {
  if (key == kConfirm) Pop();
  // The base class gets every key, the confirming one included.
  return SubFormEx::OnClick(key);
}

void SubFormRivalEscapeSub::OnFinish() { App().StopSe(kFanfare); }

FormPtr Screens::RivalEscape() { return std::make_shared<SubFormRivalEscapeSub>(); }

}  // namespace game
