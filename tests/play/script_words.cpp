/*
 * Cuts a script into statements and hands out their words in order. ParseScript numbers the lines
 * and splits them, and a failed stream tells it that a line is done. The typed readers take their
 * word through Text, which moves next_ on, so a malformed word is used up too.
 */
#include "tests/play/script_words.h"

#include <charconv>
#include <iomanip>
#include <map>
#include <sstream>

#include "tests/play/driver.h"

namespace play {
namespace {

using platform::Key;

const std::map<std::string, Key> kKeysByName = {
    {"up", Key::Up},          {"down", Key::Down},       {"left", Key::Left},
    {"right", Key::Right},    {"return", Key::Return},   {"enter", Key::Return},
    {"space", Key::Space},    {"escape", Key::Escape},   {"backspace", Key::Backspace},
    {"delete", Key::Delete},  {"home", Key::Home},       {"end", Key::End},
    {"tab", Key::Tab},        {"soft1", Key::LeftShift}, {"soft2", Key::RightShift},
    {"soft3", Key::F11},      {"soft4", Key::F12},       {"*", Key::KeypadMultiply},
    {"/", Key::KeypadDivide},
};

// The whole text must be a number: "12" and "-0.5" pass, "12x", "+3" and an empty word do not.
std::optional<float> ToNumber(const std::string& text) {
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

Statement::Word ReadWord(std::istream& line) {
  Statement::Word word = {.text = "", .quoted = line.peek() == '"'};
  if (word.quoted) {
    line >> std::quoted(word.text);
    return word;
  }
  // A '#' inside a word belongs to it, but a semicolon ends it: a#b is one word, a;b two
  // statements.
  while (line.peek() != EOF && line.peek() != ';' && !std::isspace(line.peek())) {
    word.text += static_cast<char>(line.get());
  }
  return word;
}

// Up to a semicolon, which it takes too.
std::vector<Statement::Word> ReadWords(std::istream& line) {
  std::vector<Statement::Word> words;
  while ((line >> std::ws).peek() != EOF && line.peek() != ';' && line.peek() != '#') {
    words.push_back(ReadWord(line));
  }
  // Failing the stream drops the comment; at the end of the line get() fails it anyway, and after
  // a semicolon it stays good.
  if (line.get() == '#') line.setstate(std::ios::failbit);
  return words;
}

}  // namespace

bool Statement::NextIsNumber() const {
  // A quoted "5" counts as text here, though Number would read it.
  return HasMore() && !words_[next_].quoted && ToNumber(words_[next_].text);
}

std::string Statement::Text() {
  if (!HasMore()) throw Failure("an argument is missing");
  return words_[next_++].text;
}

float Statement::Number() {
  const std::string text = Text();
  if (const auto number = ToNumber(text)) return *number;
  throw Failure("\"" + text + "\" is not a number");
}

platform::Key Statement::Key() {
  const std::string name = Text();
  if (const auto found = kKeysByName.find(name); found != kKeysByName.end()) return found->second;
  // The names go first, since "*" and "/" are single characters too.
  if (name.size() == 1) return platform::Key{std::tolower(static_cast<unsigned char>(name[0]))};
  throw Failure("there is no key \"" + name + "\"");
}

bool Statement::Either(const std::string& yes, const std::string& no) {
  const std::string text = Text();
  if (text != yes && text != no) throw Failure("say " + yes + " or " + no);
  return text == yes;
}

Statement Statement::Rest() {
  if (!HasMore()) throw Failure("a command is missing");
  // Uses up this statement: of a b c with next_ at 1, the result is b c, named b.
  const size_t first = std::exchange(next_, words_.size());
  return Statement({words_.begin() + first, words_.end()}, line_);
}

std::vector<Statement> ParseScript(const std::string& script) {
  std::vector<Statement> statements;
  std::istringstream lines(script);
  std::string text;
  for (int number = 1; std::getline(lines, text); ++number) {
    for (std::istringstream line(text); line;) {
      std::vector<Statement::Word> words = ReadWords(line);
      // Name needs a first word, so the empty part in "a;;b" is dropped.
      if (!words.empty()) statements.emplace_back(std::move(words), number);
    }
  }
  return statements;
}

}  // namespace play
