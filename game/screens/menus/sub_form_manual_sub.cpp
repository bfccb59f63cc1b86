/*
 * Shows the manual one page at a time. The page number is turned in OnClick, and UpdatePage then
 * refreshes explain_ and showCreditImg_, which the widgets made in Describe read through pointers,
 * so turning a page needs no new layout.
 */
#include "game/screens/menus/sub_form_manual_sub.h"

#include "game/core/data/data.h"
#include "game/core/data/manual_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/page_keys.h"
#include "res/com.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kBack = Key::_0;
constexpr Key::ID kForward = Key::_1;
constexpr int kFrameBlue = Rgb(91, 138, 204);

Widget Credits() {
  return Animation(Center(0, -11, 180, 94), RESCOM_SEB::MANUAL_IMAGE, {.frame = 25, .step = 1})
      .With({TextBox(Top(0, 96, 117, 12), "ベンドリア2"),
             TextBox(Top(0, 108, 160, 12), "(c) Pelmotech")});
}

}  // namespace

SubFormManualSub::SubFormManualSub() {
  // One page more than there are records, for the credits: 10 records give pages 0 to 10, and page
  // 10 has no record.
  maxPage_ = Data::manualData().Length() + 1;
  // Fills the first page. Named with its class because a virtual call in a constructor doesn't
  // reach a derived class anyway.
  SubFormManualSub::UpdatePage();
}

Layout SubFormManualSub::Describe() {
  Widget sheet = Box(TopLeft(8, 38, 223, 127), {kFrameBlue, kWhite});
  sheet.With({
      TextBox(TopLeft(19, 10, 185, 112), &explain_,
              {.font = 11, .anchor = Anchor::TopLeft, .lineSpace = 5}),
      Credits().If(&showCreditImg_),
  });
  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, "遊び方");
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  window.Landscape(0, 0);
  window.With({
      sheet,
      Label(Center(0, 68), Filled("<0>/<1>", {[this] { return pageNum_ + 1; }, &maxPage_})),
      PageArrows(kBack, kForward,
                 {.y = 125, .kind = Key::STATE::KEYENTER, .margin = {88, 88, 65, 80}}),
  });
  return {.widgets = {window}};
}

bool SubFormManualSub::OnClick(Key::ID key) {
  // The texts are refreshed only when the key really turned a page.
  if (TurnPageByDirection(*this, key)) UpdatePage();
  return false;
}

void SubFormManualSub::UpdatePage() {
  showCreditImg_ = pageNum_ + 1 == maxPage_;
  explain_ = "";
  // The credits page must leave here: its number is one past the last record.
  if (showCreditImg_) return;
  const ManualData& page = Data::manualData()[pageNum_];
  // The picture text, where there is one, goes before the page's text with a space between.
  explain_ = page.picText_.IsEmpty() ? page.text_ : page.picText_ + " " + page.text_;
}

FormPtr Screens::Manual() { return std::make_shared<SubFormManualSub>(); }

}  // namespace game
