#pragma once

#include <string>

namespace play {

class Driver;

// Script words that look into the running store: to bring a model into view, and to wait for the
// vehicle of a stop. They serve artists and testers who want to see something at close range.

// Centres the view on the nth built model of that id, counted from the lowest floor, at a zoom in
// percent. Throws Failure when there is no such model.
void FocusOnModel(int modelId, int nth, int scale);

// Plays frames until the vehicle of that stop is in the mode (0 standby, 1 coming, 2 stopped,
// 3 leaving), sending it out at once when it waits, and answering the windows that come up
// meanwhile as the automatic player would. Throws Failure when it has none, or when the mode does
// not come within the frames.
void WaitForVehicle(Driver& driver, int modelId, int mode, int frames);

// Plays frames until a customer opens a door of a model with doors, answering windows meanwhile.
void WaitForDoor(Driver& driver, int modelId, int frames);

// Each door of the first such model: + while opening, - while closing, and its count (0 shut to
// 30).
std::string DescribeDoors(int modelId);

// Plays frames, answering the windows that come up as the automatic player would.
void PlayInTheStore(Driver& driver, int frames);

// The mode, tick count and frame of the vehicle of that stop, for a script's log.
std::string DescribeVehicle(int modelId);

}  // namespace play

namespace play {

// Opens a form that nothing in the game opens, so that it can be looked at: "ending" makes the
// ending the current form, "rank" pushes the high-score pages, and "debug" pushes the debug menu;
// the friend screen's pages are named in friend_pages.h. Throws Failure for any other name.
void ShowForm(const std::string& name);

}  // namespace play
