#pragma once

#include <string>
#include <vector>

#include "platform/input/event.h"

namespace play {

// One command of a script: its name, then arguments to take one after the other. A missing or
// malformed argument throws Failure.
class Statement {
 public:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  Statement(std::vector<Word> words, int line) : words_(std::move(words)), line_(line) {}

  const std::string& Name() const { return words_.front().text; }
  int Line() const { return line_; }

  bool HasMore() const { return next_ < words_.size(); }
  bool NextIsNumber() const;
  std::string Text();
  float Number();
  int Count() { return static_cast<int>(Number()); }
  int CountOr(int fallback) { return HasMore() ? Count() : fallback; }
  platform::Key Key();
  // True for `yes` and false for `no`.
  bool Either(const std::string& yes, const std::string& no);
  // The remaining arguments, as a command of their own.
  Statement Rest();

 private:
  std::vector<Word> words_;
  size_t next_ = 1;
  int line_ = 0;
};

// Words are separated by spaces unless in double quotes, and '#' starts a comment.
std::vector<Statement> ParseScript(const std::string& script);

}  // namespace play
