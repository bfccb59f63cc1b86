#include <functional>

#include "game/core/data/customer_data.h"
#include "game/core/data/sp_floor_data.h"
#include "game/screens/dialogs/sub_form_message_window_sub.h"
#include "game/screens/ranking/sub_form_rankup2_sub.h"
#include "game/screens/reports/sub_form_quest_more_info_sub.h"
#include "game/store/questionnaire_manager.h"
#include "tests/game/screens/shop_fixture.h"

namespace game {
namespace {

using Drawn = SubFormEx::DrawnWidget;

// The windows that the opening brings up, each drawn from the moment it opens until its
// animations have come to rest, in each shape of the game's window: a window, with its frame and
// everything on it, stands inside the view from side to side, nothing that reaches into its frame
// sticks out past its sides, and no text is cut short by a clip, even while it slides in. The
// Japanese texts and the English ones differ in width, so both languages are drawn.
class WindowFitTest : public ShopFixture, public testing::WithParamInterface<play::Language> {
 protected:
  WindowFitTest() : ShopFixture({.language = GetParam()}) {}

  static constexpr std::pair<int, int> kShapes[] = {
      {720, 960}, {1024, 768}, {1280, 720}, {1600, 900}};
  static constexpr int kUntilAtRest = 60;
  static constexpr int kRankUpStrip = 7;
  // The shop window's bonus bar is as wide as the window's area and set a pixel to the right, so
  // it and the bonus levels at its right end reach past the frame's picture, which is narrower.
  static constexpr int kShopBonusBar = 5;

  struct Case {
    const char* name;
    std::function<FormPtr(Tenant& bakery)> open;
    // How far the window's own layout sets a part past its frame's sides on purpose: the strip of
    // shops before the rank-up window's explanation, which also takes in its rows as they pop in;
    // the shop window's bonus bar.
    int setPastTheFrame = 0;
  };

  static FormPtr FirstSpecialFloor() {
    const SpFloorData& floor = Data::spFloorData()[0];
    Store().SetFlgSpFloor(floor.id_);
    return Screens::SpFloor(floor.id_, /*showEffect=*/true);
  }

  static FormPtr FirstRegular() {
    CustomerData& customer = *Store().GetFoundCustomers()[0];
    customer.regular_info = CustomerData::CUSTOMER_ID_REGULAR;
    return Screens::RegularUp(customer.id_);
  }

  static FormPtr FirstLetterAnswered() {
    const int letter = Data::questionnaireData()[0].id_;
    return std::make_shared<SubFormQuestMoreInfoSub>(letter, /*isCompleted=*/true);
  }

  // A row of each kind: a letter to pay for, one met and waiting to be claimed, and one open.
  static FormPtr LettersOfEachKind() {
    using Request = QuestionnaireData;
    const auto firstOfType = [](int completeType) -> Request& {
      const Table<Request> all = Data::questionnaireData();
      return *std::ranges::find(all, completeType, &Request::complete_type_);
    };
    firstOfType(Request::COMPLETE_TYPE_MONEY).ChangeState(Request::STATE_FOUND);
    Request& met = firstOfType(Request::COMPLETE_TYPE_FACILITY);
    met.ChangeState(Request::STATE_FOUND);
    met.flagCheck_ |= Request::FLG_COMPLETED;
    firstOfType(Request::COMPLETE_TYPE_CUSTOMERCOME).ChangeState(Request::STATE_FOUND);
    QuestionnaireManager::GetInstance().CreateUnFinishQuestionnaireList();
    return Screens::Requests();
  }

  std::vector<Drawn> DrawFromTheStart(const FormPtr& form) {
    std::vector<Drawn> drawn;
    const auto window = std::static_pointer_cast<SubFormEx>(form);
    window->onWidgetDrawn_ = [&](const Drawn& widget) {
      if (widget.alpha > 0) drawn.push_back(widget);
    };
    FormManager::GetInstance().Push(form);
    game_.Run(kUntilAtRest);
    window->onWidgetDrawn_ = nullptr;
    return drawn;
  }

