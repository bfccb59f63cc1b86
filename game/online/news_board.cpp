/*
 * Loads the news on a worker thread and draws it one page at a time. Init raises loading_ and
 * starts Run, which fills the shared NewsForm and lowers the flag as its last step. Update and
 * Draw go through PageCount, which answers 0 until the flag is down, so the lists are not read
 * while the worker writes them. With no pages, Draw shows a notice chosen by IsLoading and
 * unreadable_.
 */
#include "game/online/news_board.h"

#include "framework/app/canvas.h"
#include "framework/base/scope_exit.h"
#include "framework/base/swallow.h"
#include "framework/graphics/graphics.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/image.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/online/news_form.h"
#include "game/online/online_view.h"
#include "game/online/online_window.h"

namespace game {
namespace {

using online_window::kInk;
using online_window::kPad;
constexpr int kHeadInk = Graphics::GetColorOfRGB(20, 90, 100);
constexpr int kBannerMaxHeight = 80;
constexpr int kHeadHeight = 16;
constexpr int kBodyLineSpace = 3;
constexpr int kLinkHeight = 16;
constexpr int kFramesPerDot = 20;
constexpr int kMostDots = 4;

constexpr const char* kTitle = "お知らせ";
constexpr const char* kLoading = "読込中";
constexpr const char* kNoNews = "表示できるお知らせはありません";
constexpr const char* kUnreadable = "お知らせを読み込めませんでした";
constexpr const char* kOpenLink = "くわしく見る";

const NewsForm& News() { return NewsForm::GetInstance(); }

}  // namespace

bool NewsBoard::Init() {
  MyFormBase::Init();
  MyFormBase::SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  // Makes the shared form before the worker exists, because its creation on first use takes no
  // lock and both threads ask for it.
  NewsForm::GetInstance();
  // Must come before Start: raised afterwards, it could overwrite the false of a quick worker and
  // leave the board loading for good.
  loading_.store(true, std::memory_order_release);
  // The worker's own shared pointer keeps the board alive until Run returns, even when the player
  // leaves the screen during the load.
  const auto self = std::static_pointer_cast<NewsBoard>(shared_from_this());
  worker_ = JThread([self] { self->Run(); });
  worker_.Start();
  return true;
}

// A list from the server that cannot be read makes the board show the news that the data folder
// kept, as when the server cannot be reached; only when nothing was kept does it say, in the
// player's words, that the news could not be read.
void NewsBoard::Run() {
  NewsForm& news = NewsForm::GetInstance();
  const bool loaded = Guarded("NewsBoard::Run", [&] { news.GetNewsData(); });
  if (!loaded) {
    unreadable_ = true;
    Guarded("NewsBoard::Run kept", [&] { news.GetKeptNewsData(); });
  }
  // Runs on both paths and after every other write, so that a thread which sees false here also
  // sees the finished lists and unreadable_.
  loading_.store(false, std::memory_order_release);
}

int NewsBoard::PageCount() const {
  // The loading test comes first, and the list is opened only once the news is active, since the
  // optional holds nothing before a load.
  if (IsLoading() || !News().isNewsActive()) return 0;
  return News().GetUrlList()->Length();
}

bool NewsBoard::Update() {
  MyFormBase::Update();
  if (AppData::IsPushSoftLabel(SoftLabel::MODORU)) {
    Pop();
    return true;
  }
  // Also guards the calls below: TurnPage would divide by zero and OpenLink would index an empty
  // list.
  if (PageCount() == 0) return true;
  if (canvas_->CheckKeyRepeat(Canvas::KEY_LEFT)) TurnPage(-1);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) TurnPage(1);
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) OpenLink();
  return true;
}

void NewsBoard::TurnPage(int by) {
  const int count = PageCount();
  // Adding count keeps the sum from going negative, so the pages wrap both ways: of 3 pages, left
  // from page 0 gives (0 - 1 + 3) % 3 = 2, and right from page 2 gives 6 % 3 = 0.
  page_ = (page_ + by + count) % count;
}

void NewsBoard::OpenLink() {
  const String& link = (*News().GetUrlList())[page_];
  if (!link.IsEmpty()) canvas_->OpenBrowser(link);
}

