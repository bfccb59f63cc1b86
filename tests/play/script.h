#pragma once

#include <iosfwd>
#include <string>

#include "framework/app/launcher.h"

namespace play {

// Plays a script of the commands in docs/testing.md, one to a line or separated by semicolons.
// What it is asked to show, and what goes wrong, is written to `out`. False when anything did.
// Files that it includes are looked for in `folder`.
bool RunScript(const std::string& script, const std::string& folder,
               const fw::ApplicationFactory& makeApplication, std::ostream& out);

// One line for each command.
std::string ScriptHelp();

// Throws when it cannot be read.
std::string ReadScriptFile(const std::string& path);

}  // namespace play
