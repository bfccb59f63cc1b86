#include "game/screens/main/fever_effects.h"

#include <cstdlib>

#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/tap_room.h"
#include "res/com.h"
#include "res/effect.h"

namespace game {
namespace {

using namespace Painting;

// Ticks of the fever.
constexpr int kBannerArrives = 15;
constexpr int kBannerLeaves = 46;
constexpr int kOpeningEnds = 60;

constexpr int kConfettiLayer = 98;
constexpr int kFireworkLayer = 99;
constexpr Pixel kFireworkPercents[] = {{10, 60}, {15, 20}, {70, 15}};  // of the view
constexpr int kFramesPerPicture = 3;                                   // of a firework

// A firework shows each picture of its animation for a few frames, from the frame of its launch,
// and then stays out until the next fever.
bool HasBurntOut(int age) {
  const int pictures = Animation(RESEFFECT_SEB::EFF_FIREWORK).GetMaxFrame();
  return age > kFramesPerPicture * (pictures - 1) + 1;
}

void DrawConfetti(Graphics& g, int tick) {
  constexpr int kScale = 50;
  constexpr int kTicksPerFrame = 10;
  const Seb& confetti = Animation(RESEFFECT_SEB::EFF_CONFETTI);
  const int step = std::max(1, confetti.GetBoundingRect(0).Width * kScale / 100);
  SetLayer(g, kConfettiLayer);
  for (int x = 0; x < ViewWidth(); x += step) {
    ResourceManagerExtension::DrawSebImg(App().resEffect(), g, x, 0, RESEFFECT_SEB::EFF_CONFETTI,
                                         tick / kTicksPerFrame, RESEFFECT_IMG::EFF_CONFETTI,
                                         Seb::kAllLayers, kScale, Graphics::ANCHOR_DEFAULT,
                                         Graphics::FLIP_NONE);
  }
}

// How far the banner's left edge lies from the view's right one.
float BannerOffset(int tick, float width) {
  if (tick < kBannerArrives) {
    return Util::RateConvert(tick, 0, kBannerArrives - 1, 0, width / 3, true);
  }
  if (tick < kBannerLeaves) return ViewWidth() - ViewWidth() / 2 + width * 0.25f;
  return Util::RateConvert(tick, kBannerLeaves, kOpeningEnds, 2 * width / 3, width, true);
}

constexpr float kBannerScale = 0.5f;
constexpr auto kBanner = RESCOM_IMG::FEVER_CUTIN;

float BannerScaleY(int tick) {
  return Util::RateConvert(tick, 0, kBannerArrives, 0, kBannerScale, true);
}

int BannerHeight() { return ToInt(kBannerScale * static_cast<float>(HeightOf(kBanner))); }

// Where the banner stands in this frame, as it grows from the middle of its band and slides.
BoxF BannerPlace(int tick, int top) {
  const float scaleY = BannerScaleY(tick);
  const float height = scaleY * static_cast<float>(HeightOf(kBanner));
  const float y = static_cast<float>(top) + (static_cast<float>(BannerHeight()) - height) * 0.5f;
  const float x = ViewWidth() - BannerOffset(tick, WidthOf(kBanner));
  return {x, y, kBannerScale * static_cast<float>(WidthOf(kBanner)), height};
}

void DrawBanner(Graphics& g, int tick, int top) {
  const BoxF place = BannerPlace(tick, top);
  SetLayer(g, LAYER_EFFECT);
  const LocalMatrixScope scaled(g, Matrix::Scale(kBannerScale, BannerScaleY(tick)));
  g.DrawImage(Res::GetImage(kBanner), place.x, place.y);
}

// The banner slides the whole width of the view, so a band clear of the shops runs across it all.
BoxI BandAt(int top) { return {0, top, ViewWidth(), BannerHeight()}; }

}  // namespace

bool FeverEffects::IsFeverRunning() { return Store().flg_fever == 1; }

bool FeverEffects::IsBannerShown() {
  const bool opening = IsFeverRunning() && PlayerData::fever_cnt < kOpeningEnds;
  return opening && SelectForm::GetState() == MainState::MAIN && !Store().flg_middleWindow;
}

// The middle of the view where the shops leave it clear; else the clear band nearest to it, below
// it over the road and the ground or above it over the sky, within the status frame and the bars at
// the foot; else the middle all the same.
int FeverEffects::BannerTop() {
  const int height = BannerHeight();
  const int middle = (ViewHeight() - height) / 2;
  const std::vector<BoxI> shops = TapRoom::ShopsInView();
  std::optional<int> nearest;
  const auto consider = [&](std::optional<int> top) {
    if (top && (!nearest || std::abs(*top - middle) < std::abs(*nearest - middle))) nearest = top;
  };
  consider(TapRoom::ClearTop(BandAt(middle), TapRoom::LowestTop(height), shops));
  consider(TapRoom::ClearTop(BandAt(StatusFrameHeight()), middle, shops));
  return nearest.value_or(middle);
}

// At the fever's tick for them the fireworks start again, as often as a frame shows that tick.
void FeverEffects::Update() {
  if (!IsBannerShown()) {
    bannerTop_.reset();
  } else if (!bannerTop_) {
    bannerTop_ = BannerTop();
  }
  if (!IsFeverRunning()) return;
  if (PlayerData::fever_cnt == kBannerArrives) LaunchFireworks();
  for (Firework& firework : firework_) {
    if (!HasBurntOut(firework.age)) ++firework.age;
  }
}

void FeverEffects::Draw(Graphics& g) const {
  if (!IsFeverRunning()) return;
  const int tick = PlayerData::fever_cnt;
  if (tick < kOpeningEnds) DrawConfetti(g, tick);
  DrawFireworks(g);
  if (IsBannerShown()) DrawBanner(g, tick, bannerTop_.value_or(BannerTop()));
}

std::optional<BoxI> FeverEffects::BannerBox() const {
  if (!IsBannerShown()) return std::nullopt;
  const BoxF place = BannerPlace(PlayerData::fever_cnt, bannerTop_.value_or(BannerTop()));
  return BoxI{ToInt(place.x), ToInt(place.y), ToInt(place.width), ToInt(place.height)};
}

void FeverEffects::LaunchFireworks() {
  firework_.clear();
  for (const Pixel percent : kFireworkPercents) {
    firework_.push_back({ViewWidth() * percent.x / 100, ViewHeight() * percent.y / 100});
  }
}

void FeverEffects::DrawFireworks(Graphics& g) const {
  for (const Firework& firework : firework_) {
    if (HasBurntOut(firework.age)) continue;
    SetLayer(g, kFireworkLayer);
    Panel(g, firework.x, firework.y)
        .FrameFrom(RESEFFECT_SEB::EFF_FIREWORK, RESEFFECT_IMG::EFF_FIREWORK,
                   firework.age / kFramesPerPicture);
  }
}

}  // namespace game
