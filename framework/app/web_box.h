// A web page shown inside the application, over a rectangle of the screen or all of it, through
// one of three back ends: the default native box, which opens a browser tab; the older native
// web view (Old); or the engine's web-view plug-in (WebView), driven through a component that the
// platform may provide. The box follows the loading, reports success, failure and the page's
// messages to its owner, and opens a page's "jump@" target in the system's browser when it is a
// web address.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/geometry.h"
#include "framework/base/types.h"

namespace fw {

class Graphics;
class SurfaceBase;

enum class WebBoxFlags : int { None = 0, Old = 1, WebView = 2 };

bool HasFlag(WebBoxFlags source, WebBoxFlags flag);
inline bool IsOld(WebBoxFlags flags) { return HasFlag(flags, WebBoxFlags::Old); }
inline bool IsWebView(WebBoxFlags flags) { return HasFlag(flags, WebBoxFlags::WebView); }

enum class LoadingStates : int { None, Loading, Success, Failure };

// The engine's web-view plug-in, as the box drives it. Its callbacks take one text.
class WebViewComponent {
 public:
  using TextCallback = std::function<void(const String&)>;
  virtual ~WebViewComponent() = default;
  virtual void Init(TextCallback onMessage, bool transparent, const String& ua,
                    TextCallback onError, TextCallback onLoaded, bool separated) = 0;
  virtual void LoadURL(const String& url) = 0;
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual bool GetVisibility() const = 0;
};

class WebBox;

// Receives the native side's report that its view was closed.
class WebBoxBehaviour {
 public:
  std::function<void()> Callback;
  WebBox* Box = nullptr;

  void OnWebViewClose(const String& message);
};

class WebBox : public std::enable_shared_from_this<WebBox> {
 public:
  using ClosedCallback = std::function<void()>;
  using TextDelegate = std::function<void(const String&)>;
  using WebViewFactory = std::function<std::unique_ptr<WebViewComponent>()>;
  using Entry = std::pair<int, std::weak_ptr<WebBox>>;

  // None when the native box cannot be made.
  static std::shared_ptr<WebBox> Create(ClosedCallback onClosed, WebBoxFlags flags);
  WebBox(ClosedCallback onClosed, WebBoxFlags flags);
  ~WebBox();
  WebBox(const WebBox&) = delete;
  WebBox& operator=(const WebBox&) = delete;

  // Where the engine's web-view plug-in comes from; none is found while this is empty.
  static void SetWebViewFactory(WebViewFactory factory);
  static void OpenAuthWebView(const String& url, WebBoxFlags flags);

  // In the surface's units, from the graphics' origin when one is given.
  void SetViewRect(SurfaceBase* surface, int x, int y, int width, int height);
  void SetViewRect(const Graphics* g, SurfaceBase* surface, int x, int y, int width, int height);
  void LoadUrl(const String& url);
  void SetVisible(bool visible);
  bool Visible() const;
  void SetJavaScriptEnabled(bool enabled);
  void Dispose();

  // The plug-in's callbacks.
  void OnError(const String& text);
  void OnLoaded(const String& url);
  void OnJS(const String& message);

  // Boxes whose place the surface manager covers while they load.
  static std::vector<Entry>& WebList();

  Rect DisplayRect;
  SurfaceBase* DisplaySurface = nullptr;
  String Url;
  bool Visibility = false;
  bool Fullscreen = true;
  bool InvisibleLoading = false;
  bool ShowProgress = false;
  LoadingStates LoadingState = LoadingStates::None;
  TextDelegate OnLoadSuccess;
  TextDelegate OnLoadFailure;
  TextDelegate OnMessage;

  WebBoxFlags GetFlags() const { return flag_; }
  bool HasWebView() const { return viewComponent_ != nullptr; }
  WebBoxBehaviour* GetBehaviour() const { return behaviour_.get(); }

 private:
  void UpdateMargins();
  bool CreatedNatively() const { return nativeCreated_; }

  std::unique_ptr<WebBoxBehaviour> behaviour_;
  WebBoxFlags flag_ = WebBoxFlags::None;
  std::unique_ptr<WebViewComponent> viewComponent_;
  bool nativeCreated_ = false;
};

}  // namespace fw
