#pragma once

#include <optional>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// Announces something that has happened to the store, under a picture of its mood. A message that
// carries an amount pays it, or charges it, when the window closes.
class SubFormEventMessegeSub : public SubFormEx {
 public:
  // Numbered like the types of the message table.
  enum class EVENT_TYPE { JOY, SAD, MONEY, HEART, DPOINT, MAX };

  // Tabs separate the `args` that fill the message's "<0>", "<1>"...
  SubFormEventMessegeSub(int id, const String& args);
  SubFormEventMessegeSub(int id, int amount);
  SubFormEventMessegeSub(EVENT_TYPE mood, const String& text) : eventType_(mood), message_(text) {}
  explicit SubFormEventMessegeSub(LayoutOnly) {}

  const String& Message() const { return message_; }

 private:
  ui::Layout Describe() override;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

  int eventMsgId = -1;
  std::optional<int> args_value;
  EVENT_TYPE eventType_ = EVENT_TYPE::JOY;
  String message_;
};

}  // namespace game
