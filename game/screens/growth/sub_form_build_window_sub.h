#pragma once

#include <vector>

#include "game/screens/runtime/sub_form_ex.h"

namespace game {

class ChipModelData;

namespace ui {
class Widget;
}

// The build menu: five tabs of models. Choosing one puts the main screen into the mode that places
// it. The first tab also leads to demolishing and moving.
class SubFormBuildWindowSub : public SubFormEx {
 public:
  static constexpr int CUSTOMKEY_CATEGORY = 1000;  // the list id of the first tab
  static constexpr int DESTROY = 0;                // rows of the first tab
  static constexpr int MOVE_TENANT = 1;

  SubFormBuildWindowSub();
  explicit SubFormBuildWindowSub(LayoutOnly) {}

  bool Init() override;

 private:
  static constexpr Key::ID kOpenShop = Key::USER1;
  static constexpr Key::ID kToggleStatistics = Key::USER2;
  static constexpr int kUnlimited = -1;
  enum ListIndex : int { kTabList, kModelList };

  struct Row {
    static Row OfModel(const ChipModelData& model, int category);

    const ChipModelData* model = nullptr;  // null for demolishing and moving
    int imageId = 0;
    String name;
    String explain;
    String size = " ";
    int cost = 0;
    bool isAffordable = true;
    int buildableNum = kUnlimited;
    int shopKind = -1;
    bool showNewMark = false;
  };

  struct Tab {
    static Tab OfCategory(int category);

    String caption;
    std::vector<Row> rows;
    int total = 0;  // of its models
    bool showNewMark = false;
  };

  // sub_form_build_window_layout.cpp
  ui::Layout Describe() override;
  ui::Widget TabCell();
  ui::Widget ModelCell();
  ui::Widget ShopButton();

  void OnUpdate() override;
  void DrawBefore(Graphics& g) override;
  bool OnClick(Key::ID key) override;
  bool OnTouch(Key::ID /*key*/) override { return false; }
  bool OnSelectedScrollList(int id) override;

  void setSelectCategory(int category);
  void ExplainFirstChoice(const ChipModelData& model);
  void TalkOnce(int eventBit, int talkId);
  bool StartBuilding(const Row& row);
  void OpenShop();

  std::vector<Tab> tabs_;
  int currentCategory = 0;
  std::vector<Row> rows_;  // of the current tab
  int chosenRow_ = -1;     // the row that a tap on it again builds, framed steadily
  String explain = " ";
  bool showStat = false;
  bool showNoBuildable = false;
  bool showMerchant = false;
  String merchantText;
};

}  // namespace game
