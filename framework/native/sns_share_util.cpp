/*
 * Prepares a text, captures the screen when a picture is wanted, and passes both to the system's
 * chooser. The two entry points translate the text once and end in Share, the one with a picture
 * through the capture's callback. Share then watches the application's update event until the
 * picture file exists.
 */
#include "framework/native/sns_share_util.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/updated_event.h"
#include "framework/base/log.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/language.h"
#include "framework/native/pelmo_plugin.h"
#include "framework/surface/surface_manager_base.h"
#include "platform/files/files.h"
#include "platform/plugin/device_plugin.h"

namespace fw::SNSShareUtil {
namespace {

String Prepared(const String& text) {
  return text.IsEmpty() ? String("") : Language::LT(text).Replace("<br>", "\n");
}

// The table gives the picture's size, so outside drawing any surface serves.
SurfaceBase& SurfaceToCapture() {
  if (SurfaceBase* drawing = SurfaceManagerBase::CurrentSurface()) return *drawing;
  return Deref(Deref(Canvas::GetInstance().GetSurfaceManager()).GetSurfaceList()[0]);
}

}  // namespace

void ShareText(const String& text, const String& url) { Share(Prepared(text), url, nullptr); }

void ShareScreenshot(const String& text, const String& url, OnCaptureCompleted method) {
  // Runs after this function may have returned, so it holds copies. `method` is called before the
  // test for files, so it also hears of a capture that saved none.
  const auto onCaptured = [text = Prepared(text), url, method](const Array<String>& files) {
    if (method) method();
    if (files.IsEmpty()) return;
    const String path = platform::PictureFolder() + files[0];
    Log::Println("[SNSShareUtil.ShareScreenshot] textureUrl = " + path);
    Share(text, url, path);
  };
  // Old captures are cleared before the new one starts.
  PelmoPlugin::DeleteTmpCaptureDirectory();
  FormManagerBase::GetInstance().Capture(SurfaceToCapture(), GetCaptureTables(), onCaptured, false,
                                         true);
}

void Share(const String& text, const String& url, const String& imagePath) {
  if (imagePath.IsNull()) {
    PelmoPlugin::ShowShareChooser(text, url, nullptr);
    return;
  }
  UpdatedEvent& updated = IApplication::GetCurrentApp().Updated();
  // The lambda's copy keeps the flag alive between frames, and its address is the key for
  // unsubscribing.
  const auto found = std::make_shared<bool>(false);
  updated.Subscribe(found.get(), [=, &updated] {
    if (!*found) {
      *found = platform::FileExists(imagePath.Utf8());
      return;
    }
    // Without this the chooser would open again on every update.
    updated.Unsubscribe(found.get());
    PelmoPlugin::ShowShareChooser(text, url, imagePath);
  });
}

Array<String> GetCaptureTables() {
  const Canvas& canvas = Canvas::GetInstance();
  // A canvas of 1080 by 1920 gives "1080:1920,_share_screenshot".
  return {String::ValueOf(canvas.GetWidth()) + ":" + canvas.GetHeight() + ",_share_screenshot"};
}

}  // namespace fw::SNSShareUtil
