#include "platform/plugin/device_plugin.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/clock/clock.h"
#include "platform/files/files.h"
#include "platform/plugin/list_text.h"
#include "platform/window/window.h"

namespace platform {
namespace {

constexpr int64_t kNanosPerMilli = 1'000'000;
// A landscape window is at least this many of the design's units wide: room for a window as wide
// as the design's widest (234 units) with a panel or one of the pad's soft keys beside it, on
// either side, which a 4:3 window would otherwise overlap.
constexpr float kNarrowestLandscapeUnits = 370;

class NoCompanionApp final : public AsyncResult {
 public:
  bool isRunning() override { return false; }
  OptionalText getResult() override { return ListText({"-2", "", std::nullopt}); }
};

std::string PercentEncoded(const std::string& text) {
  std::string encoded;
  for (const unsigned char byte : text) encoded += fmt::format("%{:02X}", byte);
  return encoded;
}

}  // namespace

int DevicePlugin::getAppWidth() { return Window::Current().Width(); }

int DevicePlugin::getAppHeight() { return Window::Current().Height(); }

float DevicePlugin::getScaleRatio(int width, int height, int extraWidth, int extraHeight) {
  const int appWidth = getAppWidth() + extraWidth;
  const int appHeight = getAppHeight() + extraHeight;
  const float fitted = std::min(appWidth * 100.0f / width, appHeight * 100.0f / height);
  if (appWidth <= appHeight) return fitted;
  return std::min(fitted, appWidth * 100.0f / kNarrowestLandscapeUnits);
}

void DevicePlugin::setClockTime(int64_t time, int /*precision*/) {
  clockOffsetMillis_ = time - MonotonicNanos() / kNanosPerMilli;
}

int64_t DevicePlugin::getClockTime() {
  return clockOffsetMillis_ ? MonotonicNanos() / kNanosPerMilli + *clockOffsetMillis_ : NowMillis();
}

std::shared_ptr<AsyncResult> DevicePlugin::launchBonusFlowAsync(const std::string& /*data*/,
                                                                int /*requestCode*/) {
  return std::make_shared<NoCompanionApp>();
}

void DevicePlugin::launchMailer(const std::string& subject, const std::string& text) {
  Window::Current().OpenUrl("mailto:?subject=" + PercentEncoded(subject) +
                            "&body=" + PercentEncoded(text));
}

bool DevicePlugin::saveToSd(const std::string& name, std::span<const uint8_t> data) {
  if (name.find('/') != std::string::npos) return false;
  WriteFile(PictureFolder() + name, data);
  return true;
}

bool DevicePlugin::fileExists(const std::string& path) { return FileExists(path); }

std::optional<DevicePlugin::Data> DevicePlugin::readFile(const std::string& path) {
  return ReadFile(path);
}

std::string PictureFolder() { return UserDataFolder() + "/pelmotech/"; }

}  // namespace platform
