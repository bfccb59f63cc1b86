/*
 * Routes each operation of a box to its back end by the flags, testing WebView before Old. The two
 * native back ends are reached through static calls, while a WebView box owns a component and
 * works without one if none can be made. Create builds the box, SetViewRect places it and LoadUrl
 * starts the page; for a WebView box the plug-in's callbacks then move LoadingState on. Dispose
 * closes the view. A shared list holds weak references to the WebView boxes that have begun
 * loading.
 */
#include "framework/app/web_box.h"

#include <utility>

#include "framework/app/canvas.h"
#include "framework/base/hooks.h"
#include "framework/base/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/native/web_box_plugin.h"
#include "framework/surface/surface_base.h"
#include "framework/surface/surface_manager_base.h"

namespace fw {
namespace {

// A hook, set before any box is made; none until then.
constinit std::unique_ptr<WebBox::WebViewFactory> webViewFactory;
constinit std::vector<WebBox::Entry> webList;

std::unique_ptr<WebViewComponent> MakeWebView() {
  if (!webViewFactory || !*webViewFactory) return nullptr;
  return (*webViewFactory)();
}

std::vector<WebBox::Entry>& List() { return webList; }

// Also drops the entries of boxes that are gone.
void RemoveFromList(const WebBox* removed) {
  // During a box's destructor its weak references have already expired, so the null test drops its
  // entries. The comparison serves Dispose, which runs while the box is alive.
  std::erase_if(webList, [removed](const WebBox::Entry& entry) {
    const std::shared_ptr<WebBox> box = entry.second.lock();
    return !box || box.get() == removed;
  });
}

// The first surface of the surface manager, whose rectangle a box covers at first.
SurfaceBase* FirstSurface() {
  SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
  if (!surfaces || surfaces->GetSurfaceList().IsEmpty()) return nullptr;
  return surfaces->GetSurfaceList()[0];
}

// The ratio is a percentage: 33 units at 150 give 49.51 and so 49. The 0.01 keeps a product that
// rounding left just under a whole number from losing a pixel.
int ToPixels(int units, float ratio) { return static_cast<int>(units * ratio / 100 + 0.01f); }

bool IsWebAddress(const String& text) {
  const String lower = text.ToLower();
  return lower.StartsWith("http://") || lower.StartsWith("https://");
}

}  // namespace

// All bits of the flag must be present, so None is found in any source. With Old and WebView both
// set both tests succeed, which is why callers ask for WebView first.
bool HasFlag(WebBoxFlags source, WebBoxFlags flag) {
  const int bits = static_cast<int>(flag);
  return (static_cast<int>(source) & bits) == bits;
}

// The owner's callback may let the box go, and the box owns this behaviour: the box is held
// until it has been disposed, and nothing of this object is touched after the callback.
void WebBoxBehaviour::OnWebViewClose(const String& /*message*/) {
  WebBox* box = std::exchange(Box, nullptr);
  const std::shared_ptr<WebBox> keep = box ? box->weak_from_this().lock() : nullptr;
  // A copy, because the callback may dispose the box and with it this object, including the
  // function that would be running.
  const std::function<void()> callback = Callback;
  if (callback) callback();
  if (box) box->Dispose();
}

std::shared_ptr<WebBox> WebBox::Create(ClosedCallback onClosed, WebBoxFlags flags) {
  auto box = std::make_shared<WebBox>(std::move(onClosed), flags);
  // Only a native box can fail here. A WebView box is returned even without a component, which
  // HasWebView reveals.
  if (!IsWebView(flags) && !box->CreatedNatively()) return nullptr;
  return box;
}

WebBox::WebBox(ClosedCallback onClosed, WebBoxFlags flags) : flag_(flags) {
  if (SurfaceBase* first = FirstSurface()) {
    DisplayRect = Rect(first->GetX(), first->GetY(), first->GetWidth(), first->GetHeight());
  }
  if (IsOld(flags) || IsWebView(flags)) Fullscreen = false;
  if (IsWebView(flags)) {
    viewComponent_ = MakeWebView();
    // Replaces the plain rectangle set above by one converted from the surface's game units to
    // screen pixels.
    if (SurfaceBase* first = FirstSurface()) {
      SetViewRect(first, 0, 0, first->GetGameWidth(), first->GetGameHeight());
    }
    return;
  }
  // Only native boxes get this far, so GetBehaviour gives null for a WebView box.
  behaviour_ = std::make_unique<WebBoxBehaviour>();
  behaviour_->Callback = std::move(onClosed);
  behaviour_->Box = this;
  nativeCreated_ = IsOld(flags) ? WebBoxPluginOld::Create() : WebBoxPlugin::Create();
}

// Only takes the box off the list; closing a native view is left to Dispose.
WebBox::~WebBox() { RemoveFromList(this); }

void WebBox::SetWebViewFactory(WebViewFactory factory) {
  webViewFactory = std::make_unique<WebViewFactory>(std::move(factory));
}

void WebBox::OpenAuthWebView(const String& url, WebBoxFlags flags) {
  if (IsWebView(flags)) return;
  if (IsOld(flags)) return WebBoxPluginOld::OpenAuthWebView(url);
  WebBoxPlugin::OpenAuthWebView(url);
}

std::vector<WebBox::Entry>& WebBox::WebList() { return List(); }

void WebBox::SetViewRect(SurfaceBase* surface, int x, int y, int width, int height) {
  SetViewRect(nullptr, surface, x, y, width, height);
}

void WebBox::SetViewRect(const Graphics* g, SurfaceBase* surface, int x, int y, int width,
                         int height) {
  // The origin is added before the scaling and is therefore scaled too. With x = 10, an origin of
  // 20, a ratio of 200 and the surface at 5, the result is 5 + 60 = 65. Without a surface the
  // numbers are taken as screen pixels.
  if (g) {
    x += g->GetOriginX();
    y += g->GetOriginY();
  }
  if (surface) {
    const float ratio = surface->GetScaleRatio();
    x = surface->GetX() + ToPixels(x, ratio);
    y = surface->GetY() + ToPixels(y, ratio);
    width = ToPixels(width, ratio);
    height = ToPixels(height, ratio);
  }
  DisplaySurface = surface;
  DisplayRect = Rect(x, y, width, height);
  if (IsWebView(flag_)) return UpdateMargins();
  if (IsOld(flag_)) return WebBoxPluginOld::SetViewRect(x, y, width, height);
  WebBoxPlugin::SetViewRect(x, y, width, height);
}

// Measured from the screen's edges.
void WebBox::UpdateMargins() {
  if (!viewComponent_) return;
  // On a screen 1280 wide, a box at 100 that is 800 wide leaves a right margin of 380.
  const int right = Hooks::Get().GetScreenWidth() - (DisplayRect.X + DisplayRect.Width);
  const int bottom = Hooks::Get().GetScreenHeight() - (DisplayRect.Y + DisplayRect.Height);
  viewComponent_->SetMargins(DisplayRect.X, DisplayRect.Y, right, bottom);
}

void WebBox::LoadUrl(const String& url) {
  Url = url;
  if (!IsWebView(flag_)) {
    if (IsOld(flag_)) {
      WebBoxPluginOld::LoadUrl(url);
    } else {
      WebBoxPlugin::LoadUrl(url);
    }
    // The native back ends are given no load callbacks here, so the state goes straight to Success
    // and OnLoadSuccess is not called.
    LoadingState = LoadingStates::Success;
    return;
  }
  // Set before the component starts, because OnLoaded and OnError ignore reports in any other
  // state.
  LoadingState = LoadingStates::Loading;
  if (viewComponent_) {
    // The box owns the component, so a strong reference in its callbacks could keep both alive for
    // good. The lock makes a late callback do nothing and holds the box while a handler runs.
    const auto self = weak_from_this();
    const auto forward = [self](void (WebBox::*handler)(const String&)) {
      return [self, handler](const String& text) {
        if (const std::shared_ptr<WebBox> box = self.lock()) (box.get()->*handler)(text);
      };
    };
    viewComponent_->Init(forward(&WebBox::OnJS), false, "", forward(&WebBox::OnError),
                         forward(&WebBox::OnLoaded), false);
    viewComponent_->LoadURL(url);
  }
  UpdateMargins();
  // A box that loads out of sight, or behind a progress display, is shown by OnLoaded.
  SetVisible(!InvisibleLoading && !ShowProgress);
  // Each load adds an entry; RemoveFromList later takes out all those of the box.
  List().emplace_back(0, weak_from_this());
}

void WebBox::OnLoaded(const String& url) {
  // Only the first outcome of a load counts: a repeated report, or a success after a failure, is
  // dropped.
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Success;
  if (OnLoadSuccess) OnLoadSuccess(url);
  SetVisible(true);
}

void WebBox::OnError(const String& text) {
  if (LoadingState != LoadingStates::Loading) return;
  LoadingState = LoadingStates::Failure;
  if (OnLoadFailure) OnLoadFailure(text);
}

// "jump@address" opens a web address outside; anything else goes whole to the owner.
void WebBox::OnJS(const String& message) {
  // The first @ splits the message, and later ones stay in the argument. The command may be in any
  // case, while the address keeps its own. A jump to something other than a web address ends here
  // without reaching OnMessage.
  const int at = message.IndexOf(u'@');
  if (at >= 0) {
    const String command = message.Substring(0, at).ToLower();
    const String argument = message.Substring(at + 1);
    if (command == "jump") {
      if (IsWebAddress(argument)) Canvas::GetInstance().OpenBrowser(argument);
      return;
    }
  }
  if (OnMessage) OnMessage(message);
}

void WebBox::SetVisible(bool visible) {
  if (IsWebView(flag_)) {
    if (viewComponent_) viewComponent_->SetVisibility(visible);
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::SetVisible(visible);
  } else {
    WebBoxPlugin::SetVisible(visible);
  }
  // Records what was last asked for, whereas Visible asks the back end.
  Visibility = visible;
}

bool WebBox::Visible() const {
  if (IsWebView(flag_)) return viewComponent_ && viewComponent_->GetVisibility();
  if (IsOld(flag_)) return WebBoxPluginOld::Visible();
  return WebBoxPlugin::Visible();
}

void WebBox::SetJavaScriptEnabled(bool enabled) {
  if (IsWebView(flag_)) return;
  if (IsOld(flag_)) return WebBoxPluginOld::SetJavaScriptEnabled(enabled);
  WebBoxPlugin::SetJavaScriptEnabled(enabled);
}

void WebBox::Dispose() {
  if (IsWebView(flag_)) {
    if (viewComponent_) {
      // Hidden while the component still exists; this also brings Visibility up to date.
      SetVisible(false);
      viewComponent_.reset();
    }
    RemoveFromList(this);
  } else if (IsOld(flag_)) {
    WebBoxPluginOld::Dispose();
  } else {
    WebBoxPlugin::Dispose();
  }
  if (behaviour_) {
    behaviour_->Box = nullptr;
    behaviour_.reset();
  }
}

}  // namespace fw
