// Sharing a text, a link and a picture of the screen with other applications. UI thread only.
#pragma once

#include <functional>

#include "framework/base/types.h"

namespace fw::SNSShareUtil {

using OnCaptureCompleted = std::function<void()>;

// Both translate the text, and turn its "<br>" into line breaks.
void ShareText(const String& text, const String& url);
// `method` is called when the capture has ended, whether or not it saved anything.
void ShareScreenshot(const String& text, const String& url, OnCaptureCompleted method = nullptr);

// With a picture, the chooser opens a frame after the file has been seen.
void Share(const String& text, const String& url, const String& imagePath);
Array<String> GetCaptureTables();

}  // namespace fw::SNSShareUtil
