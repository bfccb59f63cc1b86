// The services that a phone's system would offer, as the desktop gives them: here message boxes,
// the text panel, toasts and the language list; in device_plugin.h the device's facts, stored
// preferences, other programs, the mailer and notices.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/plugin/device_plugin.h"

namespace platform {

// What a text panel shows.
struct InputRequest {
  std::string title{};
  std::string text{};
  int mode = 0;
  std::string positive{};
  std::string negative{};
  int maxLength = 0;
};

// All native services, with those that face the player. UI thread only.
class Plugin : public DevicePlugin {
 public:
  enum : int { kInfo, kWarning, kError, kYesNo, kYesNoCancel };
  enum : int { kOk = 1, kCancel = 2, kYes = 4, kNo = 8 };

  // The language of the plug-in's own captions.
  virtual void setJapanese(bool japanese) = 0;

  // Blocks until a button is pressed. `buttons` holds the captions, separated by commas: yes and
  // no, or cancel, no and yes.
  virtual int showDialog(int type, const std::string& title, const std::string& message,
                         const std::optional<std::string>& buttons) = 0;
  // Blocks. Gives back `text` when the player cancels.
  virtual std::string imeOnBlock(const std::string& text, int displayMode, int inputMode) = 0;
  // A duration of 0 is short, any other long.
  virtual void showToast(const std::string& text, int duration) = 0;

  // The text panel, blocking or polled. Its result lists the positive caption, missing when the
  // player backed out, and the text.
  virtual std::string showInputPanel(const InputRequest& request) = 0;
  virtual void startInputPanel(const InputRequest& request) = 0;
  virtual bool isInputPanelFinish() = 0;
  virtual OptionalText getInputPanelResult() = 0;

  // The language list. Mode 2 has only the languages, 0 also the entries for language packs, and 1
  // asks for a pack's location again. The result's first element is missing without a choice, or
  // else the index chosen, or -1 (load the pack at the second element), -2 (make a template, in
  // Japanese when the second is "ja") or -3 (show the help page).
  virtual void startLanguagePanel(const std::vector<std::string>& languages, int index,
                                  const std::string& customPackLocation, int mode) = 0;
  virtual bool isLanguagePanelFinish() = 0;
  virtual OptionalText getLanguagePanelResult() = 0;
};

// The plug-in is not owned; pass null before it is destroyed.
void InstallPlugin(Plugin* plugin);
// Throws std::logic_error when none is installed.
Plugin& GetPlugin();

}  // namespace platform
