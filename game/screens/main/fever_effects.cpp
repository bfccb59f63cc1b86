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

void FeverEffects::Draw(Graphics& g) {
  if (Store().flg_fever != 1) return;
  const int tick = PlayerData::fever_cnt;
  const bool opening = tick < kOpeningEnds;
  if (tick == kBannerArrives) LaunchFireworks();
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

void FeverEffects::DrawFireworks(Graphics& g) {
  constexpr int kDrawsPerFrame = 3;
  const int lastAge = kDrawsPerFrame * (Animation(RESEFFECT_SEB::EFF_FIREWORK).GetMaxFrame() - 1);
  for (Firework& firework : firework_) {
    if (firework.age > lastAge) continue;
    ++firework.age;
    SetLayer(g, kFireworkLayer);
    Panel(g, firework.x, firework.y)
        .FrameFrom(RESEFFECT_SEB::EFF_FIREWORK, RESEFFECT_IMG::EFF_FIREWORK,
                   firework.age / kDrawsPerFrame);
  }
}

}  // namespace game
