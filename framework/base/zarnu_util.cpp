#include "framework/base/zarnu_util.h"

#include "framework/base/boxed_values.h"
#include "framework/base/swallow.h"
#include "platform/files/files.h"
#include "platform/files/picture.h"
#include "platform/window/frame_loop.h"

namespace fw::ZarnuUtil {
namespace {

Array<String> PositionsOf(const String& version) {
  const std::string text = version.Trim().Utf8();
  return String(text.substr(0, text.find_first_not_of("0123456789."))).Split(u'.');
}

}  // namespace

bool CheckZarnuVersion(const String& version, const String& engineVersion) {
  const Array<String> wanted = PositionsOf(version);
  const Array<String> present = PositionsOf(engineVersion);
  for (int i = 0; wanted.HasIndex(i) && present.HasIndex(i); ++i) {
    const int lead = JInteger::ParseInt(present[i]) - JInteger::ParseInt(wanted[i]);
    if (lead != 0) return lead > 0;
  }
  return true;
}

void CaptureScreenshot(const String& path) {
  const auto save = [file = path.Utf8()](const platform::Picture& frame) {
    Guarded("ZarnuUtil::CaptureScreenshot",
            [&] { platform::WriteFile(file, platform::EncodePng(frame)); });
  };
  platform::CaptureNextFrame(platform::CaptureLayers::GameAndOverlay, save);
}

}  // namespace fw::ZarnuUtil
