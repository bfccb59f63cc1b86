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

// $XDG_CONFIG_HOME/vendoria, or ~/.config/vendoria; null when there is no home folder.
String Folder();

// Replaces all settings. Throws IOException for an unreadable file, LineError for a bad line.
void Load(const String& path);
void Parse(const String& text);

// settings.ini of the settings folder; null when there is no home folder.
String DefaultFile();
// Loads the default file, when there is one.
void LoadDefault();

// A missing or empty setting gives the fallback; a malformed one throws FormatException.
String Get(const String& key, const String& fallback = nullptr);
int GetInt(const String& key, int fallback = 0);
bool GetBool(const String& key, bool fallback = false);  // true/false, yes/no, on/off, 1/0
// Hexadecimal text of exactly `length` bytes ("5a3c96"), as keys are written.
Bytes GetHexBytes(const String& key, const String& fallback, int length);

bool IsDebug();  // The setting "debug".

void Set(const String& key, const String& value);
void Clear();

}  // namespace fw::Settings
