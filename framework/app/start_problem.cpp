/*
 * Keeps the first reported start problem and, when the form updates, shows it as one message and
 * closes the forms.
 */
#include "framework/app/start_problem.h"

#include "framework/app/dialog.h"
#include "framework/form/form_manager_base.h"
#include "framework/language/language.h"

namespace fw {
namespace {

std::optional<StartProblem> found;

String MessageOf(const StartProblem& problem) {
  String message = "";
  // Every line is followed by a break, the last one too, so that `where` starts on a line of its
  // own.
  for (const String& line : problem.lines) message += Language::LT(line, problem.argument) + "<br>";
  return problem.where.IsEmpty() ? message : message + problem.where;
}

}  // namespace

namespace StartProblems {

void Report(StartProblem problem) {
  // Later reports are dropped until Clear.
  if (!found) found = std::move(problem);
}

const std::optional<StartProblem>& Found() { return found; }

void Clear() { found.reset(); }

}  // namespace StartProblems

bool StartProblemForm::Update() {
  if (const std::optional<StartProblem>& problem = StartProblems::Found()) {
    Dialog::Show(Dialog::DIALOG_INFO, "ｴﾗｰ", MessageOf(*problem));
  }
  FormManagerBase::GetInstance().RemoveAllForms();
  return true;
}

}  // namespace fw
