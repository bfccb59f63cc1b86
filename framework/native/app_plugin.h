// The bridge to the game's own plug-in, which on a desktop is the same as the common one.
#pragma once

#include "framework/base/string.h"

namespace fw::AppPlugin {

void Init(int language, bool log);
void Finish();
// Opens the player's mail program on a prepared message.
void LaunchMailer(const String& subject, const String& text);

}  // namespace fw::AppPlugin
