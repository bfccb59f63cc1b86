// The offer wall's screen, in two kinds: the wall itself, which closes with a failure message as
// the service is not connected, and the report that hands the earned balance over, tapped
// through once the crystal has arrived.
#pragma once

#include <memory>

#include "game/screens/runtime/my_form_base.h"

namespace fw {
class ResourceManager;
}

namespace game {

class MyTapjoy;

class TapjoyForm final : public MyFormBase {
 public:
  static constexpr int FORMID_TAPJOY = 907;
  enum : int { TYPE_GET_TAP_JOY, TYPE_OFFERWALL };
  // The frames at which the message and the continue arrow appear.
  static constexpr int MAKET_ITEM_GET_END_FRAME = 25;
  static constexpr int MAKET_ITEM_GET_END_FRAME2 = 50;

  explicit TapjoyForm(int type);

  String ToString() const override { return "TapjoyForm"; }
  bool CheckMainWindow() override { return false; }
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;

  // Opens the wall unless one is open.
  static void ShowOfferwall();
  // Opens the report when there is a balance and no report is open; true when it did.
  static bool AcquireBalance();

  int GetType() const { return type_; }
  int GetBalance() const { return balance_; }
  int GetFrame() const { return frame_; }

 private:
  static bool OnTheStack(int type);
  void UpdateOfferwall();
  void UpdateReport();
  void DrawReport(Graphics& g);
  void DrawArrival(Graphics& g, int left, int top);
  void DrawCount(Graphics& g, int top);
  void DrawMessage(Graphics& g, int left, int top);

  int type_ = TYPE_GET_TAP_JOY;
  MyTapjoy* tapjoy_ = nullptr;
  int balance_ = 0;
  int frame_ = 0;
  static inline std::shared_ptr<ResourceManager> resBilling_;
};

}  // namespace game
