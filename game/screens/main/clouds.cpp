/*
 * Keeps about as many clouds as the weather asks for, moves them to the right in small steps and
 * draws those in view. The sky is filled at once at the start; later, a lack is made up by one
 * cloud a call, so a change to worse weather shows gradually. Surplus clouds and those far past
 * the right edge are dropped while drifting.
 */
#include "game/screens/main/clouds.h"

#include <ranges>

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

constexpr FixedArray MAX_CLOUD{20, 30, 35, 35};  // by weather
constexpr FixedArray kImages{RESSELECT_IMG::CLOUD_SPRING, RESSELECT_IMG::CLOUD_SUMMER,
                             RESSELECT_IMG::CLOUD_AUTUMN, RESSELECT_IMG::CLOUD_WINTER};
constexpr int kShapes = 4;
constexpr int kLowest = 400;
constexpr int kHighest = 800;
constexpr int kTicksBetweenChances = 20;
constexpr int kChancesPerMove = 3;
constexpr int kMove = 2;
constexpr int kLayer = 5;

int WantedClouds() { return MAX_CLOUD[Store().now_weather]; }

}  // namespace

void Clouds::Init() {
  cloud_.clear();
  while (std::ssize(cloud_) < WantedClouds()) CreateCloud();
}

// They are spread over the widest zoom's four view widths.
void Clouds::CreateCloud() {
  Cloud& cloud = cloud_.emplace_back();
  cloud.x = 4 * ScreenChance::Get(ViewWidth()) - ViewWidth() / 2;
  cloud.height = ScreenChance::Get(kLowest, kHighest);
  cloud.shape = ScreenChance::Get(kShapes);
}

void Clouds::Drift() {
  for (Cloud& cloud : cloud_) {
    // Each cloud counts its own wait, so clouds created at different times move at different
    // ticks. Where the loop counter rises by one a tick, a chance every 20 ticks meets a multiple
    // of 3 every third time, which makes 2 units in 60 ticks.
    if (++cloud.wait < kTicksBetweenChances) continue;
    cloud.wait = 0;
    if (screen_.loopCounter_ % kChancesPerMove == 0) cloud.x += kMove;
  }
  // One cloud above the wanted number is let be. The cut takes the end of the list, where the
  // newest are.
  if (std::ssize(cloud_) > WantedClouds() + 1) cloud_.resize(WantedClouds() + 1);
  const int edge = 2 * GameView::GetInstance().GetWidth();
  std::erase_if(cloud_, [edge](const Cloud& cloud) { return cloud.x > edge; });
}

void Clouds::Replenish() {
  if (std::ssize(cloud_) < WantedClouds()) CreateCloud();
}

void Clouds::Draw(Graphics& g) const {
  constexpr int kMargin = 100;  // more than a cloud's size
  const int horizon = Scenery::GroundY() - Scenery::LandHeight();
  const int imageId = kImages[Calendar().GetSeasonId()];
  const Scaled doubled(g, 2);
  SetLayer(g, kLayer);
  for (const Cloud& cloud : std::views::reverse(cloud_)) {
    const int y = horizon - cloud.height;
    if (!screen_.CheckViewArea(cloud.x, y, kMargin, kMargin)) continue;
    Panel(g, cloud.x, y).FrameFrom(RESSELECT_SEB::CLOUD, imageId, cloud.shape);
  }
}

}  // namespace game
