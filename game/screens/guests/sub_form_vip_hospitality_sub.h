#pragma once

#include <vector>

#include "game/building/address.h"
#include "game/screens/runtime/sub_form_ex.h"
#include "game/store/store_commands.h"

namespace game {

class VipData;

namespace ui {
class Widget;
}

// The last chance with a VIP whose wish was not met: gifts move their liking up or down, and the
// liking is the chance of the draw. The draw is the only way out.
class SubFormVipHospitalitySub : public SubFormEx {
 public:
  explicit SubFormVipHospitalitySub(int vipId);
  explicit SubFormVipHospitalitySub(LayoutOnly) {}

  int nowLikeValue = 0;    // percent, not clamped
  int challengeCount = 0;  // gifts left

 private:
  // Also the frame of the gift's pictograph.
  enum GiftKind : int { kMoney, kHearts, kDPoints, kGiftKinds };
  // The updates after which a gift has landed, and has stopped sparkling.
  struct ANIM_TIME {
    enum : int { FLY = 30, EFFECT = 42 };
  };
  struct Offer {
    int cost = 0;
    int likeChange = 0;
  };
  struct Gift {
    static constexpr int kHidden = -1;
    GiftKind kind = kMoney;
    int age = 0;             // updates since it was given, up to EFFECT
    int shownAge = kHidden;  // the age that this update shows, or kHidden once it has landed
    int likeChange = 0;      // still to be counted
    bool isCounting = false;
  };

  static constexpr FixedArray<Key::ID, kGiftKinds> kGiftKeys{Key::_0, Key::_1, Key::_2};
  static constexpr FixedArray<Price::Currency, kGiftKinds> kCurrencies{
      Price::Currency::MONEY, Price::Currency::HEARTS, Price::Currency::D_POINTS};
  static constexpr Key::ID kChallengeKey = Key::_3;

  ui::Layout Describe() override;
  ui::Widget Stage();
  ui::Widget GiftArea();
  bool OnTouch(Key::ID key) override;
  void OnUpdated() override;
  void OnFinish() override;

  String GiftsLeftText() const;
  void Give(GiftKind kind);
  int PriceOfGift(GiftKind kind) const;
  bool Pay(GiftKind kind) const;
  void DrawGifts(Graphics& g, GiftKind kind, Pixel start);
  static void Age(Gift& gift);
  void CountLiking(Gift& gift);
  void AskToChallenge();
  void Challenge();

  VipData* vip_data = nullptr;
  FixedArray<Offer, kGiftKinds> offers_;
  std::vector<Gift> animObj;
  Pixel target;  // where the VIP was last drawn
  bool isSuccess = false;
  String like_ = "0";
  int imgId_ = 0;
};

}  // namespace game
