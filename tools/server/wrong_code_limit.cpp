#include "wrong_code_limit.h"

#include <algorithm>
#include <cmath>

#include "protocol.h"

namespace server {
namespace {

using Budget = WrongCodeLimit::Budget;

struct Pace {
  double free;  // the guesses of one who has not guessed for a while
  double perSecond;
};

// Five guesses, then one every two seconds; and for all callers together (a caller may sign up
// again and again under new user ids), twenty, then two a second.
constexpr Pace kCallerPace{.free = 5, .perSecond = 0.5};
constexpr Pace kServerPace{.free = 20, .perSecond = 2};
constexpr size_t kMostCallers = 10'000;

void Refill(Budget& budget, const Pace& pace, WrongCodeLimit::Clock::time_point now) {
  if (!budget.started) {
    budget = {.guesses = pace.free, .counted = now, .started = true};
    return;
  }
  const double seconds = std::chrono::duration<double>(now - budget.counted).count();
  budget.guesses = std::min(pace.free, budget.guesses + seconds * pace.perSecond);
  budget.counted = now;
}

// How long until the budget holds a whole guess; 0 or less when it holds one.
double SecondsToWait(const Budget& budget, const Pace& pace) {
  return (1 - budget.guesses) / pace.perSecond;
}

}  // namespace

// A refused request leaves no trace, and a caller is kept only while his guesses are not whole:
// so wrong codes, which the server's pace bounds, are all that the map of callers grows by.
void WrongCodeLimit::Spend(const std::string& caller) {
  const std::scoped_lock lock(mutex_);
  const Clock::time_point now = Clock::now();
  Refill(server_, kServerPace, now);
  Budget own = callers_.contains(caller) ? callers_.at(caller) : Budget();
  Refill(own, kCallerPace, now);
  const double wait =
      std::max(SecondsToWait(own, kCallerPace), SecondsToWait(server_, kServerPace));
  if (wait > 0) {
    const auto seconds = static_cast<int64_t>(std::ceil(wait));
    throw ProtocolError{
        ERROR_NG, "too many wrong codes: try again in " + std::to_string(seconds) + " seconds"};
  }
  ForgetRestedCallers(now);
  own.guesses -= 1;
  callers_[caller] = own;
  server_.guesses -= 1;
}

void WrongCodeLimit::Refund(const std::string& caller) {
  const std::scoped_lock lock(mutex_);
  server_.guesses = std::min(kServerPace.free, server_.guesses + 1);
  const auto own = callers_.find(caller);
  if (own == callers_.end()) return;
  own->second.guesses += 1;
  if (own->second.guesses >= kCallerPace.free) callers_.erase(own);
}

// Callers whose guesses are whole again are kept no longer than needed.
void WrongCodeLimit::ForgetRestedCallers(Clock::time_point now) {
  if (callers_.size() < kMostCallers) return;
  for (auto entry = callers_.begin(); entry != callers_.end();) {
    Refill(entry->second, kCallerPace, now);
    entry = entry->second.guesses >= kCallerPace.free ? callers_.erase(entry) : std::next(entry);
  }
}

}  // namespace server
