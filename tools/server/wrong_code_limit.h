// Slows down the guessing of codes. Each request with a code spends a guess of its caller's and
// one of the server's, and a code that names something gives them back; so only wrong codes
// count. A caller and the server each have a few free guesses and earn one more at a steady
// pace. While either has none left, a request with a code is refused unread, so that a right
// guess cannot be told from a wrong one.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace server {

class WrongCodeLimit {
 public:
  // Spends a guess of `caller`'s and of the server's; throws ProtocolError(ERROR_NG) when either
  // has none left.
  void Spend(const std::string& caller);
  // Gives back what Spend took, for a code that named something.
  void Refund(const std::string& caller);

  using Clock = std::chrono::steady_clock;
  // The guesses left, as of a moment; one never counted is whole.
  struct Budget {
    double guesses = 0;
    Clock::time_point counted;
    bool started = false;
  };

 private:
  void ForgetRestedCallers(Clock::time_point now);

  std::mutex mutex_;
  std::map<std::string, Budget> callers_;  // those whose guesses are not whole
  Budget server_;
};

}  // namespace server
