#include "game/screens/main/main_menu_bar.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "framework/surface/touch_option.h"
#include "game/core/data/menu_data.h"
#include "game/screens/main/painting.h"
#include "game/screens/runtime/game_view.h"
#include "game/store/questionnaire_manager.h"
#include "game/store/shortcuts.h"
#include "res/com.h"

namespace game {
namespace {

using namespace Painting;

constexpr float kButtonScale = 0.25f;
constexpr int kOverlap = 4;
constexpr int kFootMargin = 5;
constexpr Pixel kBadgeOffset{-6, 3};  // of the badge from its button's top left
constexpr Pixel kBadgeNumberOffset{12, 8};

bool HasBadge(int button) {
  return button == MainMenuBar::BUILD || button == MainMenuBar::REQUESTS;
}

bool IsUnlocked(int button) {
  if (button == MainMenuBar::ACTION) return Store().menu_find[MenuData::ID_ACTION];
  if (button == MainMenuBar::REQUESTS) return Store().menu_find[MenuData::ID_QUESTIONAIRE];
  return true;
}

int BadgeNumber(int button) {
  if (button == MainMenuBar::BUILD) return Store().totalNewTenant;
  if (button != MainMenuBar::REQUESTS) return 0;
  return QuestionnaireManager::GetInstance().GetTotalCompleteableQuest();
}

// Tools that play through the window know the buttons, whose faces have no words, by these names,
// in the order of the buttons from the top.
constexpr std::u16string_view kPictureNames[MainMenuBar::kCount] = {u"system", u"info", u"letters",
                                                                    u"actions", u"hammer"};

BoxI BadgeBox(const BoxI& button) {
  return {button.x + kBadgeOffset.x, button.y + kBadgeOffset.y, WidthOf(RESCOM_IMG::BADGE_NUMBER),
          HeightOf(RESCOM_IMG::BADGE_NUMBER)};
}

void DrawButton(Graphics& g, int button, const BoxI& box) {
  {
    const Scaled scaled(g, kButtonScale);
    Panel(g, box.x, box.y).Frame(RESCOM_SEB::BUTTON_MAINMENU, button);
  }
  GameView::AddTouch(g, Key::STATE::MENU, box.x, box.y, box.width, box.height, button,
                     TouchOption::Drag(1, 1));
  g.NamePicture(kPictureNames[button], RectangleF::FromSize(box.x, box.y, box.width, box.height));

  const int number = BadgeNumber(button);
  if (number < 1) return;
  const BoxI badge = BadgeBox(box);
  Panel(g, badge.x, badge.y).Image(RESCOM_IMG::BADGE_NUMBER);
  AppData::DrawNumImage(g, RESCOM_SEB::NUM10, number, box.x + kBadgeNumberOffset.x,
                        box.y + kBadgeNumberOffset.y, 0, Graphics::ANCHOR_RIGHT);
}

// Each button has a place of its own for a shape of the view, whatever else is unlocked, so that
// none moves as the others come. Where the view has room, the three that every store has stand one
// over the other at the edge and the two that come later in a column beside them, so that the
// buttons rise no higher than the three, which leaves a new store's floors clear above them: in a
// wide view beside the lower two rows, and in an upright one, whose bottom bar reaches under the
// second column, beside the upper two, which stand below the notices. A view without that room
// has them all in one column, in the places that all five take.
struct Slot {
  int button = 0;
  int column = 0;  // from the edge
  int row = 0;     // from the foot
};
constexpr int kRows = 5;
constexpr Slot kOneColumn[] = {{MainMenuBar::BUILD, 0, 0},
                               {MainMenuBar::ACTION, 0, 1},
                               {MainMenuBar::REQUESTS, 0, 2},
                               {MainMenuBar::INFO, 0, 3},
                               {MainMenuBar::SYSTEM, 0, 4}};
constexpr Slot kBesideTheLowerRows[] = {{MainMenuBar::BUILD, 0, 0},
                                        {MainMenuBar::INFO, 0, 1},
                                        {MainMenuBar::SYSTEM, 0, 2},
                                        {MainMenuBar::ACTION, 1, 0},
                                        {MainMenuBar::REQUESTS, 1, 1}};
constexpr Slot kBesideTheUpperRows[] = {{MainMenuBar::BUILD, 0, 0},
                                        {MainMenuBar::INFO, 0, 1},
                                        {MainMenuBar::SYSTEM, 0, 2},
                                        {MainMenuBar::ACTION, 1, 1},
                                        {MainMenuBar::REQUESTS, 1, 2}};
constexpr int kUpperRow = 2;
// A badge reaches out left of its button, so the columns stand apart by that much and a little
// more, and a badge lies in the gap, not over the edge of the button beside it.
constexpr int kClearOfABadge = 2;
constexpr int kColumnGap = -kBadgeOffset.x + kClearOfABadge;

BoxI ButtonSize(int button) {
  const Rect bounds = Animation(RESCOM_SEB::BUTTON_MAINMENU).GetBRect(button);
  return {0, 0, ToInt(bounds.Width * kButtonScale), ToInt(bounds.Height * kButtonScale)};
}

// The top edges of the rows, stacked from the foot by the buttons of one column, which overlap a
// little.
std::array<int, kRows> RowTops() {
  std::array<int, kRows> tops{};
  int y = ViewHeight() - SafeArea().Bottom - kFootMargin;
  for (const Slot& slot : kOneColumn) {
    y -= ButtonSize(slot.button).height - kOverlap;
    tops[slot.row] = y;
  }
  return tops;
}

std::span<const Slot> Arrangement(const std::array<int, kRows>& tops) {
  if (ViewWidth() > ViewHeight()) return kBesideTheLowerRows;
  if (tops[kUpperRow] >= NoticesFoot()) return kBesideTheUpperRows;
  return kOneColumn;
}

}  // namespace

FormPtr MainMenuBar::ScreenOf(int index) {
  switch (index) {
    case SYSTEM:
      return Screens::SystemMenu(/*noAnim=*/false);
    case INFO:
      return Screens::InfoMenu(/*noAnim=*/false);
    case REQUESTS:
      return Screens::Requests();
    case ACTION:
      return Screens::ActionMenu(/*noAnim=*/false);
    case BUILD:
      return Screens::BuildMenu();
    default:
      return nullptr;
  }
}

std::vector<MainMenuBar::Placed> MainMenuBar::Layout() {
  const std::array<int, kRows> tops = RowTops();
  std::vector<Placed> buttons;
  for (const Slot& slot : Arrangement(tops)) {
    if (!IsUnlocked(slot.button)) continue;
    BoxI box = ButtonSize(slot.button);
    const int columnRight = ViewWidth() - SafeArea().Right - slot.column * (box.width + kColumnGap);
    box.x = columnRight - box.width;
    box.y = tops[slot.row];
    buttons.push_back({slot.button, box});
  }
  return buttons;
}

int MainMenuBar::Top() {
  const std::vector<Placed> buttons = Layout();
  if (buttons.empty()) return ViewHeight();
  return std::ranges::min(buttons, {}, [](const Placed& placed) { return placed.box.y; }).box.y;
}

std::vector<BoxI> MainMenuBar::Boxes() {
  std::vector<BoxI> boxes;
  for (const Placed& placed : Layout()) boxes.push_back(placed.box);
  return boxes;
}

std::vector<BoxI> MainMenuBar::BadgeBoxes() {
  std::vector<BoxI> badges;
  for (const Placed& placed : Layout()) {
    if (HasBadge(placed.button)) badges.push_back(BadgeBox(placed.box));
  }
  return badges;
}

fw::String MainMenuBar::PictureName(int button) {
  return fw::String(std::u16string(kPictureNames[button]));
}

int MainMenuBar::BadgeOverhang() { return -kBadgeOffset.x; }

void MainMenuBar::Draw(Graphics& g) const {
  for (const Placed& placed : Layout()) DrawButton(g, placed.button, placed.box);
}

void MainMenuBar::MoveSelection(int step) {
  do {
    selectMenuIndex = (selectMenuIndex + kCount + step) % kCount;
  } while (!IsUnlocked(selectMenuIndex));
}

}  // namespace game
