// The optional settings file: server hosts, keys and the debug switch. It holds lines of
// "key = value"; blank lines, lines that begin with '#' and "[section]" lines are skipped. Safe on
// any thread.
#pragma once

#include "framework/base/array.h"
#include "framework/base/errors.h"
#include "framework/base/string.h"

namespace fw::Settings {

// A line that is not "key = value". Lines count from 1.
class LineError : public FormatException {
 public:
  explicit LineError(int line);
  int Line() const { return line_; }

 private:
  int line_ = 0;
};

// A setting whose value is not of the form that its reader needs. It knows the line that set it (0
// for one that no file set), and `Rule` says what the line should hold, as the player reads it: a
// text of the game's tables in which "<1>" stands for the key.
class ValueError : public FormatException {
 public:
  ValueError(const String& key, int line, const char* rule, const String& problem);
  const String& Key() const { return key_; }
  int Line() const { return line_; }
  const char* Rule() const { return rule_; }

 private:
  String key_;
  int line_ = 0;
  const char* rule_ = "";
};

// A settings file that is not read at all: something that is not a plain file of its own bytes
// (a device, a pipe or a folder), or a file too large to be one.
class UnfitFile : public IOException {
 public:
  enum class Why { NotAFile, TooLarge };
  UnfitFile(const String& path, Why why);
  Why Reason() const { return why_; }

 private:
  Why why_;
};

// A settings file holds a few dozen lines; a larger one is something else.
constexpr int64_t kLargestFileBytes = int64_t{1} << 20;

// $XDG_CONFIG_HOME/vendoria, or ~/.config/vendoria; null when there is no home folder.
String Folder();

// Replaces all settings. Throws UnfitFile, IOException for an unreadable file, LineError for a bad
// line.
void Load(const String& path);
void Parse(const String& text);

// settings.ini of the settings folder; null when there is no home folder.
String DefaultFile();
// Loads the default file, when there is one.
void LoadDefault();

// A missing or empty setting gives the fallback; a malformed one throws ValueError.
String Get(const String& key, const String& fallback = nullptr);
int GetInt(const String& key, int fallback = 0);
bool GetBool(const String& key, bool fallback = false);  // true/false, yes/no, on/off, 1/0
// Hexadecimal text of exactly `length` bytes ("5a3c96"), as keys are written.
Bytes GetHexBytes(const String& key, const String& fallback, int length);

bool IsDebug();  // The setting "debug".

void Set(const String& key, const String& value);
void Clear();

}  // namespace fw::Settings
