// What a text panel is made of. These only hold values: the native panel lays itself out.
#pragma once

#include "framework/base/string.h"

namespace fw {

class Component {
 public:
  int GetWidth() const { return width_; }
  int GetHeight() const { return 12; }
  void SetLocation(int /*x*/, int /*y*/) {}

 protected:
  explicit Component(int width) : width_(width) {}

 private:
  int width_ = 0;
};

class Label : public Component {
 public:
  explicit Label(const String& text = "");  // Translates it.
  void SetText(const String& /*text*/) {}

  String text_;
};

class TextBox : public Component {
 public:
  enum : int { NUMBER, ALPHA, KANA };
  static constexpr int DISPLAY_ANY = 0;
  static constexpr int DISPLAY_PASSWORD = 0;

  // Drops the end marks of `text`. The input mode is KANA until it is set.
  TextBox(const String& text, int columns, int rows, int mode);
  void SetInputMode(int mode) { mode_ = mode; }
  void SetMaxLength(int length) { maxLength_ = length; }
  const String& GetText() const { return text_; }

  String text_;
  int columns_ = 0;
  int mode_ = KANA;
  int maxLength_ = 0;
};

class Button : public Component {
 public:
  explicit Button(const String& text);  // Translates it, also as a soft label.
  void SetEnabled(bool /*enabled*/) {}

  String label_;
};

}  // namespace fw
