#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/base/string.h"
#include "platform/plugin/desktop_plugin.h"

namespace play {

// The real desktop plug-in with a scripted player at its blocking boxes. These hold up the frame
// that opened them, so their answers are queued beforehand.
class AnsweringPlugin final : public platform::DesktopPlugin {
 public:
  struct Answer {
    fw::String text;  // the caption to click; or, for a blocking text panel, what to enter
    std::string screenshot{};
  };

  explicit AnsweringPlugin(platform::Window& window) : DesktopPlugin(window) {}

  int showDialog(int type, const std::string& title, const std::string& message,
                 const std::optional<std::string>& buttons) override;

  std::deque<Answer> answers;
  std::vector<std::string> messages;  // of every box so far
  // A box that no answer fits is dismissed, and reported here.
  std::vector<std::string> problems;
  // Called with each box on the screen, before it is answered.
  std::function<void(const std::string& screenshot)> onBox;

 private:
  void OnModalFrame(platform::Panel& panel) override;
  bool Click(platform::Panel& panel, const fw::String& caption);
  std::string Describe() const;
};

// The wordings that a script's text stands for: itself, and its translations.
std::vector<fw::String> Wordings(const fw::String& text);

}  // namespace play
