// The in-app web box on the shell: the page's messages, the back ends' loading, what the engine's
// web view is told, and the surface manager's placeholders over a box that shows its progress.

#include "framework/app/web_box.h"

#include <gtest/gtest.h>

#include "framework/native/web_box_plugin.h"
#include "framework/surface/surface_base.h"
#include "tests/support/shell_rig.h"

namespace fw {
namespace {

// Stands for the engine's web-view plug-in, and notes what the box asks of it.
class FakeWebView final : public WebViewComponent {
 public:
  struct Record {
    std::vector<std::string> urls;
    std::array<int, 4> margins{-1, -1, -1, -1};
    std::vector<bool> visibility;
    TextCallback onMessage, onError, onLoaded;
  };
  explicit FakeWebView(Record& record) : record_(record) {}

  void Init(TextCallback onMessage, bool /*transparent*/, const String& /*ua*/,
            TextCallback onError, TextCallback onLoaded, bool /*separated*/) override {
    record_.onMessage = std::move(onMessage);
    record_.onError = std::move(onError);
    record_.onLoaded = std::move(onLoaded);
  }
  void LoadURL(const String& url) override { record_.urls.push_back(url.Utf8()); }
  void SetMargins(int left, int top, int right, int bottom) override {
    record_.margins = {left, top, right, bottom};
  }
  void SetVisibility(bool visible) override { record_.visibility.push_back(visible); }
  bool GetVisibility() const override {
    return !record_.visibility.empty() && record_.visibility.back();
  }

 private:
  Record& record_;
};

class WebBoxTest : public testing::Test, public test::ShellRig {
 protected:
  WebBoxTest() {
    WebBox::SetWebViewFactory([this] { return std::make_unique<FakeWebView>(view_); });
  }
  ~WebBoxTest() override { WebBox::SetWebViewFactory(nullptr); }