  static bool Across(const Area& inner, const Area& outer) {
    return outer.x <= inner.x && inner.x + inner.w <= outer.x + outer.w;
  }

  static Area Widened(const Area& area, int bySide) {
    return {area.x - bySide, area.y, area.w + 2 * bySide, area.h};
  }

  // Backdrops and bands that run across the whole view stand over the window, not on it.
  static bool IsPartOfTheWindow(const Drawn& widget, const Area& view) {
    const bool isEmpty = widget.area.w <= 0 || widget.area.h <= 0;
    const bool isAcrossTheView = Across(view, widget.area);
    return widget.isWindowFrame || (!isEmpty && !isAcrossTheView);
  }

  static bool ShowsText(const Drawn& widget) {
    return !widget.text.IsNull() && !widget.text.IsEmpty();
  }

  static bool IsWhole(const Drawn& widget) {
    const Area& shown = widget.area;
    const Area& painted = widget.painted;
    return shown.x == painted.x && shown.y == painted.y && shown.w == painted.w &&
           shown.h == painted.h;
  }

  static std::string Describe(const Area& area) {
    return std::to_string(area.w) + " x " + std::to_string(area.h) + " at " +
           std::to_string(area.x) + ", " + std::to_string(area.y);
  }
};

TEST_P(WindowFitTest, EachWindowStandsInsideTheViewAndKeepsWhatItHoldsInsideItsFrame) {
  const Case cases[] = {
      {"special floor", [](Tenant&) { return FirstSpecialFloor(); }},
      {"shop level-up", [](Tenant& bakery) { return Screens::TenantLevelUp(bakery); }},
      {"regular's bonus", [](Tenant&) { return FirstRegular(); }},
      {"letter list", [](Tenant&) { return LettersOfEachKind(); }},
      {"letter", [](Tenant&) { return FirstLetterAnswered(); }},
      {"merchant", [](Tenant&) { return Screens::MerchantShop(); }},
      {"rank-up", [](Tenant&) { return Screens::RankUp(RANKUP_APPLY); }, kRankUpStrip},
      {"rank's stars", [](Tenant&) { return std::make_shared<SubFormRankup2Sub>(); }},
      {"shop", [](Tenant& bakery) { return Screens::TenantInfo(bakery); }, kShopBonusBar},
      {"quit question", [](Tenant&) { return SubFormMessageWindowSub::MakeEndDialog(); }},
  };
  for (const auto& [width, height] : kShapes) {
    game_.Resize(width, height);
    game_.Run(kSettle);
    const Area view = {0, 0, SubFormEx::GetGameWidth(), GameView::GetInstance().GetGameHeight()};
    for (const Case& window : cases) {
      const std::string where = std::string(window.name) + " in " + std::to_string(width) + " x " +
                                std::to_string(height);
      const std::vector<Drawn> drawn = DrawFromTheStart(window.open(*bakery_));
      const Area* frame = nullptr;
      for (const Drawn& widget : drawn) {
        if (widget.isWindowFrame) frame = &widget.area;
        if (!IsPartOfTheWindow(widget, view)) continue;
        EXPECT_TRUE(Across(widget.area, view)) << where << ": " << Describe(widget.area);
        if (ShowsText(widget)) {
          EXPECT_TRUE(IsWhole(widget)) << where << ": a text of " << Describe(widget.painted)
                                       << " cut to " << Describe(widget.area);
        }
        const bool reachesIntoFrame = frame && widget.area.Overlaps(*frame);
        if (reachesIntoFrame && !widget.isWindowFrame) {
          EXPECT_TRUE(Across(widget.area, Widened(*frame, window.setPastTheFrame)))
              << where << ": " << Describe(widget.area) << " past a frame of " << Describe(*frame);
        }
      }
      EXPECT_NE(frame, nullptr) << where;
      AppData::RemoveAllSubForms();
      game_.Run(kSettle);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest,
                         testing::Values(play::Language::English, play::Language::Japanese),
                         [](const testing::TestParamInfo<play::Language>& info) {
                           return play::LanguageName(info.param);
                         });

}  // namespace
}  // namespace game
