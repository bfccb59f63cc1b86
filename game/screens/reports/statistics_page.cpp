/*
 * Joins separate screens into a ring of pages, where turning a page closes the present screen and
 * pushes a newly made one.
 */
#include "game/screens/reports/statistics_page.h"

#include "game/screens/reports/sub_form_information1_sub.h"
#include "game/screens/reports/sub_form_information2_sub.h"
#include "game/screens/reports/sub_form_information4_sub.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/runtime/screen_makers.h"
#include "res/com.h"

namespace game {
namespace {

// Any number but the two tested gives the information page, so a further page needs a test here
// too.
FormPtr MakePage(int page) {
  if (page == StatisticsPage::kBalance) return std::make_shared<SubFormInformation2Sub>();
  if (page == StatisticsPage::kProfitChart) return std::make_shared<SubFormInformation4Sub>();
  return std::make_shared<SubFormInformation1Sub>();
}

}  // namespace

StatisticsPage::StatisticsPage(Page page) : page_(page) { maxPage_ = kPageCount; }

ui::Widget StatisticsPage::PageWindow() {
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  return ui::Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, "全体情報").Landscape(0, 0);
}

ui::Widget StatisticsPage::Arrows() {
  return ui::PageArrows(kPageBack, kPageForward, {.spread = 96});
}

bool StatisticsPage::OnClick(Key::ID key) {
  if (key == kPageBack || key == Key::LEFT) Turn(-1);
  if (key == kPageForward || key == Key::RIGHT) Turn(1);
  return false;
}

void StatisticsPage::Turn(int step) {
  Pop();
  // Adding the count first keeps the remainder from going negative. With three pages, a step back
  // from page 0 gives (0 - 1 + 3) % 3 = 2, the last page.
  Push(MakePage((page_ + step + kPageCount) % kPageCount));
}

FormPtr Screens::StoreInformation() { return MakePage(StatisticsPage::kInformation); }

}  // namespace game
