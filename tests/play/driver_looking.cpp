// The player's eyes.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "framework/form/form_manager_base.h"
#include "platform/files/files.h"
#include "platform/gpu/screen_copy.h"
#include "tests/play/driver_rig.h"

namespace play {
namespace {

using fw::FormPtr;
using fw::String;

constexpr float kShortSideUnits = 240;

// Keeps the manager's order, which the methods below read as bottom to top. Without a manager the
// list is empty, so that they find no screen instead of failing.
std::vector<FormPtr> OpenForms() {
  const fw::FormManagerBase* manager = fw::FormManagerBase::Find();
  std::vector<FormPtr> forms = manager ? manager->Forms() : std::vector<FormPtr>();
  std::erase_if(forms, [](const FormPtr& form) { return !form->IsAlive(); });
  return forms;
}

// Finds the word only where no ASCII letter, digit or underscore touches it. For "Shop" in
// "ShopMenu Shop(3)" the hit at 0 is refused for the M after it, and the one at 9 counts.
bool ContainsWord(const String& text, const String& word) {
  const auto isInWord = [&](int at) {
    // The check against 0x80 comes first because std::isalnum is undefined for values beyond an
    // unsigned char. So kanji and the ends of the text count as borders.
    return at >= 0 && at < text.Length() && text[at] < 0x80 &&
           (std::isalnum(text[at]) || text[at] == u'_');
  };
  for (int at = text.IndexOf(word); at >= 0 && at < text.Length();
       at = text.IndexOf(word, at + 1)) {
    if (!isInWord(at - 1) && !isInWord(at + word.Length())) return true;
  }
  return false;
}

bool IsNamed(const FormPtr& form, const String& name) {
  return form->ClassName() == name || ContainsWord(form->ToString(), name);
}

}  // namespace

std::vector<String> Driver::Screens() const {
  std::vector<String> names;
  for (const FormPtr& form : OpenForms()) {
    const String name = form->ClassName();
    const String detail = form->ToString();
    names.push_back(detail == name ? name : name + " (" + detail + ")");
  }
  return names;
}

bool Driver::IsOpen(const String& name) const {
  return std::ranges::any_of(OpenForms(), [&](const FormPtr& form) { return IsNamed(form, name); });
}

bool Driver::IsOnTop(const String& name) const {
  const std::vector<FormPtr> forms = OpenForms();
  return !forms.empty() && IsNamed(forms.back(), name);
}

std::vector<ScreenText> Driver::Texts() const {
  std::vector<ScreenText> texts;
  // While a panel captures input, the game's own texts are left out. Otherwise the plugin's texts
  // are listed after them, so FindText takes those as the topmost.
  if (!rig_->plugin.CapturesInput()) texts = rig_->reader.Texts();
  for (const platform::ShownText& shown : rig_->plugin.ShownTexts()) {
    texts.push_back({shown.text, shown.area});
  }
  return texts;
}

std::optional<Driver::Point> Driver::FindText(const String& text) const {
  const std::vector<String> wordings = Wordings(text);
  const std::vector<ScreenText> texts = Texts();
  // Tries every line for an exact match before any partial one, so "Save" finds the button "Save"
  // even with "Save failed" drawn over it. Going backwards through the drawing order meets the
  // topmost line first.
  for (const bool whole : {true, false}) {
    for (const ScreenText& line : texts | std::views::reverse) {
      const auto matches = [&](const String& wording) {
        return whole ? line.text == wording : line.text.Contains(wording);
      };
      if (std::ranges::any_of(wordings, matches)) return CentreOf(line);
    }
  }
  return std::nullopt;
}

std::vector<Driver::Point> Driver::FindPictures(const String& name) const {
  std::vector<Point> centres;
  for (const ScreenText& picture : rig_->reader.Pictures()) {
    if (picture.text == name) centres.push_back(CentreOf(picture));
  }
  return centres;
}

// Taken from the window's current size on each call, so it follows Resize. At 1024x768 it is 768 /
// 240 = 3.2, which makes the window 320 by 240 units.
float Driver::PixelsPerUnit() const {
  return std::min(rig_->window.Width(), rig_->window.Height()) / kShortSideUnits;
}

Driver::Point Driver::Size() const {
  return {rig_->window.Width() / PixelsPerUnit(), rig_->window.Height() / PixelsPerUnit()};
}

// At 3 pixels a unit, an area from x 300 with width 60 has its centre at pixel 330, which is 110
// units.
Driver::Point Driver::CentreOf(const ScreenText& text) const {
  const platform::PixelRect& area = text.area;
  return {(area.x + area.width / 2.0f) / PixelsPerUnit(),
          (area.y + area.height / 2.0f) / PixelsPerUnit()};
}

std::string Driver::Describe() const {
  std::string description = fmt::format("frame {}, screens:", frame_);
  for (const String& screen : Screens()) description += " > " + screen.Utf8();
  for (const ScreenText& line : Texts()) {
    const Point centre = CentreOf(line);
    description += fmt::format("\n  {:3.0f} {:3.0f}  {}", centre.x, centre.y, line.text.Utf8());
  }
  return description;
}

void Driver::Screenshot(const std::string& pngPath) {
  if (!options_.render) throw Failure("a screenshot needs `render`");
  // Before the first frame there is no picture to save, so one is run.
  if (frame_ == 0) Run();
  SaveScreen(pngPath);
}

// A window without a display presents nothing, so the latest frame is still there to read.
void Driver::SaveScreen(const std::string& pngPath) {
  const platform::ScopedTarget onScreen(nullptr);
  platform::WriteFile(std::filesystem::absolute(pngPath),
                      platform::EncodePng(platform::ReadScreen()));
}

}  // namespace play
