#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class CustomerData;

namespace ui {
class Widget;
}

// One kind of customer on a card. The arrows page through the list that it was opened from.
class SubFormCustomerCardSub : public SubFormEx {
 public:
  SubFormCustomerCardSub(const Vector<CustomerData*>& customers, int index);
  explicit SubFormCustomerCardSub(LayoutOnly) {}

  static String GetCustomerTypeText(const CustomerData& customer);
  static String GetHobbyText(const CustomerData& customer);
  static String GetRegularKindTenant(const CustomerData& customer);

 private:
  // As it starts, it is the card of someone who has yet to visit.
  struct Card {
    void Reveal(const CustomerData& customer);

    int imgID = 0;
    int brightness = 0;  // 0 is a silhouette
    String customerName = "?????";
    String customerJob = "?????";
    String customerType = "-----";
    String totalCome = "---";
    float qualityGauge = 0;
    bool isInDepart = false;
    bool showMark = false;
    String mark = "";

    // One of the three lower sections.
    bool showNotYet = false;
    bool showVip = false;
    String vipHint = "";
    bool showDetail = false;
    String hobby = "";
    String area = "";
    String motivate = "";
  };

  ui::Layout Describe() override;
  ui::Widget Portrait();
  ui::Widget Face();
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }

  void Turn(int step);
  void SetupCustomerCard(const CustomerData& customer);

  Vector<CustomerData*> customerTmp_l;
  int customerIndex = 0;
  Card card_;
};

}  // namespace game
