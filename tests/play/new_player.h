#pragma once

#include "game/building/address.h"
#include "game/core/data/chip_model_data.h"
#include "game/store/define.h"
#include "tests/play/game_driver.h"

namespace play {

// The captions of the build menu's tabs, from the game's own table, as a player picks a tab by
// what it says.
inline constexpr const char* kRoutesTab =
    game::Define::BUILD_CATEGORY[game::ChipModelData::CATEGORY_VEHICLE_ROUTE];
inline constexpr const char* kFoodTab =
    game::Define::BUILD_CATEGORY[game::ChipModelData::CATEGORY_FOOD_ELECTRIC];
inline constexpr const char* kLifeTab =
    game::Define::BUILD_CATEGORY[game::ChipModelData::CATEGORY_DAILY_BEAUTY];
inline constexpr const char* kFunTab =
    game::Define::BUILD_CATEGORY[game::ChipModelData::CATEGORY_ENTERTAINMENT];
inline constexpr const char* kFacilitiesTab =
    game::Define::BUILD_CATEGORY[game::ChipModelData::CATEGORY_FACILITY];

// Marks every hint of the game done, with none to come, and takes down the bars that show them,
// so that none moves the view or takes a bar from then on.
void DoAllTheHints();

// Someone who uses the game with the mouse alone, from the title on. The game's state is only read,
// to find where a cell is on screen.
class NewPlayer : public GameDriver {
 public:
  using GameDriver::GameDriver;

  // Each lets the screen settle afterwards.
  void Choose(const fw::String& text);
  void Tap(Point at);
  void Escape();

  void OpenSaveSlots();
  // From the title to the running store, with the first clerk on offer.
  void StartNewGame(const fw::String& storeName);
  // The same, read on to the store, with the game's own hints all done and none to come, so that
  // none moves the view or takes a bar meanwhile.
  void StartNewGameWithTheHintsDone(const fw::String& storeName);
  // Taps through talks and notices until that screen has stayed on top for a moment.
  void ReadOnTo(const fw::String& screen = "SelectForm");
  // Lets the store run, reading whatever comes up.
  void WatchUntil(const std::function<bool()>& condition, const std::string& what, int frames);

  // Where the hammer stands; a test failure, and the view's corner, when it shows nowhere.
  Point FindTheHammer() const;
  // One of the buttons at the bottom right, found by the name of its picture.
  void OpenMenu(int button, const fw::String& screen);
  // Enters a mode through the build menu, and leaves it for the running store.
  void PickFromBuildMenu(const fw::String& tab, const fw::String& row);
  void LeaveMode();

  // Drags the view until the cell is clear of the bars and buttons.
  Point BringIntoView(game::Address cell);
  void TapCell(game::Address cell);
  // Shows the ghost of the model in hand at a cell, and taps the icon that confirms it.
  void PlaceAt(game::Address origin);
  // Builds a shop from the build menu at its origin, and reads on past its talks once it has
  // opened.
  void BuildAndSeeItOpen(const fw::String& tab, int model, game::Address origin);
  void DrawRoute(game::Address start, game::Address end);
};

}  // namespace play
