#include "framework/promotion/ad_mob_view.h"

#include <regex>

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/display_metrics.h"
#include "framework/base/numbers.h"
#include "framework/language/language.h"

namespace fw {
namespace {

constexpr float kBannerDips = 50.0f;
constexpr int kUnknownHeight = -1;

float ResolutionScaleRatio() {
  const IApplication* app = IApplication::FindCurrentApp();
  return app ? app->GetResolutionScaleRatio() : 100.0f;
}

}  // namespace

AdMobView::AdMobView(AdHandle admob) { admob_ = admob; }

void AdMobView::Start() { AdMobPlugin::Start(admob_); }

bool AdMobView::IsStart() const { return AdMobPlugin::IsStart(admob_); }

bool AdMobView::IsLoad() const { return AdMobPlugin::IsLoad(admob_); }

void AdMobView::Dispose() {
  AdMobPlugin::RemoveAdMobView(admob_);
  admob_ = kNoAd;
}

int AdMobView::GetAdHeight() {
  if (Config::AD_SIZE == static_cast<int>(AdSize::SMART_BANNER)) {
    adHeight_ = admob_ == kNoAd ? 0 : AdMobPlugin::GetAdHeight(admob_);
  } else if (adHeight_ == kUnknownHeight) {
    adHeight_ = static_cast<int>(DisplayMetrics::Density() * kBannerDips);
  }
  return static_cast<int>(adHeight_ * ResolutionScaleRatio() / 100 + 0.01f);
}

void AdMobView::ResetAdHeight() { adHeight_ = kUnknownHeight; }

String AdMobView::ChooseAdUnitId(const String& text) {
  if (!text.Contains(u'@')) return text;
  static const std::regex kJapanese(R"(@ja\s+([^\s@]+))");
  static const std::regex kOther(R"(@en\s+([^\s@]+))");
  const std::string utf8 = text.Utf8();
  std::smatch match;
  if (std::regex_search(utf8, match, Language::Japanese() ? kJapanese : kOther)) {
    return String(match[1].str());
  }
  return "";
}

}  // namespace fw
