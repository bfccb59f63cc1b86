// A routine of the account server's pages: stages run in order on the UI thread, each to its
// end, and any of them may end the routine early. Form posts, other routines and plain actions
// are its stages.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/app/routine.h"
#include "framework/base/array.h"
#include "framework/base/string.h"

namespace fw {

class PageRoutine : public Routine {
 public:
  // Each returns false to end the routine.
  using Action = std::function<bool()>;
  using TakeAnswer = std::function<bool(const String& answer)>;
  using Starter = std::function<std::shared_ptr<Routine>()>;

  // Posts `values` as the fields "keyword1", "keyword2", ... to `url`, both read when the stage
  // starts, and hands the page's answer to `take`: the empty text when the post failed, timed out
  // or brought something other than one word (see IsPageAnswer).
  PageRoutine& Post(std::function<String()> url, std::function<Array<String>()> values,
                    TakeAnswer take);
  // Runs the routine that `start` makes to its end.
  PageRoutine& Await(Starter start);
  PageRoutine& Then(Action action);

  bool Step() override;

  // The pages answer one word of printable ASCII. An error page, a cut reply or a scrambled one is
  // no answer, so that nothing of it is stored or passed on.
  static bool IsPageAnswer(const String& text);

 private:
  struct Stage {
    Starter start;  // none for a plain action
    Action after;
  };

  std::vector<Stage> stages_;
  size_t next_ = 0;
  std::shared_ptr<Routine> running_;
};

}  // namespace fw
