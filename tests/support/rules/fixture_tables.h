#pragma once

// Small master-data tables with round numbers. Records are plain objects, so a test sets the
// columns that it cares about, or replaces a whole table with game::Data::LoadTable.

#include "game/core/prelude.h"

namespace test {

// Beside the walkway, stair, escalator, elevator, entrance, bus stop and the four facilities of a
// new store, which have their usual ids, there are three shops of one cell and one of two. The
// three form special floor 0. Every curve runs from 10 at level 0 to 100 at level 9.
enum : int { kBakery = 50, kGrocer, kRadioShop, kWideShop };

// Customer 0 is the clerks' body. The others like food, live in area 0 and are known from the
// start, except for what their names say.
enum : int { kFirstTimer = 1, kRegular, kStranger, kVipOfArea1 };

// Fills all 32 tables. Areas 0 and 1 have intervals from 300 down to 100 ticks, events 0 to 60
// are empty, and the tables that are not named here have one row of zeros.
void LoadFixtureTables();

// A table's text, with its tabs written as blanks.
fw::String Tabbed(const fw::String& text);

}  // namespace test
