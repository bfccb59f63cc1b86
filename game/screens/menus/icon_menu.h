#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class MenuData;

namespace ui {
class Widget;
}

// The base of the main screen's menus: a grid of icon buttons that appear one after another.
// Button i is key _0 + i. An entry that is still locked shows dark, and cannot be chosen.
class IconMenu : public SubFormEx {
 protected:
  struct Entry {
    int menuId = 0;
    String title;
    int image = -1;
    bool unlocked = false;
    bool showNew = false;
  };
  static constexpr int kNoButton = -1;
  // The opening: each button waits a little below its place and rises to it, one after another.
  // Most stay transparent while they rise and show once they are at rest.
  struct Opening {
    int lastFrame = 43;           // of the timeline, where it stops
    int firstFading = kNoButton;  // this button and those after it fade in as they rise
    int steadyRiser = kNoButton;  // rises at a constant speed; the others ease
  };
  struct Grid {
    int columns = 3;
    int columnPitch = 74;
    int rowPitch = 60;
    Pos portrait = {0, 20};  // from the middle of the view
    Pos landscape = {0, 20};
    Opening opening;
  };

  // The records of a category, in the order of their ids.
  static std::vector<const MenuData*> RecordsOf(int category);
  // Call last in a constructor. With `noAnim` the buttons stand there at once.
  void SetEntries(const std::vector<const MenuData*>& records, bool noAnim);
  ui::Layout DescribeMenu(const Grid& grid);

  // Adds what is particular to one button.
  virtual void Decorate(ui::Widget& /*cell*/, int /*index*/) {}
  // True closes the menu.
  virtual bool Choose(int index) = 0;

  bool OnClick(Key::ID /*key*/) override { return false; }
  bool OnTouch(Key::ID key) final;

  std::vector<Entry> entries_;

 private:
  ui::Widget Cell(const Grid& grid, int index);
  static void Rise(ui::Widget& cell, const Opening& opening, int index, Pos rest);
  bool IsRising(int index);
};

}  // namespace game
