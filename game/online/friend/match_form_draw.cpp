// What the matching screen shows: the rivals it matched, or the top ranks and this player's own,
// in one window over whatever lies under it.

#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/image.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/online/friend/match_form.h"
#include "game/online/online_view.h"
#include "game/online/online_window.h"

namespace game {
namespace {

using online_window::kInk;
using online_window::kPad;
constexpr int kSoftInk = Graphics::GetColorOfRGB(96, 88, 120);
constexpr int kMoneyInk = Graphics::GetColorOfRGB(40, 110, 60);
constexpr int kRowShade = Graphics::GetColorOfRGB(238, 230, 205);
constexpr int kSmallFont = 10;
constexpr int kStatusLineSpace = 3;

constexpr int kRivalRow = 52;
constexpr int kPortrait = 40;
constexpr int kLineStep = 12;
constexpr int kRankRow = 14;
constexpr int kRankColumn = 40;
constexpr int kVisitorsRight = 4;

constexpr const char* kRivalsTitle = "ライバル";
constexpr const char* kRankingTitle = "来客数ランキング";
constexpr const char* kLoading = "読込中";
constexpr const char* kFailed = "エラーが発生しました";
constexpr const char* kNobody = "まだ誰も見つかりません";
constexpr const char* kYearWeek = "<0>年目 <1>週";
constexpr const char* kYourRank = "あなたの順位";
constexpr const char* kRank = "<0>位";
constexpr const char* kVisitors = "来客<0>人";

// The picture keeps its shape, centred in its square.
void DrawPortrait(Graphics& g, const ImagePtr& image, int left, int top) {
  // The side is 36: the 40 of the portrait less 2 at either edge. The caller has already moved
  // left and top in by 2.
  constexpr float kSide = kPortrait - 4;
  const float width = static_cast<float>(image->GetWidth());
  const float height = static_cast<float>(image->GetHeight());
  // The smaller ratio makes the longer side fit. A picture of 72 by 48 gets min(0.5, 0.75) = 0.5,
  // so it is drawn 36 by 24 with 6 free above and below.
  const float scale = std::min(kSide / width, kSide / height);
  const float x = static_cast<float>(left) + (kSide - width * scale) / 2;
  const float y = static_cast<float>(top) + (kSide - height * scale) / 2;
  g.DrawScaledImage(image, x, y, width * scale, height * scale, 0, 0, image->GetWidth(),
                    image->GetHeight());
}

}  // namespace

void MatchForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const online_view::Origin origin = online_view::CentredBox(online_view::Logical());
  g.SetOrigin(static_cast<float>(origin.x), static_cast<float>(origin.y));
  // The origin goes back to the corner on every way out, an exception included; otherwise whatever
  // is drawn next on this Graphics would be shifted. The base has drawn before the shift.
  const ScopeExit backToTheCorner([&g] { g.SetOrigin(0, 0); });
  if (Active()) DrawRecords(g);
}

void MatchForm::DrawRecords(Graphics& g) {
  const String title = PelmoText::LT(type_ == TYPE_RANKING ? kRankingTitle : kRivalsTitle);
  const WindowMetrics window =
      DrawWindow(g, online_window::kWidth, online_window::kHeight, title, online_window::kOptions);
  // The state is read once, so one frame cannot mix two states. The worker fills the lists while
  // it runs, so they may be touched only past the two checks below, when the state is
  // THSTATE_SUCCESS.
  const int state = ThreadState();
  if (state == THSTATE_RUN || state == THSTATE_NONE) {
    // The dots grow from none to three and start over: draw_ at 50 gives 50 / 20 % 4 = 2 dots, and
    // at 80 none again.
    return DrawStatus(g, window, PelmoText::LT(kLoading) + String(u'.', draw_ / 20 % 4));
  }
  if (state == THSTATE_FAILURE) {
    // The text the worker took from Http wins, and the general message stands in when there was
    // none.
    return DrawStatus(g, window, error_.IsEmpty() ? PelmoText::LT(kFailed) : error_);
  }
  if (type_ == TYPE_RANKING) return DrawRanked(g, window);
  DrawMatched(g, window);
}

