#pragma once

#include <optional>
#include <vector>

#include "game/building/address.h"
#include "game/screens/runtime/opening_press.h"
#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class AreaData;
class Tenant;

// Chooses the area from which one vehicle stop brings its customers.
class SubFormVehicleAreaSub : public SubFormEx {
 public:
  static constexpr int ICON_WIDTH = 12;

  explicit SubFormVehicleAreaSub(Tenant& origin);
  explicit SubFormVehicleAreaSub(LayoutOnly) {}

  // The kind of vehicle in one of an area's slots, which is also the frame of its icon.
  static int GetVehicleIconID(int areaID, int slot);

 private:
  struct Card {
    static Card Of(const AreaData& area);

    String areaName;
    int foundGuest = 0;
    int areaLv = 0;
    float areaGauge = 0;
    bool showGauge = false;
  };

  ui::Layout Describe() override;
  void OnUpdate() override;
  bool OnSelectedScrollList(int id) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }

  void OnDrawVehicleIcon(Graphics& g, int x, int y, int areaId) const;
  void ChooseArea(int areaId);
  static std::optional<int> FirstFreeSlot(int areaId);
  Address Stop() const;

  Tenant* tmp_tenant = nullptr;
  std::vector<Card> cards_;    // by area id
  OpeningPress openingPress_;  // the tap on the store that opened the window, if a tap did
};

}  // namespace game
