// What the application tells of the screen and the device.
#include <algorithm>
#include <cstdlib>

#include "framework/app/application.h"
#include "framework/app/launch_arguments.h"
#include "framework/base/display_metrics.h"
#include "framework/base/jsystem.h"
#include "framework/native/pelmo_plugin.h"
#include "platform/window/window.h"

namespace fw {
namespace {

using platform::Window;

// Answers questions about the screen, the orientation, the battery and the launch, mostly by
// asking PelmoPlugin or the window. The part with state is the resolution change:
// SetResolutionScaleRatio asks the window for a new size and records it in changeResolution_, and
// UpdateResolution adopts the new ratio once the window has that size. The frame code polls
// UpdateResolution and holds back the GUI in between.
constexpr int kDesignSide = 240;
constexpr int kPassesSkippedAfterResolutionChange = 10;
constexpr int kBatteryCharging = 2;
constexpr int kQuarterTurnDegrees = 90;

enum QuarterTurns : int { kPortrait, kLandscapeRight, kUpsideDown, kLandscapeLeft };

// Shared by all applications in the process, and atomic so that any thread may read or set it.
std::atomic<bool> readyAd = true;

// The small addition absorbs float error: 479.995 becomes 480 instead of losing a pixel.
int Truncate(float pixels) { return ToInt(pixels + 0.01f); }

}  // namespace

int IApplication::GetWidth() const { return PelmoPlugin::GetAppWidth(); }

int IApplication::GetHeight() const { return PelmoPlugin::GetAppHeight(); }

// Undoes the resolution ratio: a width of 480 at 50 percent is 960 at native resolution.
int IApplication::GetWidth2() const { return Truncate(GetWidth() * 100 / resolutionScaleRatio_); }

int IApplication::GetHeight2() const { return Truncate(GetHeight() * 100 / resolutionScaleRatio_); }

float IApplication::GetScaleRatio(bool forceAuto) const {
  if (forceAuto || !fixedScaleRatio_) return PelmoPlugin::GetScaleRatio(kDesignSide, kDesignSide);
  // A fixed ratio is meant for native resolution, so it shrinks with it: 200 at a resolution of 50
  // percent gives 100.
  return *fixedScaleRatio_ * resolutionScaleRatio_ / 100;
}

void IApplication::SetScaleRatio(float ratio) {
  fixedScaleRatio_ = std::isnan(ratio) ? std::nullopt : std::optional(ratio);
}

void IApplication::SetResolutionScaleRatio(float ratio) {
  // Without a limit the fallback is the ratio itself, which leaves it unchanged.
  ratio = std::min(ratio, resolutionScaleMax_.value_or(ratio));
  // The call waits for the task, which is what makes capturing the local ratio by reference valid.
  RunOnUiThread([&] {
    // While a change is pending its target is what counts, so asking for the same ratio again does
    // not resize the window twice.
    if (ratio == (changeResolution_ ? changeResolution_->ratio : resolutionScaleRatio_)) return;
    const auto rescale = [&](int pixels) {
      // Goes back to native size before scaling: a window of 480 at 50 percent is 960, and at 75
      // percent becomes 720.
      return Truncate(ratio * (pixels * 100 / resolutionScaleRatio_) / 100);
    };
    Window& window = Window::Current();
    changeResolution_ = {rescale(window.Width()), rescale(window.Height()), ratio};
    window.SetSize(changeResolution_->width, changeResolution_->height);
    UpdateResolution();
  });
}

void IApplication::UpdateResolution() {
  PelmoPlugin::UpdateAppSize();
  const Window& window = Window::Current();
  // Both dimensions must match the request exactly. Until then the old ratio stays in force and
  // the change stays pending, to be tested again at the next call.
  if (!changeResolution_ || window.Width() != changeResolution_->width ||
      window.Height() != changeResolution_->height) {
    return;
  }
  resolutionScaleRatio_ = changeResolution_->ratio;
  changeResolution_.reset();
  DisplayMetrics::Update();
  PelmoPlugin::ResetResolution();
  resolutionChangedWait_ = kPassesSkippedAfterResolutionChange;
}

// About half of the short side, rounded up to a whole multiple of the design's.
float IApplication::GetHalfResolutionScaleRatio() const {
  // With a short side of 1080, half is 225 percent of the design side, which rounds up to 3
  // multiples, or 720 pixels, and the result is about 66.7. A side of 200 would give 120 and is
  // capped at 100.
  const int side = std::min(GetWidth2(), GetHeight2());
  const int halfInPercent = side * 100 / (2 * kDesignSide);
  const int multiple = (halfInPercent + 99) / 100;
  return std::min(static_cast<float>(multiple * kDesignSide * 100) / side, 100.0f);
}

int IApplication::GetOrientation() const {
  switch (Window::Current().GetOrientation()) {
    case platform::Orientation::LandscapeRight:
      return kLandscapeRight;
    case platform::Orientation::PortraitUpsideDown:
      return kUpsideDown;
    case platform::Orientation::LandscapeLeft:
      return kLandscapeLeft;
    default:
      return kPortrait;
  }
}

void IApplication::SetOrientation(int orientation) {
  // Values 1 to 3 are not multiples of 90 and count as turns, while 270 becomes 3. Zero means the
  // same either way. 360 becomes 4 and -90 becomes -1, both out of range and so automatic.
  const bool inDegrees = orientation % kQuarterTurnDegrees == 0;
  const int turns = inDegrees ? orientation / kQuarterTurnDegrees : orientation;
  autoOrientation_ = turns < kPortrait || turns > kLandscapeLeft;
}

bool IApplication::IsSide() const {
  return GetOrientation() == kLandscapeLeft || GetOrientation() == kLandscapeRight;
}

bool IApplication::IsTablet() const { return PelmoPlugin::IsTablet(); }

int IApplication::GetSystemBarHeight() const { return PelmoPlugin::GetSystemBarHeight(); }

int IApplication::GetBattery() const { return PelmoPlugin::GetBatteryInfo()[1]; }

bool IApplication::IsBatteryCharging() const {
  return PelmoPlugin::GetBatteryInfo()[0] == kBatteryCharging;
}

String IApplication::GetPackageName() const { return PelmoPlugin::GetPackageName(); }

String IApplication::GetProperty(const String& key) {
  if (key == "microedition.platform" || key == "Platform") return PelmoPlugin::GetModel();
  return JSystem::GetProperty(key);
}

bool IApplication::IsPaintModeEnable() {
  // The environment is read at the first call only, so later changes to the variable have no
  // effect. Case is ignored, and an unset variable means off.
  static const bool enabled = [] {
    const char* value = std::getenv("ZARNU_PAINT_MODE");
    return value && String(value).ToLower() == "on";
  }();
  return enabled;
}

const Array<String>& IApplication::GetLaunchArguments() {
  // Parsed on first use and then kept, so the returned reference stays valid as long as the
  // application.
  if (!launchArguments_) launchArguments_ = ParseLaunchArguments(PelmoPlugin::GetLaunchArguments());
  return *launchArguments_;
}

void IApplication::SetReadyAd(bool ready) { readyAd = ready; }

bool IApplication::GetReadyAd() { return readyAd; }

void IApplication::SetCommonControl(std::shared_ptr<CommonControl> control) {
  commonControl_ = std::move(control);
}

CommonControl& IApplication::GetCommonControl() const { return Deref(commonControl_); }

}  // namespace fw
