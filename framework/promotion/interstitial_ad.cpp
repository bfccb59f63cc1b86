#include "framework/promotion/interstitial_ad.h"

#include "framework/base/hooks.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/graphics/graphics.h"
#include "framework/language/language.h"
#include "framework/media/font.h"
#include "framework/promotion/ad_mob_view.h"

namespace fw {
namespace {

constexpr int kPollMillis = 10;
constexpr int kDotMillis = 200;
constexpr int kMostDots = 4;
constexpr int kNoticeFontSize = 10;
constexpr int kNoticeAlpha = 128;

}  // namespace

InterstitialAd::~InterstitialAd() { Dispose(); }

void InterstitialAd::SetAdUnitId(const String& adUnitId) {
  adUnitId_ = AdMobView::ChooseAdUnitId(adUnitId);
}

bool InterstitialAd::Load() {
  if (adUnitId_.IsNull()) throw ArgumentException("広告IDが未設定");
  object_ = AdMobPlugin::LoadInterstitialAd(adUnitId_);
  return object_ != kNoAd;
}

InterstitialAd::State InterstitialAd::GetState() const {
  if (object_ == kNoAd) return State::None;
  return static_cast<State>(AdMobPlugin::GetInterstitialAdState(object_));
}

bool InterstitialAd::IsLoaded() const {
  const State state = GetState();
  return state == State::Loaded || state == State::Show;
}

void InterstitialAd::Show() {
  if (GetState() == State::Load) WaitForTheLoad();
  if (object_ == kNoAd) return;
  AdMobPlugin::ShowInterstitialAd(object_);
  while (GetState() == State::Show) JThread::Sleep(kPollMillis);
  Dispose();
}

// At most kLoadWaitMillis; an ad still loading then is shown all the same.
void InterstitialAd::WaitForTheLoad() {
  showLoading_ = true;
  const ScopeExit hide([] { showLoading_ = false; });
  const int64_t begin = JSystem::CurrentTimeMillis();
  while (GetState() == State::Load) {
    JThread::Sleep(kPollMillis);
    if (JSystem::CurrentTimeMillis() - begin > kLoadWaitMillis) break;
  }
}

void InterstitialAd::Dispose() {
  if (object_ != kNoAd) AdMobPlugin::ReleaseInterstitialAd(object_);
  object_ = kNoAd;
}

void InterstitialAd::DrawLoading(Graphics& g) {
  if (!showLoading_) return;
  const float scale = Hooks::Get().GetScaleRatio(false);
  const float scaleBefore = g.GetScale();
  g.Scale(scale);
  g.PushFont(kNoticeFontSize);
  const ScopeExit restore([&g, scaleBefore] {
    g.PopFont();
    g.Scale(scaleBefore);
  });
  Guarded("InterstitialAd::DrawLoading", [&] {
    const String text = Language::LT("広告読み込み中");
    // Measured with all the dots, so that the box keeps its size while they change.
    const int width = g.StringWidth(text + "...");
    const int height = g.GetFont().GetHeight();
    const int dots = static_cast<int>(JSystem::CurrentTimeMillis() / kDotMillis % kMostDots);
    const float x = Hooks::Get().GetScreenWidth() * 100 / scale * 0.5f - width / 2;
    const float y = Hooks::Get().GetScreenHeight() * 100 / scale * 0.5f - height / 2;
    g.SetRenderMode(Graphics::OP_ADD, kNoticeAlpha, 255 - kNoticeAlpha);
    g.FillRect(x - 12, y - 2, width + 24, height + 4, Graphics::BLACK);
    g.SetRenderMode();
    g.DrawRect(x - 13, y - 3, width + 26, height + 6, Graphics::WHITE);
    g.SetColor(Graphics::WHITE);
    g.DrawString(text + String(u'.', dots), x, y);
  });
}

}  // namespace fw