  FakeWebView::Record view_;
};

// A "jump" opens its target outside only when that is a web address; any other message, and one
// without "@", reaches the owner whole.
TEST_F(WebBoxTest, APageMessageJumpsToWebAddressesOnly) {
  const std::shared_ptr<WebBox> box = WebBox::Create(nullptr, WebBoxFlags::None);
  ASSERT_TRUE(box);
  std::vector<std::string> messages;
  box->OnMessage = [&messages](const String& message) { messages.push_back(message.Utf8()); };
  struct Case {
    const char* message;
    const char* opened;  // or empty
  };
  const Case cases[] = {
      {"jump@https://a.example/page", "https://a.example/page"},
      {"JuMp@http://b.example/", "http://b.example/"},
      {"jump@file:///etc/passwd", ""},
      {"jump@javascript:alert(1)", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const std::string before = window.LastOpenedUrl();
    box->OnJS(c.message);
    if (*c.opened) {
      EXPECT_EQ(window.LastOpenedUrl().rfind(c.opened, 0), 0u);
    } else {
      EXPECT_EQ(window.LastOpenedUrl(), before);
    }
  }
  EXPECT_TRUE(messages.empty());
  box->OnJS("close@now");
  box->OnJS("hello");
  EXPECT_EQ(messages, (std::vector<std::string>{"close@now", "hello"}));
}

// Both native back ends open the page in the system's browser and count it as loaded at once.
TEST_F(WebBoxTest, TheNativeBackEndsOpenThePageOutside) {
  for (const WebBoxFlags flags : {WebBoxFlags::None, WebBoxFlags::Old}) {
    const std::shared_ptr<WebBox> box = WebBox::Create(nullptr, flags);
    ASSERT_TRUE(box);
    const std::string page = "https://c.example/" + std::to_string(static_cast<int>(flags));
    box->LoadUrl(String(page));
    EXPECT_EQ(window.LastOpenedUrl().rfind(page, 0), 0u);
    EXPECT_EQ(box->LoadingState, LoadingStates::Success);
    EXPECT_FALSE(box->Fullscreen && flags == WebBoxFlags::Old);
    box->Dispose();
  }
  EXPECT_TRUE(WebBox::WebList().empty());
}

// With its progress shown the engine's view stays hidden until the page has loaded; a failure
// after that is ignored. The whole screen gives four zero margins.
TEST_F(WebBoxTest, TheEnginesViewShowsOnlyALoadedPage) {
  const std::shared_ptr<WebBox> box = WebBox::Create(nullptr, WebBoxFlags::WebView);
  ASSERT_TRUE(box && box->HasWebView());
  EXPECT_FALSE(box->Fullscreen);
  box->ShowProgress = true;
  std::vector<std::string> loaded;
  box->OnLoadSuccess = [&loaded](const String& url) { loaded.push_back(url.Utf8()); };
  box->SetViewRect(nullptr, 0, 0, window.Width(), window.Height());
  box->LoadUrl("https://d.example/");
  EXPECT_EQ(view_.urls, std::vector<std::string>{"https://d.example/"});
  EXPECT_EQ(view_.margins, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(box->LoadingState, LoadingStates::Loading);
  EXPECT_FALSE(box->Visible());
  ASSERT_EQ(WebBox::WebList().size(), 1u);
  Step();  // the surface manager draws the placeholder

  view_.onLoaded("https://d.example/");
  EXPECT_EQ(box->LoadingState, LoadingStates::Success);
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(loaded, std::vector<std::string>{"https://d.example/"});
  view_.onError("late");
  EXPECT_EQ(box->LoadingState, LoadingStates::Success);

  box->Dispose();
  EXPECT_FALSE(box->HasWebView());
  EXPECT_TRUE(WebBox::WebList().empty());
}

TEST_F(WebBoxTest, AFailedLoadIsReportedAndCrossedOut) {
  const std::shared_ptr<WebBox> box = WebBox::Create(nullptr, WebBoxFlags::WebView);
  box->ShowProgress = true;
  std::vector<std::string> failures;
  box->OnLoadFailure = [&failures](const String& text) { failures.push_back(text.Utf8()); };
  box->LoadUrl("https://e.example/");
  view_.onError("no route");
  EXPECT_EQ(box->LoadingState, LoadingStates::Failure);
  EXPECT_EQ(failures, std::vector<std::string>{"no route"});
  Step();
}

// The browser tab shows itself, before it is prepared and after it is released; the desktop has
// no older web view of its own to show.
TEST_F(WebBoxTest, TheNativeBackEndsAnswerAsTheirPlatformsDo) {
  EXPECT_TRUE(WebBoxPlugin::Visible());
  EXPECT_TRUE(WebBoxPlugin::Create());
  EXPECT_TRUE(WebBoxPlugin::IsCreated());
  WebBoxPlugin::Dispose();
  WebBoxPlugin::Dispose();
  EXPECT_FALSE(WebBoxPlugin::IsCreated());
  EXPECT_TRUE(WebBoxPlugin::Visible());
  EXPECT_TRUE(WebBoxPluginOld::Create());
  EXPECT_FALSE(WebBoxPluginOld::Visible());
}

// The native side's close message tells the owner and disposes the box.
TEST_F(WebBoxTest, ClosingTheNativeViewTellsTheOwner) {
  int closed = 0;
  const std::shared_ptr<WebBox> box = WebBox::Create([&closed] { ++closed; }, WebBoxFlags::Old);
  ASSERT_TRUE(box && box->GetBehaviour());
  box->GetBehaviour()->OnWebViewClose("closed");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(box->GetBehaviour());
}

// An owner that lets its box go as soon as it hears of the close: the box lives on until the
// close has been handled, and is then gone.
TEST_F(WebBoxTest, AnOwnerMayLetTheBoxGoWhenTold) {
  std::shared_ptr<WebBox> box;
  box = WebBox::Create([&box] { box.reset(); }, WebBoxFlags::Old);
  ASSERT_TRUE(box && box->GetBehaviour());
  const std::weak_ptr<WebBox> watch = box;
  box->GetBehaviour()->OnWebViewClose("closed");
  EXPECT_FALSE(box);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace fw
