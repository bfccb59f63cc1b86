#include "framework/native/components.h"

#include "framework/language/language.h"

namespace fw {
namespace {

constexpr int kFullWidth = 240;
constexpr int kButtonWidth = 60;

}  // namespace

Label::Label(const String& text) : Component(kFullWidth), text_(Language::TranslateText(text)) {}

TextBox::TextBox(const String& text, int columns, int /*rows*/, int /*mode*/)
    : Component(kFullWidth), text_(text.Replace("\b", "")), columns_(columns) {}

Button::Button(const String& text)
    : Component(kButtonWidth),
      label_(Language::TranslateSoftLabel(Language::TranslateText(text))) {}

}  // namespace fw
