// Nothing that a player must press lies under something else, and no screen hides part of the
// store's date or money, on the store and on every screen, in landscape windows of four shapes,
// the last of them 4:3.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "framework/surface/touch_component.h"
#include "game/core/data/menu_data.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/status_bar_top.h"
#include "game/screens/runtime/form_editor.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/screens/runtime/window_placement.h"
#include "game/store/shortcuts.h"
#include "tests/play/store_driver.h"

namespace game {
namespace {

constexpr std::pair<int, int> kWideWindows[] = {{1600, 900}, {1280, 720}, {1440, 900}, {1024, 768}};
constexpr int kOpeningFrames = 40;  // a window has opened and its rows have slid in
constexpr int kBarFrames = 60;      // a hint bar has slid in and glided to its place
constexpr int kHints = 4;           // as many as are shown at once
// A widget drawn over a button but this much larger on a side is not the button's own.
constexpr int kOwnSlack = 6;

struct Button {
  Area area;
  std::string name;
  int index = 0;  // among the view's regions, in the order in which they were registered
};

struct Drawn {
  Area area;
  int regionsBefore = 0;
};

Area AreaOf(const TouchComponent& region, float scale = 1) {
  const auto units = [scale](int value) { return ToInt(static_cast<float>(value) * scale); };
  return {units(region.x), units(region.y), units(region.width), units(region.height)};
}

// The store's view and a screen's tap-anywhere region fill the view; they are no buttons.
bool IsButton(const Area& area) {
  const int viewArea =
      GameView::GetInstance().GetGameWidth() * GameView::GetInstance().GetGameHeight();
  return area.w > 0 && area.h > 0 && area.w * area.h < viewArea / 2;
}

std::vector<Button> ViewButtons() {
  std::vector<Button> buttons;
  const GameView& view = GameView::GetInstance();
  for (int i = 0; i < view.GetComponentLength(); ++i) {
    const TouchComponent& region = Deref(view.GetComponent(i));
    const Area area = AreaOf(region);
    if (IsButton(area)) buttons.push_back({area, fmt::format("{}/{}", region.id, region.value), i});
  }
  return buttons;
}

// The pad draws its soft keys over the view, in units of its own.
std::vector<Area> PadKeys() {
  std::vector<Area> keys;
  const GamePad& pad = GamePad::GetInstance();
  const float toView = pad.GetScaleRatio() / GameView::GetInstance().GetScaleRatio();
  for (int i = 0; i < pad.GetComponentLength(); ++i) {
    keys.push_back(AreaOf(Deref(pad.GetComponent(i)), toView));
  }
  return keys;
}

// A button whose middle lies outside the view is cut off by its edge.
Area ViewArea() {
  const GameView& view = GameView::GetInstance();
  return {0, 0, view.GetGameWidth(), view.GetGameHeight()};
}

Area Centre(const Area& area) { return {area.x + area.w / 2, area.y + area.h / 2, 1, 1}; }

std::string Describe(const Area& area) {
  return fmt::format("({}, {}, {} x {})", area.x, area.y, area.w, area.h);
}

bool IsWithin(const Area& inner, const Area& outer, int slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

// A widget within the button is its own picture or caption; one around it all is what it lies on.
bool IsCoverOf(const Area& widget, const Area& button) {
  return !IsWithin(widget, button, kOwnSlack) && !IsWithin(button, widget, 0);
}

// What lies over a button's middle: a soft key, a notice, or a widget that only partly overlaps
// the button; or the edge of the view, beyond which the middle lies.
std::vector<std::string> CoveredButtons(const std::vector<Drawn>& widgets) {
  std::vector<Area> over = PadKeys();
  for (const BoxI& bar : InfoBarController::GetInstance().ShownBoxes()) {
    over.push_back({bar.x, bar.y, bar.width, bar.height});
  }
  std::vector<std::string> covered;
  for (const Button& button : ViewButtons()) {
    const Area middle = Centre(button.area);
    const auto onTop = [&](const Area& area) { return area.Overlaps(middle); };
    const auto note = [&](const Area& cover) {
      covered.push_back(button.name + " " + Describe(button.area) + " under " + Describe(cover));
    };
    const auto covers = [&](const Drawn& widget) {
      const bool later = widget.regionsBefore > button.index;
      return later && onTop(widget.area) && IsCoverOf(widget.area, button.area);
    };
    if (const auto widget = std::ranges::find_if(widgets, covers); widget != widgets.end()) {
      note(widget->area);
    }
    if (const auto cover = std::ranges::find_if(over, onTop); cover != over.end()) note(*cover);
    if (!IsWithin(middle, ViewArea(), 0)) covered.push_back(button.name + " outside the view");
  }
  return covered;
}

// A screen may stand clear of the status frame's date and money, or cover the frame whole (a
// backdrop); what it must not do is hide a part of them.
std::vector<std::string> HiddenReadings(const std::vector<Drawn>& widgets) {
  std::vector<std::string> hidden;
  const std::vector<Area> readings = StatusBarTop::DateAndMoney();
  for (const Area& reading : readings) {
    const auto hides = [&](const Drawn& widget) {
      const bool coversAll = std::ranges::all_of(
          readings, [&](const Area& other) { return IsWithin(other, widget.area, 0); });
      return widget.area.Overlaps(reading) && !coversAll;
    };
    if (const auto widget = std::ranges::find_if(widgets, hides); widget != widgets.end()) {
      hidden.push_back("the status frame's " + Describe(reading) + " under " +
                       Describe(widget->area));
    }
  }
  return hidden;
}

class CoverTest : public testing::Test {
 protected:
  void ShowEveryMenuButtonAndHint() {
    Store().menu_find[MenuData::ID_ACTION] = true;
    Store().menu_find[MenuData::ID_QUESTIONAIRE] = true;
    for (int hint = 0; hint < kHints; ++hint) {
      InfoBarController::GetInstance().AddTutorial(hint);
      game_.Run(kBarFrames);
    }
  }

  std::vector<std::string> CoveredOn(SubFormEx& screen) {
    std::vector<Drawn> widgets;
    screen.onWidgetDrawn_ = [&](const SubFormEx::DrawnWidget& widget) {
      if (widget.alpha > 0) widgets.push_back({widget.area, widget.regionsBefore});
    };
    game_.Run();
    screen.onWidgetDrawn_ = nullptr;
    std::vector<std::string> faults = CoveredButtons(widgets);
    std::ranges::copy(HiddenReadings(widgets), std::back_inserter(faults));
    return faults;
  }

  play::StoreDriver game_{{.width = kWideWindows[0].first, .height = kWideWindows[0].second}};
};

TEST_F(CoverTest, NoButtonLiesUnderAnotherWidgetInAWideWindow) {
  ShowEveryMenuButtonAndHint();
  for (const auto& [width, height] : kWideWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const std::string size = fmt::format(" at {} x {}", width, height);
    EXPECT_EQ(CoveredButtons({}), std::vector<std::string>()) << "the store" << size;

    for (const LayoutEntry& entry : AllLayouts()) {
      const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(entry.id);
      FormManager::GetInstance().Push(screen);
      game_.Run(kOpeningFrames);
      EXPECT_EQ(CoveredOn(*screen), std::vector<std::string>())
          << FormEditorName(entry.id).Utf8() << size;
      screen->Pop();
      game_.Run(2);
    }
  }
}

// Where the money matters to a window, the money stays in sight beside it at every shape; and
// once the window has closed, the status frame is whole again.
TEST_F(CoverTest, WindowsThatShowPricesKeepTheMoneyInSight) {
  using ui::StatusFrameLook;
  using ui::WindowPlacement;
  constexpr FORM_EDITOR kPricedWindows[] = {FORM_EDITOR::BuildWindow, FORM_EDITOR::MerchantShop,
                                            FORM_EDITOR::TenantInfo};
  for (const auto& [width, height] : kWideWindows) {
    game_.Resize(width, height);
    game_.Run(kBarFrames);
    const std::string size = fmt::format(" at {} x {}", width, height);
    for (const FORM_EDITOR id : kPricedWindows) {
      const std::shared_ptr<SubFormEx> screen = SubFormEx::MakeFormEditor(id);
      FormManager::GetInstance().Push(screen);
      game_.Run(kOpeningFrames);
      EXPECT_NE(WindowPlacement::Shown(), StatusFrameLook::Aside)
          << FormEditorName(id).Utf8() << size;
      screen->Pop();
      game_.Run(kOpeningFrames);
      EXPECT_EQ(WindowPlacement::Shown(), StatusFrameLook::Whole)
          << FormEditorName(id).Utf8() << size;
    }
  }
}

}  // namespace
}  // namespace game
