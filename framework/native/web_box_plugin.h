// The two native back ends of the in-app web box. The default one opens a page in a browser tab
// of its own and has no view to place, hide or script; the older one drives a web view that the
// platform shows over the game. Every call is made on the UI thread, for which the caller waits;
// in the editor neither touches the platform.
#pragma once

#include "framework/base/types.h"

namespace fw {

namespace WebBoxPlugin {

// True when the tab could be prepared; false in the editor.
bool Create();
void SetViewRect(int x, int y, int width, int height);
// Valid after a Create that answered true.
void LoadUrl(const String& url);
void Dispose();
// Always true: the tab shows itself.
bool Visible();
void SetVisible(bool visible);
void SetJavaScriptEnabled(bool enabled);
void OpenAuthWebView(const String& url);
// Whether a Create has prepared the tab and no Dispose has released it.
bool IsCreated();

}  // namespace WebBoxPlugin

namespace WebBoxPluginOld {

bool Create();
void SetViewRect(int x, int y, int width, int height);
void LoadUrl(const String& url);
void Dispose();
bool Visible();
void SetVisible(bool visible);
void SetJavaScriptEnabled(bool enabled);
void OpenAuthWebView(const String& url);

}  // namespace WebBoxPluginOld

}  // namespace fw
