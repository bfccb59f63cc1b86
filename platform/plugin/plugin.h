#pragma once

#include <optional>
#include <string>

namespace platform {

// The native services that face the player. Texts are UTF-8. UI thread only.
class Plugin {
 public:
  virtual ~Plugin() = default;

  // Blocks until a button is pressed. `buttons` holds the captions, separated by commas.
  virtual int showDialog(int type, const std::string& title, const std::string& message,
                         const std::optional<std::string>& buttons) = 0;
  virtual std::string imeOnBlock(const std::string& text, int displayMode, int inputMode) = 0;
  virtual void showToast(const std::string& text, int duration) = 0;
};

// The plug-in is not owned; pass null before it is destroyed.
void InstallPlugin(Plugin* plugin);
// Throws std::logic_error when none is installed.
Plugin& GetPlugin();

}  // namespace platform
