// Plays the game from a script, so that any screen can be reached and looked at.
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>

#include "tests/play/game_driver.h"
#include "tests/play/script.h"

namespace {

constexpr int kExitBadUsage = 2;

constexpr const char* kUsage = R"(Usage: vendoria-drive [SCRIPT | -e COMMANDS | -]...
Plays the scripts, commands and standard input given, in their order, as one run of the game.
Places are game units, 240 to the window's short side. See docs/testing.md.

)";

// Joins the arguments into one script in their order. Text after -e and standard input go in as
// they are, while a script's name becomes an include command.
std::string Gather(const std::vector<std::string>& arguments) {
  std::string script;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // The bound keeps the step to the next argument inside the list.
    if (arguments[i] == "-e" && i + 1 < arguments.size()) {
      script += arguments[++i];
    } else if (arguments[i] == "-") {
      script.append(std::istreambuf_iterator<char>(std::cin), {});
    } else {
      std::ostringstream include;
      // Quoted, so that a path with spaces or quotes in it stays one word.
      include << "include " << std::quoted(arguments[i]);
      script += include.str();
    }
    // Ends each piece, so that its last command does not run into the first of the next.
    script += '\n';
  }
  return script;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Both cases print the help, but only a call without arguments counts as a failure.
  if (arguments.empty() || arguments[0] == "--help") {
    std::cout << kUsage << play::ScriptHelp();
    return arguments.empty() ? kExitBadUsage : EXIT_SUCCESS;
  }
  return play::RunScript(Gather(arguments), ".", play::MakeGame, std::cout) ? EXIT_SUCCESS
                                                                            : EXIT_FAILURE;
}
