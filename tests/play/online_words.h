// The online screens that nothing in the game opens, for the drive tool's "show".
#pragma once

#include <string>

namespace play {

// "migration" pushes the migration screen, "news" the news, "rivals" the matching screen and
// "ranking" its ranking; the last two first upload the loaded store, with the latest frame as its
// picture. False for any other name.
bool ShowOnlineForm(const std::string& name);

}  // namespace play
