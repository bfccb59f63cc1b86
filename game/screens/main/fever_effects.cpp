#include "game/screens/main/fever_effects.h"

#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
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

void DrawBanner(Graphics& g, int tick) {
  constexpr float kScale = 0.5f;
  constexpr auto kBanner = RESCOM_IMG::FEVER_CUTIN;
  const float scaleY = Util::RateConvert(tick, 0, kBannerArrives, 0, kScale, true);
  SetLayer(g, LAYER_EFFECT);
  const LocalMatrixScope scaled(g, Matrix::Scale(kScale, scaleY));
  g.DrawImage(Res::GetImage(kBanner), ViewWidth() - BannerOffset(tick, WidthOf(kBanner)),
              (ViewHeight() - scaleY * HeightOf(kBanner)) * 0.5f);
}

}  // namespace

bool FeverEffects::IsFeverRunning() { return Store().flg_fever == 1; }

// At the fever's tick for them the fireworks start again, as often as a frame shows that tick.
void FeverEffects::Update() {
  if (!IsFeverRunning()) return;
  if (PlayerData::fever_cnt == kBannerArrives) LaunchFireworks();
  for (Firework& firework : firework_) {
    if (!HasBurntOut(firework.age)) ++firework.age;
  }
}

void FeverEffects::Draw(Graphics& g) const {
  if (!IsFeverRunning()) return;
  const int tick = PlayerData::fever_cnt;
  const bool opening = tick < kOpeningEnds;
  if (opening) DrawConfetti(g, tick);
  DrawFireworks(g);
  if (opening && SelectForm::GetState() == MainState::MAIN && !Store().flg_middleWindow) {
    DrawBanner(g, tick);
  }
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
