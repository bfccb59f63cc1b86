#pragma once

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class CustomerData;

// Every kind of customer as a grid of figures; choosing one opens its card.
class SubFormCustomerListSub : public SubFormEx {
 public:
  // TYPE_CONFIRM points out one customer, and cannot be sorted.
  enum Type : int { TYPE_CUSTOMER, TYPE_CONFIRM };
  struct SORT {
    enum : int { ID, AREA, REGULARITY, NUMCOME, MAX };
  };

  SubFormCustomerListSub(Type type, int customerId);
  explicit SubFormCustomerListSub(LayoutOnly) {}

  bool Init() override;
  static String GetCustomerTypeText(int index);

 private:
  struct Cell {
    static Cell Of(const CustomerData& customer);

    int imgId = 0;
    String name = "???";
    int alpha = 0;  // a kind that has not been found is a silhouette
    int regularInfo = 0;
    bool isInDepart = false;
    bool showInRival = false;
    bool showVip = false;
    bool jumps = false;
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int id) override;

  void CreateCustomerList();
  void PointOut(int customerId);

  Type viewType_ = TYPE_CUSTOMER;
  int customerId_ = -1;
  Vector<CustomerData*> customer_l;
  Vector<Cell> cells_;
  String textExplain_;
  String sortType_;
  bool showExplain_ = true;
  bool hasOpenedCard_ = false;  // until the first update after the card has closed
  int nowFind_ = 0;
  int nowRegular_ = 0;
  int nowSatisfy_ = 0;
  int maxCustomer_ = 0;
};

}  // namespace game
