/*
 * Splits a news item's text into pages when it is built, and lays out a window whose widgets read
 * the form's fields through pointers and a lambda. A page turn only has to go through ShowPage,
 * which sets the page number and the text together. Keys reach the form through OnClick and
 * touches through OnTouch.
 */
#include "game/screens/dialogs/sub_form_news_sub.h"

#include "framework/base/string_util.h"
#include "game/core/data/data.h"
#include "game/core/data/news_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kBack = Key::_0;
constexpr Key::ID kForward = Key::_1;
constexpr Key::ID kPaper = Key::_3;

Widget Banner(int dy, int frame) {
  return Animation(Center(0, dy, 215, 30), RESGAME_SEB::NEWS_HEADLINE, {.frame = frame});
}

}  // namespace

SubFormNewsSub::SubFormNewsSub(int newsId, const String& args) {
  const NewsData& news = Data::newsData()[newsId];
  title_ = news.subject_;
  textAry_ = StringUtil::Split(LT(news.text_, args), "|", /*zeroSkip=*/true);
  // An empty text still gets one blank page, so that maxPage_ is at least 1 and ShowPage(0) has an
  // entry to read.
  if (textAry_.IsEmpty()) textAry_ = {""};
  maxPage_ = textAry_.Length();
  ShowPage(0);
}

Layout SubFormNewsSub::Describe() {
  Widget sheet = Box(Center(0, 4, 215, 140), {kWhite});
  sheet.With({
      Picture(Top(0, 3, 200, 2), RESGAME_IMG::WINDOW_04),
      Picture(Center(0, 67, 200, 2), RESGAME_IMG::WINDOW_04),
      TextBox(Center(0, 2, 184, 114), &newsText_, {.anchor = Anchor::TopLeft, .lineSpace = 7}),
  });
  // nowPage_ counts from 0, so the second page of three is shown as "2/3".
  const Text counter = Filled("<0>/<1>", {[this] { return nowPage_ + 1; }, &maxPage_});
  Widget window = Window(RESCOM_IMG::WINDOW_BASE, {0, 20, 240, 240}, "バザール通信");
  window.With({
      Group(kWhole).Button(kPaper),
      Banner(-75, 0).With({TextBox(Center(0, -3, 118, 12), &title_, {.color = kWhite})}),
      Banner(80, 1),
      sheet,
      Label(TopLeft(174, 14), counter, {.color = kWhite, .border = Rgb(32, 32, 32)}),
      PageArrows(kBack, kForward,
                 {.y = 142, .kind = Key::STATE::KEYENTER, .margin = {88, 88, 80, 80}}),
  });
  return {.rightKey = SoftLabel::NONE, .widgets = {window}};
}

bool SubFormNewsSub::OnClick(Key::ID key) {
  // The paper does nothing while there are several pages. With a single one it counts as forward,
  // and the test for the last page then closes the form.
  const bool forward = key == kForward || key == Key::RIGHT || (key == kPaper && maxPage_ == 1);
  if (key == kBack || key == Key::LEFT) ShowPage(std::max(nowPage_ - 1, 0));
  // This has to come before the turn: with maxPage_ 3 and nowPage_ 2, ShowPage(3) would read past
  // the end of textAry_.
  if (forward && nowPage_ + 1 == maxPage_) return Pop();
  if (forward) ShowPage(nowPage_ + 1);
  return false;
}

bool SubFormNewsSub::OnTouch(Key::ID key) {
  if (key == Key::SELECT && maxPage_ == 1) Pop();
  return false;
}

void SubFormNewsSub::ShowPage(int page) {
  nowPage_ = page;
  newsText_ = textAry_[page];
}

FormPtr Screens::News(int newsId, const String& args) {
  return std::make_shared<SubFormNewsSub>(newsId, args);
}

}  // namespace game
