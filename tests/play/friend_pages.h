#pragma once

#include <string>

namespace play {

// Opens a page of the friend screen for a script to look at. "friend" is the page that the
// friend state chooses; "friend-list", "friend-search" and the like name one page each, and
// the pages about another player show the first friend, the first applicant or a sample player.
// Returns false when the name is not a friend page.
bool ShowFriendPage(const std::string& name);

// The page names, joined by "|", for the script's help.
std::string FriendPageNames();

}  // namespace play
