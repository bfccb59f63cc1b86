// The title's scene. A white flash fades, the store rises, the logo drops, the buttons appear, and
// two visitors come out of the door.

#include <cmath>
#include <numbers>

#include "framework/media/image.h"
#include "game/screens/boot/sub_form_op_title_sub.h"
#include "game/screens/boot/version_text.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/layout.h"
#include "res/title.h"

namespace game {
namespace {

using namespace ui;
using SebId = RESTITLE_SEB::Id;

// The last keys of the two visitors reach to about this frame, past kLoopEnd, so both hold a still
// pose while the timeline loops.
constexpr int kTimelineLength = 200;
constexpr int kVersionFrame = 52;
constexpr int kButtonsFrame = 79;
// The scene plays through once to kLoopEnd and then goes back here for good. A movement set by
// keys has to be over before this frame, or its tail would repeat; the latest change is a
// visitor's at 174.
constexpr int kLoopStart = 185;
constexpr int kLoopEnd = 191;
constexpr int kTrafficInterval = 120;
constexpr int kFlashQueue = 32;

// The key covers the frames from 0 to frame - 1, so HiddenUntil(52) first shows its widget at
// frame 52.
KeyFrame HiddenUntil(int frame) { return {.start = 0, .frames = frame, .visible = false}; }

// A pose without a tween: the widget stays put for the whole key and then jumps to the next. In
// the lists below, each pose starts where the one before it ends, as 136 + 5 = 141.
KeyFrame Still(int start, int frames, int x, int y, int frame) {
  return {.start = start, .frames = frames, .x = x, .y = y, .frame = frame};
}

// The sky is stretched along one axis only: up in a view that is taller than it, else across.
Area SkySize() {
  const ImagePtr sky = Res::GetImage(RESTITLE_IMG::BG2);
  if (!sky) return {};
  const int width = GameView::GetInstance().GetGameWidth();
  const int height = GameView::GetInstance().GetGameHeight();
  // A sky 320 high in a view of 240 by 400 keeps its width and becomes 400 high. In a view of 640
  // by 360 it becomes 640 wide and stays 320 high.
  if (width < height && sky->GetHeight() < height) return {.w = sky->GetWidth(), .h = height};
  return {.w = width, .h = sky->GetHeight()};
}

Widget Sky() {
  // The sizes are passed as functions, so they are worked out from the view and the picture when
  // asked for, not fixed while the layout is built.
  return Picture(Center(0, 0), RESTITLE_IMG::BG2)
      .Size([] { return SkySize().w; }, [] { return SkySize().h; });
}

Widget RisingParticles() {
  constexpr int kLife = 500;
  const auto path = [](int age, const Area& box) {
    // One full turn in a lifetime, so the sway ends where it began. In a box 400 high the height
    // goes from 400 + 50 = 450 at age 0 through 200 - 50 = 150 at 250 to 0 + 50 at 500.
    const double turn = age * 2 * std::numbers::pi / kLife;
    return Pos{ToInt(25 * std::sin(turn)),
               box.h * (kLife - age) / kLife + ToInt(50 * std::cos(turn))};
  };
  Widget emitter =
      Particles(kWhole, {.every = 40, .life = kLife, .most = 31, .endAlpha = 0, .path = path});
  emitter.Rotate(3).Keys({{.start = 0, .frames = 72, .x = 8, .y = 2}});
  return emitter.With({
      Animation(TopLeft(-53, 9), RESTITLE_SEB::BG_P5),
      Animation(TopLeft(-88, 10), RESTITLE_SEB::BG_P4),
      Animation(TopLeft(-46, -10), RESTITLE_SEB::BG_P3),
      Animation(TopLeft(-72, 31), RESTITLE_SEB::BG_P2),
      Animation(TopLeft(-26, 11), RESTITLE_SEB::BG_P6),
  });
}

Widget Skyline() {
  Widget skyline = Picture(Bottom(0, -100, 480, 74), RESTITLE_IMG::BG1);
  // A tweened key moves from the pose of the key before it to its own: the skyline waits 50 too
  // low and glides to its resting place, reached at frame 59.
  return skyline.Keys({
      {.start = 0, .frames = 10, .y = 50},
      {.start = 9, .frames = 50, .tween = Tween::Eased},
  });
}

Widget Door() {
  Widget door = Animation(Bottom(20, -69, 34, 24), RESTITLE_SEB::BG_ANIME0);
  // Picture 1 is the step between shut and open. The door is open from 111 to 148, and the
  // visitors first appear at 123 and 136, so these times and theirs must move together.
  return door.Keys({
      {.start = 109, .frames = 2, .frame = 1},
      {.start = 111, .frames = 38, .frame = 2},
      {.start = 149, .frames = 2, .frame = 1},
  });
}

Widget VisitorGoingLeft() {
  Widget visitor = Animation(Bottom(17, 0, 32, 46), RESTITLE_SEB::BG_ANIME1);
  // The visitor appears at the open door and walks by held poses, from x 12 to -13, with the
  // picture changed at each step. The last pose lasts beyond the end of the timeline.
  return visitor.Keys({
      HiddenUntil(136),
      Still(136, 5, 12, -38, 0),
      Still(141, 4, 6, -39, 1),
      Still(145, 4, 2, -39, 0),
      Still(149, 4, -4, -40, 2),
      Still(153, 4, -7, -40, 0),
      Still(157, 4, -11, -38, 1),
      Still(161, 40, -13, -36, 3),
  });
}

Widget VisitorGoingRight() {
  Widget visitor = Animation(Bottom(17, 0, 32, 32), RESTITLE_SEB::BG_ANIME2);
  // Leaves 13 frames ahead of the other visitor. From 161 on it stands at one spot while the
  // pictures 5 to 9 play, and it ends on picture 4 again.
  return visitor.Keys({
      HiddenUntil(123),
      Still(123, 1, 31, -52, 0),
      Still(124, 9, 34, -53, 0),
      Still(133, 4, 35, -53, 1),
      Still(137, 4, 39, -52, 0),
      Still(141, 4, 43, -52, 2),
      Still(145, 4, 47, -52, 0),
      Still(149, 4, 51, -53, 1),
      Still(153, 8, 52, -50, 4),
      Still(161, 2, 52, -51, 5),
      Still(163, 2, 52, -51, 6),
      Still(165, 5, 52, -51, 7),
      Still(170, 2, 52, -51, 8),
      Still(172, 2, 52, -51, 9),
      Still(174, 26, 52, -51, 4),
  });
}

// People who cross the box in `life` frames. Their pictures face right.
Widget Pavement(Place place, int life, bool leftwards, std::initializer_list<SebId> people) {
  // Captures by value, because the widget keeps the path after this function has returned. In a
  // box 600 wide with a life of 650, age 325 gives 300 both ways; leftwards starts at 600 and ends
  // at 0. The product comes before the division, which would otherwise give 0 until the last
  // frame.
  const auto path = [=](int age, const Area& box) {
    return Pos{box.w * (leftwards ? life - age : age) / life, 0};
  };
  Widget lane = Particles(place, {.every = kTrafficInterval,
                                  .life = life,
                                  .most = 21,
                                  .spread = false,
                                  .jitterY = 2,
                                  .path = path});
  for (const SebId person : people)
    lane.Add(Animation(TopLeft(0, 0), person, {.frame = kAge}).Flip(leftwards));
  return lane;
}

Widget Road() {
  constexpr int kSpeed = 4;
  constexpr int kGaps = 4;  // for every two vehicles
  // At 4 a frame, a life of 200 covers exactly the 800 of the box, so the speed, the life and the
  // width must change together. With one start every 120 frames, no more than two are on the road
  // at once.
  const auto path = [](int age, const Area&) { return Pos{kSpeed * age, 0}; };
  Widget road =
      Particles(Bottom(0, -52, 800, 4),
                {.every = kTrafficInterval, .life = 200, .most = 2, .spread = false, .path = path});
  road.Add(Animation(TopLeft(1, 6), RESTITLE_SEB::SCOOTER, {.frame = kAge}).Flip());
  road.Add(Animation(TopLeft(8, 19), RESTITLE_SEB::CAR, {.frame = kAge}).Flip());
  // An empty group takes a vehicle's turn and shows nothing. Four of them beside two vehicles
  // leave the road empty at some starts.
  for (int gap = 0; gap < kGaps; ++gap) road.Add(Group(TopLeft(0, 0)));
  return road;
}

Widget Street() {
  using enum RESTITLE_SEB::Id;
  Widget street = Picture(Bottom(0, 0, 540, 400), RESTITLE_IMG::BG0);
  // Starts 100 too low and rises to its place by frame 56. The door, the people and the road are
  // its children, placed relative to it.
  street.Keys({{.start = 0, .y = 100}, {.start = 1, .frames = 55, .tween = Tween::Eased}});
  return street.With({
      Door(),
      VisitorGoingLeft(),
      VisitorGoingRight(),
      Pavement(BottomRight(21, -59, 600, 2), 650, /*leftwards=*/true,
               {OP_CHARA01, OP_CHARA03, OP_CHARA05, OP_CHARA07, OP_CHARA09, OP_CHARA11}),
      Pavement(
          BottomLeft(-11, -53, 600, 2), 700, /*leftwards=*/false,
          {OP_CHARA00, OP_CHARA02, OP_CHARA04, OP_CHARA06, OP_CHARA08, OP_CHARA10, OP_CHARA12}),
      Road(),
  });
}

Widget Logo() {
  Widget logo = Animation(Top(0, 2, 600, 320), RESTITLE_SEB::TITLE, {.step = 1}).Scale(50);
  // Waits above the view until 17, drops to 6 below its place by 77, and settles back by 87.
  return logo.Keys({
      {.start = 0, .frames = 17, .y = -200, .frame = 0},
      {.start = 17, .frames = 60, .tween = Tween::Eased, .y = 6, .frame = 0},
      {.start = 77, .frames = 10, .tween = Tween::Eased},
  });
}

// All of it is pixel art, the logo too: its picture is drawn at twice its size and shown at half.
// It stands clear of the start button, so it may be drawn before it.
Widget Scene() {
  return PixelScene(kWhole).With({
      // Where the sky falls short, black shows, as on the cleared screen.
      Sky(),
      RisingParticles(),
      Skyline(),
      Street(),
      Picture(TopLeft(0, 0, 500, kFull), RESTITLE_IMG::TITLE_SUN).Mode(Paint::Add),
      Logo(),
  });
}

Widget StartButton() {
  Widget button =
      Animation(Bottom(0, -61, 154, 32), RESTITLE_SEB::BUTTON_TITLE, {.frame = 15, .step = 1});
  button.Keys({HiddenUntil(kButtonsFrame)});
  button.Button(SubFormOpTitleSub::kStart, {.margin = {20, 20, 30, 20}, .pops = false});
  return button.Add(Label(Center(0, 2), "スタート", {.color = kWhite, .border = Rgb(17, 131, 79)}));
}

Widget HighScoreButton() {
  Widget button = Box(Bottom(0, -5, 100, 20), {Rgb(157, 198, 255), Rgb(46, 99, 151)}).Alpha(180);
  button.Keys({HiddenUntil(kButtonsFrame)});
  button.Button(SubFormOpTitleSub::kHighScore, {.pops = false});
  return button.With({
      Picture(Right(0, 0, 18, 18), RESTITLE_IMG::TROPHY_ICON),
      TextBox(Center(0, 0, 60, 12), "ハイスコア", {.color = kWhite, .border = Rgb(0, 112, 192)}),
  });
}

Widget Flash() {
  // Hidden is the state outside the keys: once the fade ends at frame 31, no box is left to paint
  // over the whole screen.
  Widget flash = Box(kWhole, {kWhite}).Mode(Paint::Add).Queue(kFlashQueue).Hidden();
  return flash.Keys({{.start = 0}, {.start = 1, .frames = 30, .tween = Tween::Eased, .alpha = 0}});
}

Widget Version() {
  const TextStyle style = {.color = kWhite, .anchor = Anchor::Left, .border = kBlack};
  return Label(BottomRight(-56, -41), VersionText(), style).Keys({HiddenUntil(kVersionFrame)});
}

}  // namespace

Layout SubFormOpTitleSub::Describe() {
  return {
      .rightKey = SoftLabel::NONE,
      .firstFocus = kStart,
      .timeline = {kTimelineLength,
                   {{.frame = kLoopStart, .id = loop},
                    {.frame = kLoopEnd, .id = loop2, .goTo = loop}}},
      .widgets =
          {
              Scene(),
              StartButton(),
              HighScoreButton(),
              Flash(),
              Hook(Center(0, 0), this, &SubFormOpTitleSub::OnDrawTitleName),
              Version(),
          },
  };
}

}  // namespace game
