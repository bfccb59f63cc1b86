#pragma once

#include <cstdint>
#include <optional>

#include "game/store/script.h"

namespace game {
class TutorialData;
}

// The interpreter of the event table. `args` fills the placeholders of the windows that a script
// opens (null stands for the store's name), and `argi` its argument references. A script asks the
// store's viewer for its windows, one notice a line, so they come up in the order of the lines.
// A run answers true when its last line opened a window: a talk, a wait, or an event that did.
namespace game::ScriptEvent {

// The full scan: runs the events whose conditions hold, up to the first that opens a window, and
// otherwise advances the tutorial hints.
bool ExecEvent();
// The hints on the bar whose end holds are done, and their bars go. The main screen asks for this
// every frame, whether the store runs or a window stands over it, so that a hint goes as the player
// does what it asks.
void EndTheHintsDone();
// The same, and the hints that spend money start too, which the main screen asks for every frame
// that it is on top, so that such a hint comes as soon as the money reaches its sum and not only
// at the next full scan; after letters came or were met, any hint may start.
void AdvanceTheHints();
// The money that a condition asks the store to have, as the least of its sets of terms; none for
// one of which a set asks no money.
std::optional<int64_t> MoneyToHave(const Script::Lines& condition);
// The least money with which a hint that waits for a sum can still be followed: what its shop
// costs where it costs least (on the ground floor), or the sum itself for a hint that places none;
// none for a hint that waits for no sum.
std::optional<int64_t> MoneyToFollow(const TutorialData& hint);
// With `allCheck`, the same scan over the events that are checked at every step, without the hints.
bool ExecEvent(bool allCheck);
// Runs one event whatever its conditions.
bool ExecEvent(int id, const String& args = String(), const Array<int>& argi = {});

bool CheckAlreadyEvent(int id);
bool IsFirstExecEvent(int id);
// Runs an event that has never run, or with `delay` queues it on the main screen.
void FirstExecuteEvent(int id, bool delay, int cameraX = -1, int cameraY = -1);

// A script is known by its address, so pass the event's own and never a copy.
bool ExecuteScript(const Script::Lines& script, const String& args, const Array<int>& argi,
                   int firstLine = 0);
bool ExecuteScript(const Script::Line& command, const String& args, const Array<int>& argi);

// Counts the suspended scripts down by one step and resumes those that are due.
void UpdateDelayEvents();

bool CheckTerm(int eventId);
bool CheckTerm(const Script::Lines& condition);
bool CheckTerm(const Script::Line& term);
bool Compare(int64_t measured, int64_t written, int comparer);
Script::Type GetScriptType(const Script::Line& line);

}  // namespace game::ScriptEvent