void MatchForm::DrawStatus(Graphics& g, const WindowMetrics& window, const String& text) {
  const Rectangle& box = window.box;
  TextLayout::Draw(g, text, static_cast<float>(box.left + kPad), static_cast<float>(box.top + kPad),
                   static_cast<float>(window.BoxWidth() - 2 * kPad),
                   static_cast<float>(window.BoxHeight() - 2 * kPad), kInk, kStatusLineSpace,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

// Each rival: the picture it uploaded, its owner, its store, its date and its money.
void MatchForm::DrawMatched(Graphics& g, const WindowMetrics& window) {
  // An empty list here means that the search ended well but left no rival to show.
  if (userList_.empty()) return DrawStatus(g, window, PelmoText::LT(kNobody));
  const Rectangle& box = window.box;
  int y = box.top + kPad;
  for (const UserRecord& user : userList_) {
    const int left = box.left + kPad;
    // The portrait's room is kept even without a picture, so the texts of all rows line up.
    const int textLeft = left + kPortrait + kPad;
    const int right = box.right - kPad;
    // The shade is kPad shorter than the step to the next row, which leaves a gap between the
    // rivals.
    g.FillRect(static_cast<float>(left), static_cast<float>(y), static_cast<float>(right - left),
               kRivalRow - kPad, kRowShade);
    if (user.image_) DrawPortrait(g, user.image_, left + 2, y + 2);
    g.SetColor(kInk);
    g.DrawString(user.innName_, static_cast<float>(textLeft), static_cast<float>(y + 2));
    // The store's name above is drawn in the larger font. The PopFont at the end of each pass
    // brings that font back for the next rival, so the two calls must stay paired.
    g.PushFont(kSmallFont);
    g.SetColor(kSoftInk);
    g.DrawString(user.name_.IsEmpty() ? String("--") : user.name_, static_cast<float>(textLeft),
                 static_cast<float>(y + 2 + kLineStep + 2));
    // The tab parts the values for <0> and <1>: year 3 and week 2 read "3年目 2週".
    g.DrawString(
        PelmoText::LT(kYearWeek, String::ValueOf(user.year_) + "\t" + String::ValueOf(user.week_)),
        static_cast<float>(textLeft), static_cast<float>(y + 2 + 2 * kLineStep + 4));
    g.SetColor(kMoneyInk);
    g.DrawString(YEN(user.money_), static_cast<float>(right - 2),
                 static_cast<float>(y + 2 + 2 * kLineStep + 4),
                 Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    g.PopFont();
    y += kRivalRow;
  }
}

// The top ranks, then this player's own rows under a heading.
void MatchForm::DrawRanked(Graphics& g, const WindowMetrics& window) {
  const Rectangle& box = window.box;
  const int left = box.left + kPad;
  const int right = box.right - kPad;
  int y = box.top + kPad;
  // The lambda holds y by reference and moves it down one row per call, so the calls must come in
  // the order of the screen.
  const auto drawRow = [&](const UserRecord& user, bool shaded) {
    if (shaded) {
      g.FillRect(static_cast<float>(left), static_cast<float>(y - 1),
                 static_cast<float>(right - left), kRankRow, kRowShade);
    }
    g.SetColor(kInk);
    g.DrawString(PelmoText::LT(kRank, String::ValueOf(user.rank_)), static_cast<float>(left + 2),
                 static_cast<float>(y));
    g.DrawString(user.innName_, static_cast<float>(left + kRankColumn), static_cast<float>(y));
    g.SetColor(kSoftInk);
    g.DrawString(PelmoText::LT(kVisitors, String::ValueOf(user.visitor_)),
                 static_cast<float>(right - kVisitorsRight), static_cast<float>(y),
                 Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    y += kRankRow;
  };
  // The message needs both lists empty; with just one filled, that one is still drawn.
  if (rankList_[0].empty() && rankList_[1].empty()) {
    return DrawStatus(g, window, PelmoText::LT(kNobody));
  }
  // Rows 0, 2, 4 and so on are shaded, so the stripes begin with the first rank.
  for (size_t row = 0; row < rankList_[0].size(); ++row) drawRow(rankList_[0][row], row % 2 == 0);
  // Without rows of the player's own, the heading is left out too.
  if (rankList_[1].empty()) return;
  y += kPad;
  g.SetColor(kSoftInk);
  g.DrawString(PelmoText::LT(kYourRank), static_cast<float>(left), static_cast<float>(y));
  y += kRankRow;
  for (const UserRecord& user : rankList_[1]) drawRow(user, true);
}

}  // namespace game
