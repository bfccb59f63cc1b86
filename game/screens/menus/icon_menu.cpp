/*
 * Builds and runs a grid of icon buttons. SetEntries turns menu records into entries_,
 * DescribeMenu makes one Cell for each entry, and Rise gives the cell its opening key frames. The
 * widgets read entries_ again while the menu is shown, through captured indexes and a pointer, so
 * a derived class can change flags such as showNew without rebuilding the layout. A touch comes
 * back through OnTouch, which turns the key into an index and leaves the decision to the derived
 * class's Choose.
 */
#include "game/screens/menus/icon_menu.h"

#include "game/core/data/data.h"
#include "game/core/data/menu_data.h"
#include "game/screens/runtime/layout.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// The timeline's single event: the opening stops there, and SetEntries jumps there to skip it.
enum TimeLineEventId : int { END };

constexpr int kFirstRiseFrame = 5;
constexpr int kFramesPerButton = 2;
constexpr int kRiseFrames = 3;
constexpr int kRiseHeight = 6;
constexpr int kLockedAlpha = 64;
constexpr int kOpaque = 255;
// A button's touch region reaches up over its icon.
constexpr Margin kOverIcon = {0, 0, 40, 0};
// The title spans the plate's face inside its rounded ends, so that a word as long as
// "Customers" keeps the font's own size.
constexpr int kTitleWidth = 60;
constexpr int kTitleFont = 11;

// Button 0 starts at frame 5 and button 3 at 11; a rise takes 3 frames, so neighbours overlap by
// one.
int RiseStart(int index) { return kFirstRiseFrame + kFramesPerButton * index; }

Widget NewMark() {
  return Picture(Center(-25, -23, 20, 11), RESGAME_IMG::NEW)
      .With({TextBox(Center(0, 0, 16, 10), "New", {.font = 10, .color = kWhite})});
}

}  // namespace

std::vector<const MenuData*> IconMenu::RecordsOf(int category) {
  std::vector<const MenuData*> records;
  for (const MenuData& record : Data::menuData()) {
    // The pointers refer to the records in the data table itself; nothing is copied.
    if (record.category_ == category) records.push_back(&record);
  }
  return records;
}

void IconMenu::SetEntries(const std::vector<const MenuData*>& records, bool noAnim) {
  for (const MenuData* record : records) {
    // Read once, when the entries are made: a menu unlocked later shows only in a newly made form.
    const bool unlocked = Store().menu_find[record->id_];
    entries_.push_back(
        {record->id_, unlocked ? record->titleName_ : "???", record->img_, unlocked});
  }
  if (noAnim) GotoTimeLineFrame(END);
}

Layout IconMenu::DescribeMenu(const Grid& grid) {
  Widget area = Group(Center(grid.portrait.x, grid.portrait.y, 220, 180));
  area.Landscape(grid.landscape.x, grid.landscape.y);
  for (int index = 0; index < std::ssize(entries_); ++index) area.Add(Cell(grid, index));
  return {
      .hideWhenCovered = true,
      .timeline = {grid.opening.lastFrame + 1,
                   {{.frame = grid.opening.lastFrame, .id = END, .stop = true}}},
      .widgets = {Window(RESCOM_IMG::WINDOW_TRANSPARENT, {0, 0, 32, 32}).With({area})},
  };
}

Widget IconMenu::Cell(const Grid& grid, int index) {
  const Entry& entry = entries_[index];
  const Key::ID key = Key::Digit(index);
  const int paint = entry.unlocked ? Paint::Blend : Paint::Replace;
  // A locked entry darkens only at rest: while it rises, the key frames alone set its alpha.
  const auto alpha = [this, index] {
    return entries_[index].unlocked || IsRising(index) ? kOpaque : kLockedAlpha;
  };

  // The plate's second frame is its pressed look.
  const auto plateFrame = [this, key] { return IsHeld(key) ? 1 : 0; };
  Widget plate = Animation(TopLeft(1, 41, 70, 20), RESGAME_SEB::BUTTON_MENU, {.frame = plateFrame});
  plate.Alpha(alpha).Mode(paint);
  plate.Add(TextBox(Center(0, -2, kTitleWidth, kTitleFont), entry.title, {.font = kTitleFont})
                .Alpha(alpha));
  // A locked entry gets no touch region at all; OnTouch tests the lock as well.
  if (entry.unlocked) plate.Button(key, {.kind = Key::STATE::KEYENTER, .margin = kOverIcon});
  Widget icon = Animation(Center(0, -7, 36, 36), RESGAME_SEB::MENU_ICON, {.image = entry.image});

  // Columns are centred on the group. Three at pitch 74 stand at -74, 0 and 74, two at -37 and 37;
  // multiplying before halving keeps the half pitch. In three columns index 4 falls in row 1, 60
  // lower.
  const Pos rest = {(2 * (index % grid.columns) - (grid.columns - 1)) * grid.columnPitch / 2,
                    index / grid.columns * grid.rowPitch};
  Widget cell = Group(Top(rest.x, rest.y, 72, 60));
  Rise(cell, grid.opening, index, rest);
  // The mark keeps a pointer into entries_, so the vector must not grow once the layout exists.
  cell.With({plate, icon.Alpha(alpha).Mode(paint), NewMark().If(&entry.showNew)});
  Decorate(cell, index);
  return cell;
}

// The key frames hold from the timeline's start to the end of the rise.
bool IconMenu::IsRising(int index) {
  const int frame = CurrentTimeLineFrame();
  // For button 2 this holds from frame 0 to frame 11, as its rise starts at 9 and takes 3 frames.
  // A negative frame counts as at rest.
  return frame >= 0 && frame < RiseStart(index) + kRiseFrames;
}

// Its plate can be touched while it waits and rises, where it is drawn.
void IconMenu::Rise(Widget& cell, const Opening& opening, int index, Pos rest) {
  const int riseStart = RiseStart(index);
  // Without the kNoButton test, its value of -1 would make every button fade in.
  const bool fades = opening.firstFading != kNoButton && index >= opening.firstFading;
  const Tween motion = index == opening.steadyRiser ? Tween::Linear : Tween::Eased;
  // The first key holds the cell 6 pixels low and transparent until its turn. The second brings it
  // to rest; a button that doesn't fade keeps alpha 0 to the end of the rise and so appears in
  // place.
  cell.Keys({
      {.frames = riseStart, .x = rest.x, .y = rest.y + kRiseHeight, .alpha = 0},
      {.start = riseStart,
       .frames = kRiseFrames,
       .tween = motion,
       .x = rest.x,
       .y = rest.y,
       .alpha = fades ? kOpaque : 0},
  });
}

bool IconMenu::OnTouch(Key::ID key) {
  const int index = Key::DigitOf(key);
  // Keys that stand for no entry are ignored, and so are locked entries, without a sound.
  if (index < 0 || index >= std::ssize(entries_) || !entries_[index].unlocked) return false;
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  // Choose's answer is passed on, so it decides whether the menu closes.
  return Choose(index);
}

}  // namespace game
