// What the web account screen and the web ranking screen share: the button that a host screen
// draws for them, and the enciphering request of the account server.
#pragma once

#include <functional>
#include <memory>

#include "framework/online/page_routine.h"

namespace fw {
class Graphics;
class Seb;
}  // namespace fw

namespace game {

using fw::Graphics;
using fw::PageRoutine;
using fw::Seb;
using fw::String;

// The button's picture at half size at (x, y), lit while it is touched, and its touch region of
// the dialog-select kind with that value.
void DrawWebButton(Graphics& g, int x, int y, Seb& picture, int touchValue);

// A value that a stage gives when it starts, and a text that a stage fills in for the next.
using ValueOf = std::function<String()>;
using Filled = std::shared_ptr<String>;
// Shows the failure of the step with that error code.
using ShowFailure = std::function<void(const String& code)>;

// Adds the post to the encryption page that enciphers the value as that kind into `into`; an empty
// answer shows the failure with `code` and ends the routine.
void AddEncipher(PageRoutine& routine, ValueOf value, const char* kind, const char* code,
                 Filled into, ShowFailure fail);

// The account server's base address of the game's own pages, and that of the player's pages.
String NumbPage(const char* page);
String AccountPage(const char* page);

// The installation's friend id, or the empty text while it has none.
String FriendIdText();

}  // namespace game
