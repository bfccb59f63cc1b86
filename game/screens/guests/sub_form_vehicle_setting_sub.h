#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class Tenant;

// Lists the store's vehicle stops, each with the area that it serves and a button to change that.
class SubFormVehicleSettingSub : public SubFormEx {
 public:
  SubFormVehicleSettingSub();
  explicit SubFormVehicleSettingSub(LayoutOnly) {}

 private:
  struct Row {
    static Row Of(const Tenant& stop);

    int imageId = 0;
    String vehicleName;
    String areaName;
    int totalCustomer = 0;
    int areaColor = 0;
  };

  ui::Layout Describe() override;
  bool OnTouchCustom(CUSTOM_KEY_ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int /*id*/) override { return false; }

  void SetupVehicleList();

  Vector<Tenant*> vehicle_v;  // origin cells
  std::vector<Row> rows_;
  bool showNoVehicle_ = true;
};

}  // namespace game
