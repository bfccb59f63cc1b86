#pragma once

#include <optional>

#include "framework/base/types.h"
#include "framework/form/form_base.h"

namespace fw {

// What keeps the game from starting, found before its first screen: another copy of the game
// holds the data folder, there is no home folder to keep the saves in, or the settings file cannot
// be used. The game shows it in place of its first screen, and ends without writing anything.
struct StartProblem {
  // Japanese texts of the game's tables, each a line of the message, translated when shown.
  Array<String> lines;
  // What fills "<0>" in the lines.
  String argument = "";
  // Shown as it is, after the lines: a file or a folder.
  String where;
};

namespace StartProblems {

// The first problem reported is the one shown.
void Report(StartProblem problem);
const std::optional<StartProblem>& Found();
void Clear();

}  // namespace StartProblems

// Shows the start problem in a message box, and then closes, which ends the application.
class StartProblemForm : public FormBase {
 public:
  StartProblemForm() : FormBase(FORMID_DIALOG) {}

  bool Update() override;
  String ToString() const override { return "StartProblemForm"; }
};

}  // namespace fw
