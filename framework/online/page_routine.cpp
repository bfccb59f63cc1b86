/*
 * Runs a chain of stages, one after another, through repeated calls to Step. Post, Await and Then
 * each append a stage, and Step advances its routine until that ends and then runs its action.
 */
#include "framework/online/page_routine.h"

#include "framework/app/application.h"

namespace fw {
namespace {

constexpr char16_t kFirstPrintable = u'!';
constexpr char16_t kLastPrintable = u'~';

}  // namespace

PageRoutine& PageRoutine::Post(std::function<String()> url, std::function<Array<String>()> values,
                               TakeAnswer take) {
  // Both functions are called only when the stage starts, so they can use what earlier stages
  // took.
  Starter start = [url = std::move(url), values = std::move(values)] {
    return IApplication::GetCurrentApp().DoProcOnSrv(url(), values());
  };
  // The application keeps one answer for every post: it is read in the step in which this post
  // ended, before any other post can end.
  Action after = [take = std::move(take)] {
    const String answer = IApplication::GetRetOfSrvProc();
    return take(IsPageAnswer(answer) ? answer : String(""));
  };
  stages_.push_back({std::move(start), std::move(after)});
  return *this;
}

PageRoutine& PageRoutine::Await(Starter start) {
  stages_.push_back({std::move(start), [] { return true; }});
  return *this;
}

PageRoutine& PageRoutine::Then(Action action) {
  stages_.push_back({nullptr, std::move(action)});
  return *this;
}

bool PageRoutine::Step() {
  if (next_ >= stages_.size()) return false;
  const Stage& stage = stages_[next_];
  // A stage from Then has no starter, so its action runs in this same step.
  if (!running_ && stage.start) running_ = stage.start();
  if (running_ && running_->Advance()) return true;
  running_.reset();
  ++next_;
  return stage.after() && next_ < stages_.size();
}

// Spaces and line breaks disqualify a text: "OK,1" passes, while "Not found" reaches the taker as
// empty text.
bool PageRoutine::IsPageAnswer(const String& text) {
  if (text.IsNull() || text.IsEmpty()) return false;
  for (const char16_t unit : text) {
    if (unit < kFirstPrintable || unit > kLastPrintable) return false;
  }
  return true;
}

}  // namespace fw
