#pragma once

#include <optional>
#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// The settings. A change takes effect at once, and reaches storage with the next save.
class SubFormConfigSub : public SubFormEx {
 public:
  SubFormConfigSub();
  explicit SubFormConfigSub(LayoutOnly) {}

 private:
  enum class Side { kLeft, kRight };

  // What the list shows of a setting.
  struct Row {
    String name;
    const char* left = "";
    const char* right = "";
    bool isLeftLit = false;
    bool isRightLit = false;
    int leftAlpha = 255;
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  void DrawBefore(Graphics& g) override;
  bool OnClickCustom(CUSTOM_KEY_ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnTouchCustom(CUSTOM_KEY_ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int /*id*/) override { return false; }

  // As the buttons count it: a fixed orientation is 1, whichever it is.
  int ValueOf(int row);
  // The setting of a step button's key; none for any other key.
  std::optional<int> RowOf(CUSTOM_KEY_ID key) const;
  void FollowKeyFocus();
  Row ReadRow(int row);
  Row ReadSpeedRow(Row shown, int speed);
  void Step(Side side);
  void Apply(int value);

  std::vector<int> shown_;  // the rows of the setting table that the list shows, in its order
  std::vector<Row> rows_;   // one for each of them
};

}  // namespace game
