/*
 * Answers the modal boxes of a program under test from a queue, one answer for each box.
 * OnModalFrame takes the next answer and either types it into a text panel or clicks the shown
 * text that matches it. What goes wrong is added to a list of problems and the box is dismissed,
 * so that a run goes on instead of waiting for a user.
 */
#include "tests/play/answering_plugin.h"

#include <algorithm>
#include <ranges>

#include "framework/language/language.h"
#include "platform/plugin/text_panel.h"

namespace play {
namespace {

using Type = platform::Event::Type;

void Enter(platform::Panel& panel, const fw::String& text) {
  panel.HandleInput({.type = Type::Text, .text = text.Utf8()});
  panel.HandleInput({.type = Type::KeyDown, .key = platform::Key::Return});
}

}  // namespace

std::vector<fw::String> Wordings(const fw::String& text) {
  return {text, fw::Language::TranslateText(text), fw::Language::TranslateSoftLabel(text)};
}

int AnsweringPlugin::showDialog(int type, const std::string& title, const std::string& message,
                                const std::optional<std::string>& buttons) {
  messages.push_back(message);
  return DesktopPlugin::showDialog(type, title, message, buttons);
}

void AnsweringPlugin::OnModalFrame(platform::Panel& panel) {
  if (answers.empty()) {
    problems.push_back("a box opened with no answer queued:" + Describe());
    panel.Dismiss();
    return;
  }
  // Copied, since pop_front destroys the element that front refers to.
  const Answer answer = answers.front();
  answers.pop_front();
  if (onBox) onBox(answer.screenshot);

  if (dynamic_cast<platform::TextPanel*>(&panel)) {
    Enter(panel, answer.text);
  } else if (!Click(panel, answer.text)) {
    problems.push_back("no button \"" + answer.text.Utf8() + "\" in the box:" + Describe());
    panel.Dismiss();
  }
}

bool AnsweringPlugin::Click(platform::Panel& panel, const fw::String& caption) {
  const std::vector<fw::String> wordings = Wordings(caption);
  // Goes from the last shown text back, so a caption that also stands earlier is clicked at its
  // last place. Only a whole text matches, in any of its wordings.
  for (const platform::ShownText& shown : ShownTexts() | std::views::reverse) {
    if (std::ranges::count(wordings, fw::String(shown.text)) == 0) continue;
    const float x = shown.area.x + shown.area.width / 2.0f;
    const float y = shown.area.y + shown.area.height / 2.0f;
    panel.HandleInput({.type = Type::MouseDown, .x = x, .y = y});
    panel.HandleInput({.type = Type::MouseUp, .x = x, .y = y});
    break;
  }
  // False both when nothing matched and when the click left the box open.
  return panel.IsFinished();
}

std::string AnsweringPlugin::Describe() const {
  fw::String description;
  for (const platform::ShownText& shown : ShownTexts()) description += u" [" + shown.text + u"]";
  return description.Utf8();
}

}  // namespace play