void NewsBoard::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const online_view::Origin origin = online_view::CentredBox(online_view::Logical());
  g.SetOrigin(static_cast<float>(origin.x), static_cast<float>(origin.y));
  // Puts the origin back on each way out, the early returns below included.
  const ScopeExit backToTheCorner([&g] { g.SetOrigin(0, 0); });
  if (!Active()) return;
  WindowOptions options = online_window::kOptions;
  options.page = page_;
  options.pageMax = PageCount() > 0 ? PageCount() : -1;
  const WindowMetrics window =
      DrawWindow(g, online_window::kWidth, online_window::kHeight, PelmoText::LT(kTitle), options);
  if (IsLoading()) {
    // The dots grow by one every 20 counts of draw_ and start over after three: 45 gives two dots,
    // 79 gives three and 80 gives none.
    return DrawNotice(g, window,
                      PelmoText::LT(kLoading) + String(u'.', draw_ / kFramesPerDot % kMostDots));
  }
  if (PageCount() == 0) {
    return DrawNotice(g, window, PelmoText::LT(unreadable_ ? kUnreadable : kNoNews));
  }
  DrawItem(g, window);
}

void NewsBoard::DrawNotice(Graphics& g, const WindowMetrics& window, const String& text) {
  const Rectangle& box = window.box;
  TextLayout::Draw(g, text, static_cast<float>(box.left + kPad), static_cast<float>(box.top + kPad),
                   static_cast<float>(window.BoxWidth() - 2 * kPad),
                   static_cast<float>(window.BoxHeight() - 2 * kPad), kInk, kBodyLineSpace,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

// The banner keeps its shape within the box's width and at most kBannerMaxHeight.
void NewsBoard::DrawItem(Graphics& g, const WindowMetrics& window) {
  const Rectangle& box = window.box;
  const int width = window.BoxWidth() - 2 * kPad;
  int y = box.top + kPad;
  // Without a picture y stays at the top pad, and the texts move up into the banner's place.
  if (const ImagePtr& banner = (*News().GetBnrImgList())[page_]) {
    // The smaller ratio wins, so neither limit is passed. With a width of 300, a 600 by 200 banner
    // gets min(0.5, 0.4) = 0.4 and is drawn 240 by 80. Small banners are enlarged too: 100 by 20
    // gets min(3, 4) = 3 and becomes 300 by 60.
    const float scale =
        std::min(static_cast<float>(width) / static_cast<float>(banner->GetWidth()),
                 static_cast<float>(kBannerMaxHeight) / static_cast<float>(banner->GetHeight()));
    const float w = static_cast<float>(banner->GetWidth()) * scale;
    const float h = static_cast<float>(banner->GetHeight()) * scale;
    const float left =
        static_cast<float>(box.left) + (static_cast<float>(window.BoxWidth()) - w) / 2;
    g.DrawScaledImage(banner, left, static_cast<float>(y), w, h, 0, 0, banner->GetWidth(),
                      banner->GetHeight());
    y += static_cast<int>(h) + kPad;
  }
  g.SetColor(kHeadInk);
  g.DrawString((*News().GetBnrIntroList())[page_], static_cast<float>(box.left + kPad),
               static_cast<float>(y));
  y += kHeadHeight;
  const bool hasLink = !(*News().GetUrlList())[page_].IsEmpty();
  // The body gets what is left below the heading, less a row at the bottom when there is a link:
  // with the bottom at 300 and y at 140, that is 144 with a link and 160 without.
  const int bodyHeight = box.bottom - y - (hasLink ? kLinkHeight : 0);
  TextLayout::Draw(g, (*News().GetIntroList())[page_], static_cast<float>(box.left + kPad),
                   static_cast<float>(y), static_cast<float>(width), static_cast<float>(bodyHeight),
                   kInk, kBodyLineSpace, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
  if (hasLink) {
    DrawCommand(g, PelmoText::LT(kOpenLink), (box.left + box.right) / 2,
                box.bottom - kLinkHeight + 2, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP, true,
                true);
  }
}

}  // namespace game
