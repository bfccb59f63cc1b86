#pragma once

#include <vector>

#include "framework/base/types.h"

namespace fw {

// The "config.inf" of the language archive: which languages are offered, in what order, and
// whether the player may switch language or make a pack.
class LanguageConfig {
 public:
  // Bits. Empty means that no flag was given, so that the next default applies.
  struct Flag {
    enum : int { None = 0, Switch = 1, Create = 2, Disable = 4, Empty = 255 };
  };

  struct Settings {
    Settings() = default;
    // Keeps the code lower-cased and trimmed; a copy keeps it as it is.
    explicit Settings(const String& code, int priority = -1, int flag = Flag::Empty)
        : code_(code.ToLower().Trim()), priority_(priority), flag_(flag) {}

    String code_;        // Lower case.
    int priority_ = -1;  // Higher comes first; -1 for none.
    int flag_ = Flag::Empty;

    bool Check(int flag) const { return (flag_ & flag) != 0; }
  };

  // False for a malformed value, which leaves `v` at 0 for a number and at the bits read so far
  // for flags. An empty value is -1, or Flag::Empty.
  static bool TryReadInt(const String& value, int& v);
  static bool TryReadFlag(const String& value, int& v);

  // Throws on the first faulty line, naming it.
  void Load(const Bytes& src);
  // What the file says of a code or of its language, completed by the build's defaults.
  Settings GetLanguageSettings(const String& code) const;

  int version_ = 0;
  bool enable_ = false;      // There is a language archive.
  bool switchable_ = false;  // Some offered language has Switch.
  bool creatable_ = false;   // Some offered language has Create.

 private:
  class Parser;

  const Settings* FindLast(const String& code) const;
  Settings Defaults(const String& language) const;

  int flag_ = Flag::Empty;
  std::vector<Settings> settings_;
};

}  // namespace fw
