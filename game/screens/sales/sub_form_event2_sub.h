#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

// What one sale does and which cells it reaches. Starting it tells the main screen which sale to
// place; the ticket is only spent there.
class SubFormEvent2Sub : public SubFormEx {
 public:
  static constexpr int kStarted = static_cast<int>(Key::USER1);  // its result

  explicit SubFormEvent2Sub(int saleId);
  explicit SubFormEvent2Sub(LayoutOnly) {}

 private:
  ui::Layout Describe() override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID) override { return false; }

  void Start();
  void OnDrawBoxPattern(Graphics& g, int x, int y) const;

  int saleId_ = 0;
  int seasonFrame_ = 0;
  int saleImgId_ = -1;
  int total_ = 0;  // tickets held
  String name_;
  String topic_;
  String quality_;
  String income_;
  String stock_;
  String fever_;
  String dPoint_;
  String bonusText_;
};

}  // namespace game
