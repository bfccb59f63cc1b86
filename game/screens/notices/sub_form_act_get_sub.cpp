/*
 * Plays a timeline of 52 frames in which the model's picture emerges from darkness while a guide,
 * a rabbit and two workers slide in below it, and stops on the last frame. The constructors only
 * choose the words, by whether the model has been found before. A tap is passed to SkipOrClose
 * together with the id of the final event, and the store hands over its copies when the form
 * finishes.
 */
#include "game/screens/notices/sub_form_act_get_sub.h"

#include "game/core/data/chip_model_data.h"
#include "game/core/data/data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/event.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

enum TimeLineEventId : int { kEnd };

// Frames of the timeline.
constexpr int kArrived = 21;
// The standing workers give way to the cheering ones at this frame.
constexpr int kCheer = 45;
constexpr int kLength = 52;

// Runs for 20 frames from frame 1, so that the slide is over at frame 21, kArrived. Whoever uses
// it needs a key at frame 0 that says where the slide begins.
KeyFrame SlideIn() { return {.start = 1, .frames = kArrived - 1, .tween = Tween::Eased}; }

// The guide waves once, between her arrival and the workers' cheer.
int GuideFrame(int timelineFrame) {
  // Frame 21 gives 1 and frame 44 gives 24; before and after that the guide stands still in frame
  // 0.
  return timelineFrame >= kArrived && timelineFrame < kCheer ? timelineFrame - kArrived + 1 : 0;
}

// Slides in from the left (side -1) or the right (1), and ends up cheering.
Widget Worker(int side, SebRef standing, SebRef cheering) {
  // The left worker starts at x -208 and stops at -104; the right one mirrors this.
  const Place place = Center(side * 104, -50, 32, 32);
  const KeyFrame offStage = {.start = 0, .x = side * 208, .y = -48};
  const KeyFrame replaced = {.start = kCheer, .frames = kLength - kCheer, .visible = false};
  const KeyFrame cheer = {.start = kCheer, .frames = kLength - kCheer};
  // Two animations share one place: the standing one turns invisible at frame 45, just as the
  // hidden cheering one gets its key. Both keys have to start together, or the worker would vanish
  // or appear twice.
  return Group(kWhole).With({
      Animation(place, standing).Keys({offStage, SlideIn(), replaced}),
      Animation(place, cheering, {.step = 1}).Hidden().Keys({cheer}),
  });
}

Widget Stage(DrawHook drawModel) {
  Widget model = Hook(Bottom(0, -2, 180, 128), drawModel);
  // The model waits at y -24 for 10 frames and settles in its place by frame 25. The darkness is
  // full for 7 frames and gone by frame 17, so the end of the fall is seen in full light.
  model.Keys({
      {.start = 0, .frames = 10, .y = -24},
      {.start = 10, .frames = 15, .tween = Tween::Eased},
  });
  Widget darkness = Box(kWhole, {Rgb(32, 32, 32)}).Alpha(0);
  darkness.Keys({
      {.start = 0, .frames = 7, .alpha = 255},
      {.start = 7, .frames = 10, .tween = Tween::Eased},
  });
  return Picture(Center(0, -33, 240, 146), RESEVENT_IMG::BG03).With({model, darkness});
}

const String& NameOf(int modelId) { return Data::chipModelData()[modelId].name_; }

}  // namespace

SubFormActGetSub::SubFormActGetSub(int tenantId) : tenantId_(tenantId) {
  // The wording is chosen when the notice is made, before OnFinish hands over the copies.
  const char* news = Store().chipModel_find[tenantId] ? "<0> の建築可能数が増えました!"
                                                      : "新しく <0> が建築可能になりました!";
  explain_ = LT(news, NameOf(tenantId));
}

SubFormActGetSub::SubFormActGetSub(int tenantId, const String& cName) : tenantId_(tenantId) {
  const char* news = Store().chipModel_find[tenantId] ? "<0> の建築可能数が増えました。"
                                                      : "新しく <0> が建築可能になりました";
  // The two lines are translated separately and then joined by a line break.
  explain_ = LT("<0>さんに紹介され", cName) + "<br>" + LT(news, NameOf(tenantId));
}

Layout SubFormActGetSub::Describe() {
  // The hook holds a pointer to the form and reads the tenant's id each time it draws.
  const auto drawModel = [this](Graphics& g, const Area& box, int /*row*/) {
    AppData::DrawRewardTenant(g, tenantId_, box.x, box.y, box.w, box.h);
  };
  Widget guide = Animation(Center(-74, -58, 32, 32), RESEVENT_SEB::GUIDE00_ACTION,
                           {.frame = [this] { return GuideFrame(CurrentTimeLineFrame()); }});
  guide.Keys({{.start = 0, .x = -230, .y = -56}, SlideIn()});
  Widget rabbit = Animation(Center(74, -60, 32, 40), RESEVENT_SEB::RABBIT00);
  rabbit.Keys({{.start = 0, .x = 230, .y = -58}, SlideIn()});
  rabbit.Add(Speech(TopRight(18, 11), OneOf({"何階に建てよう", "やったね"}), Anchor::BottomRight));

  Widget plate = Gradient(Center(0, 65, 218, 48), Rgb(84, 184, 249), Rgb(40, 142, 233));
  plate.With({
      guide,
      rabbit,
      Worker(-1, RESEVENT_SEB::WORKER00_STAND, RESEVENT_SEB::WORKER00_ACTION),
      Worker(1, RESEVENT_SEB::WORKER01_STAND, RESEVENT_SEB::WORKER01_ACTION),
      TextBox(Center(0, 0, 206, 42), &explain_, {.font = 11, .color = kWhite, .lineSpace = 2}),
  });
  Widget window = Window(RESGAME_IMG::WINDOW_COVER2, {0, 2, 280, 230});
  window.With({Stage(drawModel), plate});
  // Frames count from 0, so the event on frame 51, the last of 52, holds the final picture.
  return {
      .rightKey = SoftLabel::NONE,
      .tapAnywhere = true,
      .jingle = AppData::RESSOUND_SE_YOROKOBI,
      .timeline = {kLength, {{.frame = kLength - 1, .id = kEnd, .stop = true}}},
      .widgets = {Tiles(kWhole, RESCOM_IMG::RANKING_BG), window},
  };
}

bool SubFormActGetSub::OnTouch(Key::ID key) {
  SkipOrClose(key, kEnd);
  return false;
}

// The hand-over hangs on the form's finishing, not on the timeline, so a skipped animation does
// not lose it.
void SubFormActGetSub::OnFinish() { Store().HandOverTenantCopies(tenantId_); }

FormPtr Screens::TenantGained(int modelId) { return std::make_shared<SubFormActGetSub>(modelId); }

FormPtr Screens::TenantIntroduced(int modelId, const String& customerName) {
  return std::make_shared<SubFormActGetSub>(modelId, customerName);
}

}  // namespace game
