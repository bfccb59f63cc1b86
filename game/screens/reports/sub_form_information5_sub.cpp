/*
 * Tabulates income and expense for four categories with their total, the balance and the number of
 * customers, for the current month or for this year. CreateSumList fills the figures, once in the
 * constructor and again at each press of the view button. The widgets hold pointers into the form
 * or read it through lambdas, so new figures appear without a new layout.
 */
#include "game/screens/reports/sub_form_information5_sub.h"

#include "game/screens/reports/view_button.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/store/shortcuts.h"
#include "res/com.h"

namespace game {
namespace {

using namespace ui;

// The index is also the category number that CreateSumList hands to Accounts, so the order here
// must follow the ledger's.
constexpr FixedArray kCategoryNames{"建設費", "店舗", "店員", "その他"};
constexpr int kIncomeEdge = -90;  // from the right of a line
// With amounts 66 wide, the expense column spans 8 to 74 from the right and the income column 90
// to 156.
constexpr int kExpenseEdge = -8;

// Every other line lets the frame's blue show through.
Widget Line(int index, const char* caption, int color) {
  // Lines are 17 high and 18 apart. The last one, index 5, starts at 91 and ends at 108, just
  // inside the table's height of 109.
  return Box(Top(0, 1 + index * 18, 223, 17), {kWhite})
      .Alpha(index % 2 == 0 ? 255 : 210)
      .Add(TextBox(TopLeft(6, 3, 60, 12), caption, {.color = color, .anchor = Anchor::Left}));
}

Widget Amount(int edge, Binding<int> amount, Binding<int> color) {
  // These amounts stand outside a list, so the binding is asked with kNoRow. It is asked anew
  // whenever the text is wanted.
  const auto text = [=] { return FormTexts::YEN(amount(kNoRow), /*comma=*/false); };
  return TextBox(TopRight(edge, 3, 66, 12), text, {.color = color, .anchor = Anchor::Right});
}

// The widget keeps the addresses of the two sums, so they must outlive it; the callers pass
// members of the form.
Widget SumsLine(int index, const char* caption, int color, const Accounts::Sums* sums) {
  return Line(index, caption, color)
      .With({
          Amount(kIncomeEdge, &sums->income, kTextBlue),
          Amount(kExpenseEdge, &sums->expense, Rgb(255, 78, 78)),
      });
}

}  // namespace

void SubFormInformation5Sub::CreateSumList() {
  const int month = Calendar().GetMonth();
  // The loop adds to total_, so without this reset each press of the view button would pile the
  // new sums on the old.
  total_ = {};
  for (int category = 0; category < kCategories; ++category) {
    sums_[category] = showsYear_ ? Accounts::OfYear(PlayerData::THIS_YEAR, category)
                                 : Accounts::OfMonth(PlayerData::THIS_YEAR, category, month);
    total_ += sums_[category];
  }
  totalCustomer_ = showsYear_ ? Store().numCustomer_year : Store().depart_month_numCostomer[month];
}

Layout SubFormInformation5Sub::Describe() {
  Widget table = Box(TopLeft(8, 43, 225, 109), {kFrameBlue});
  for (int category = 0; category < kCategories; ++category) {
    table.Add(SumsLine(category, kCategoryNames[category], kBlack, &sums_[category]));
  }
  const auto balance = [this] { return total_.Balance(); };
  const auto balanceColor = [this] { return Accounts::BalanceColor(total_.Balance()); };
  table.With({
      SumsLine(kCategories, "合計", kTextBlue, &total_),
      Line(kCategories + 1, "差引収支", kTextBlue).Add(Amount(kExpenseEdge, balance, balanceColor)),
  });
  Widget customers = Picture(TopLeft(6, 158, 130, 24), RESGAME_IMG::WINDOW_02);
  customers.With({
      TextBox(Left(8, 0, 52, 12), "来客数", {.color = kWhite, .anchor = Anchor::Left}),
      TextBox(Right(-10, 0, 58, 12), Filled("<0>人", {&totalCustomer_}),
              {.color = kWhite, .anchor = Anchor::Right}),
  });
  Widget window = Window(RESCOM_IMG::WINDOW_BASE2, {0, 20, 236, 216}, "収支一覧");
  // A wide view is only as high as the frame, whose foot would be cut off below it.
  window.Landscape(0, 0);
  window.With({
      customers,
      Headline([this] { return showsYear_ ? "年間利益" : "月間利益"; }, 130),
      table,
      ViewButton([this] { return showsYear_ ? "月間をみる" : "年間をみる"; }),
  });
  return {.widgets = {window}};
}

bool SubFormInformation5Sub::OnTouch(Key::ID key) {
  if (key != kViewKey) return false;
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  // The flag must change before the sums are read, because CreateSumList chooses month or year by
  // it.
  showsYear_ = !showsYear_;
  CreateSumList();
  return false;
}

FormPtr Screens::IncomeAndExpenses() { return std::make_shared<SubFormInformation5Sub>(); }

}  // namespace game
