/*
 * Moves and draws the small life around the store, one Thing for each bird, mole or falling piece.
 * Init() fills the lists, StartMonth() and the weather add to the falling pieces, and Update()
 * moves everything, drops what has left and now and then lets a newcomer in. Draw() changes
 * nothing and skips what is out of view. Birds live in the width of the sky, while moles and
 * leaves live between the camera's limits on the map.
 */
#include "game/screens/main/ambient_life.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/screens/main/painting.h"
#include "game/screens/main/scenery.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/random.h"
#include "res/select.h"

namespace game {
namespace {

// Drawn from the screens' own chance, so that the store plays the same however often they move.
namespace ScreenChance = MyFormEditor::Random;

using namespace Painting;
using Thing = AmbientLife::Thing;

constexpr int kKinds = 3;
constexpr int kMargin = 30;       // how far outside a thing is still drawn and kept
constexpr int kGroundRise = 100;  // from the view's foot to where flying things end

constexpr int kMaxBirds = 10;
// Rolled once a tick while there is room for another bird.
constexpr int kBirdPercent = 3;
constexpr int kBirdLayer = 4;
constexpr int kMaxMoles = 3;
// One roll in 200 frames at a chance of 1 in 100 makes a new mole a matter of some 20,000 frames.
constexpr int kMoleInterval = 200;
constexpr int kMoleFrames = 24;
constexpr int kMoleLayer = 3;

constexpr int kLeavesAtStart = 75;
constexpr int kLeavesEachMonth = 100;
constexpr int kDropsEachShower = 10;
constexpr int kStrongestWind = 4;
// Indexed by LeafSeason(), so the order must follow the season ids of CElapsedTime.
constexpr FixedArray kLeaves{RESSELECT_SEB::LEAF_SPRING, RESSELECT_SEB::LEAF_SUMMER,
                             RESSELECT_SEB::LEAF_AUTUMN, RESSELECT_SEB::LEAF_WINTER};

// The callers count on a result from 0 to count - 1: RandomStep() turns 0 to 2 into -1 to 1.
int Random(int count) { return ScreenChance::Get(count); }
int RandomStep() { return Random(3) - 1; }
bool Hits(int percent) { return Random(100) < percent; }
int SkyWidth() { return GameView::GetInstance().GetWidth(); }
bool IsSummer() { return Calendar().GetSeasonId() == CElapsedTime::SUMMER; }

// Looks at x alone. With a margin of 30, a thing 30 past the limit stays and one 31 past it goes.
bool HasLeftTheMap(const Thing& thing) {
  return thing.x < Camera::limit_left_camera - kMargin ||
         thing.x > Camera::limit_right_camera + kMargin;
}

// Rain looks like summer's leaves, and snow like winter's.
int LeafSeason() {
  // Weather outranks the season. UpdateLeaves() takes SUMMER as the sign of rain, so a leaf in the
  // air on a dry summer day would look and fall like a drop; Init() and StartMonth() add none in
  // summer.
  if (Store().now_weather == PlayerData::WEATHER_RAIN) return CElapsedTime::SUMMER;
  if (Store().now_weather == PlayerData::WEATHER_SNOW) return CElapsedTime::WINTER;
  return Calendar().GetSeasonId();
}

Thing GenerateObjBird() {
  Thing bird{.kind = Random(kKinds)};
  const bool fromLeft = Random(2) != 0;
  // Starts 0 to 29 outside the sky, within the margin of 30, so that UpdateBirds() does not drop
  // the newcomer at once.
  bird.x = fromLeft ? -Random(kMargin) : SkyWidth() + Random(kMargin);
  bird.vx = (fromLeft ? 1 : -1) * (1 + Random(3));
  bird.y = ScreenChance::Get(20, ViewHeight() - 170);
  bird.frame = Random(10);
  bird.vy = RandomStep();
  return bird;
}

// A bird keeps its heading, and levels out before it turns up or down.
void ChangeCourse(Thing& bird) {
  // The clamp keeps vx away from 0: at 1 the step gives 0 to 2, which becomes 1 or 2. A newcomer's
  // speed of 3 falls to 2 at its first change. A climbing bird, with vy at -1, gets -1 or 0, never
  // 1.
  const int speed = bird.vx + RandomStep();
  bird.vx = bird.vx > 0 ? std::clamp(speed, 1, 2) : std::clamp(speed, -2, -1);
  bird.vy = bird.vy == 0 ? RandomStep() : Random(2) - (bird.vy < 0 ? 1 : 0);
}

Thing GenerateObjMole() {
  constexpr int kShallowest = 45;
  Thing mole{.kind = Random(kKinds)};
  const bool fromLeft = Random(2) != 0;
  const int lead = Random(CELL_W);
  mole.x = fromLeft ? Camera::limit_left_camera - lead : Camera::limit_right_camera + lead;
  mole.vx = fromLeft ? 1 : -1;
  // Depth is measured from the ground, where DrawMoles() puts the origin of its panel.
  mole.y = kShallowest + Random(CELL_W);
  mole.y += ScreenChance::Get(PlayerData::now_BFNum * CELL_H);
  return mole;
}

// Adds a swing to the speeds that UpdateLeaves() has just reset; without that reset the swings
// would pile up. In a wind of 4 the swing is 6 across and 2 upright, so vx runs from -2 to 10 and
// vy from -1 to 3. Up to a wind of 2 there is no upright swing and the leaf sinks by 1 a tick.
void Sway(Thing& leaf, int wind) {
  constexpr int kTicksPerSwing = 128;
  const double angle = leaf.frame * 2 * std::numbers::pi / kTicksPerSwing;
  leaf.vx += ToInt(std::cos(angle) * (std::abs(wind) + 2));
  leaf.vy -= ToInt(std::sin(angle) * std::max(std::abs(wind) - 2, 0));
  leaf.x += leaf.vx;
  leaf.y += leaf.vy;
}

}  // namespace

void AmbientLife::Init() {
  // Leaves before the lists are cleared, so at night the things already there stay.
  if (screen_.scenery().flg_night) return;
  birds_.clear();
  mole_.clear();
  leaf_.clear();
  for (int left = Random(4); left > 0; --left) birds_.push_back(GenerateObjBird());
  if (!IsSummer()) AddLeaves(kLeavesAtStart + Random(kLeavesEachMonth - kLeavesAtStart));
}

void AmbientLife::StartMonth() {
  if (!IsSummer()) AddLeaves(kLeavesEachMonth);
}

// Anywhere from a little above the widest view down to its foot.
void AmbientLife::AddLeaves(int count) {
  constexpr int kHeadroom = 60;
  // Update() stands still in this mode too, so leaves added now would pile up without ever being
  // removed.
  if (App().IsPriorityPerformance()) return;
  // The smallest scale, in percent, shows the most sky. A view 400 high at 50 percent gives 400 -
  // 800 - 60 = -460.
  const int top = ViewHeight() - Div(ViewHeight() * 100, screen_.GetScaleMin()) - kHeadroom;
  for (int i = 0; i < count; ++i) {
    Thing& leaf = leaf_.emplace_back();
    leaf.kind = Random(kKinds);
    leaf.x = ScreenChance::Get(Camera::limit_left_camera, Camera::limit_right_camera);
    leaf.y = ScreenChance::Get(top, ViewHeight());
    leaf.frame = Random(10);
  }
}

void AmbientLife::Update() {
  if (App().IsPriorityPerformance()) return;
  // Comes before UpdateLeaves(), so that new drops already move in this tick.
  AddPrecipitation();
  UpdateBirds();
  UpdateMoles();
  UpdateLeaves();
}

void AmbientLife::AddPrecipitation() {
  const int weather = Store().now_weather;
  if (weather != PlayerData::WEATHER_RAIN && weather != PlayerData::WEATHER_SNOW) return;
  // The test above leaves just rain and snow to reach this division, so their two speeds must not
  // be 0. A shower brings 10 to 19 pieces.
  if (screen_.loopCounter_ % PlayerData::WEATHER_SPEED[weather] != 0) return;
  AddLeaves(kDropsEachShower + Random(kDropsEachShower));
}

void AmbientLife::UpdateBirds() {
  constexpr int kTicksBetweenWhims = 5;
  constexpr int kWhimPercent = 5;
  for (Thing& bird : birds_) {
    bird.x += bird.vx;
    bird.y += bird.vy;
    // One chance in 20 at each fifth tick, or about one change of course in 100 ticks.
    if (++bird.frame % kTicksBetweenWhims == 0 && Hits(kWhimPercent)) ChangeCourse(bird);
  }
  // The top is not tested. A bird that climbs out of sight still has a vx other than 0 and leaves
  // by a side in the end.
  std::erase_if(birds_, [](const Thing& bird) {
    return bird.x < -kMargin || bird.x > SkyWidth() + kMargin ||
           bird.y > ViewHeight() - kGroundRise;
  });
  // Night keeps new birds away but lets those in the air fly on.
  if (birds_.size() < kMaxBirds && Hits(kBirdPercent) && !screen_.scenery().flg_night) {
    birds_.push_back(GenerateObjBird());
  }
}

void AmbientLife::UpdateMoles() {
  for (Thing& mole : mole_) {
    mole.x += mole.vx;
    mole.frame = (mole.frame + 1) % kMoleFrames;
  }
  std::erase_if(mole_, HasLeftTheMap);
  if (mole_.size() < kMaxMoles && screen_.frame_ % kMoleInterval == 0 && Random(100) == 0) {
    mole_.push_back(GenerateObjMole());
  }
}

void AmbientLife::UpdateLeaves() {
  constexpr int kShortestGust = 20;
  constexpr int kGustSpread = 60;
  constexpr int kRainSpeed = 16;
  // The limit is drawn afresh each tick, from 20 to 79, so the wind can change at tick 21 at the
  // earliest and does so by tick 80.
  if (++leafWindFrame_ > kShortestGust + Random(kGustSpread)) {
    leafWindFrame_ = 0;
    leafWind_ = std::clamp(leafWind_ + RandomStep(), -kStrongestWind, kStrongestWind);
  }

  const bool raining = LeafSeason() == CElapsedTime::SUMMER;
  for (Thing& leaf : leaf_) {
    leaf.vx = leafWind_;
    leaf.vy = 1;
    // Rain falls straight, as x is left alone here; snow sways like leaves.
    if (raining) {
      leaf.y += kRainSpeed;
    } else {
      Sway(leaf, leafWind_);
    }
    if (leaf.y % 5 == 0) leaf.y += Random(2);  // keeps them from falling in step
    leaf.frame += 1 + ScreenChance::Get(leafWind_);
  }
  const int ground = ViewHeight() - kGroundRise;
  std::erase_if(leaf_, [&](const Thing& leaf) { return HasLeftTheMap(leaf) || leaf.y > ground; });
}

void AmbientLife::Draw(Graphics& g) const {
  if (App().IsPriorityPerformance()) return;
  DrawLeaves(g);
  DrawBirds(g);
  DrawMoles(g);
}

void AmbientLife::DrawBirds(Graphics& g) const {
  constexpr int kParallax = 20;
  SetLayer(g, kBirdLayer);
  for (const Thing& bird : birds_) {
    // Birds follow the camera sideways at a twentieth of its shift, which makes them look far
    // away: 200 pixels move them by 10.
    const int x = screen_.ofsX / kParallax + bird.x;
    const int y = screen_.ofsY + bird.y;
    if (!screen_.CheckViewArea(x, y, kMargin, kMargin)) continue;
    const Mirrored mirrored(g, bird.vy < 0);
    App().resSelect().DrawSebAnchor(g, x, y, RESSELECT_SEB::BIRD, bird.frame, bird.kind,
                                    Graphics::ANCHOR_CENTER);
  }
}

void AmbientLife::DrawMoles(Graphics& g) const {
  const Panel soil(g, screen_.ofsX, Scenery::GroundY());
  SetLayer(g, kMoleLayer);
  for (const Thing& mole : mole_) {
    // Tested across only; height plays no part.
    if (!screen_.CheckViewAreaX(screen_.ofsX + mole.x, kMargin)) continue;
    const Mirrored mirrored(g, mole.vx > 0);
    soil.Frame(RESSELECT_SEB::MOLE, mole.frame, mole.x, mole.y, /*layer=*/0);
  }
}

void AmbientLife::DrawLeaves(Graphics& g) const {
  constexpr int kTicksPerFrame = 16;
  // Chosen while drawing, so a change of weather or season also changes the pieces already in the
  // air.
  const int animation = kLeaves[LeafSeason()];
  SetLayer(g, LAYER_EFFECT);
  for (const Thing& leaf : leaf_) {
    const int x = screen_.ofsX + leaf.x;
    const int y = screen_.ofsY + leaf.y;
    if (!screen_.CheckViewArea(x, y, kMargin, kMargin)) continue;
    // Only the strongest wind gets here with a negative vy: at 4, Sway() can take 2 from the 1 it
    // starts with, at 3 no more than 1.
    const Mirrored mirrored(g, leaf.vy < 0);
    // The same counter sets the angle in Sway(), where 128 ticks make one swing, or 8 pictures of
    // 16 ticks.
    App().resSelect().DrawSebAnchor(g, x, y, animation, leaf.frame / kTicksPerFrame, leaf.kind,
                                    Graphics::ANCHOR_CENTER);
  }
}

}  // namespace game
