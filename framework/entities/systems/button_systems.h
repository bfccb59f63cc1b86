// On-screen buttons as entities: placed (following another entity when they have a parent),
// drawn, registered as touch regions every time they are drawn, and turned from touches into
// button events; and the main menu's buttons, hidden on a click and kept at the screen's right.
#pragma once

#include <array>

#include "framework/entities/core/base_system.h"
#include "framework/entities/core/subset.h"
#include "framework/surface/touch_event.h"

namespace ecs {

class ButtonSystem : public BaseSystem,
                     public IInitSystem,
                     public IUpdateSystem,
                     public IDrawSystem,
                     public IDynamicDrawSystem {
 public:
  // The screen runtime's kind of a button's touch target.
  static constexpr int kButtonTarget = 34;

  void Init(World& world) override;
  bool NeedsUpdate(int frameCount) override;
  void Update(int frameCount) override;
  bool NeedsDraw() override;
  void Draw(fw::Graphics& g) override;
  bool NeedsDrawDynamic() override;
  void DrawDynamic(fw::Graphics& g) override;

  void DrawButtons(fw::Graphics& g, bool dynamic);
  void OnTouchEvent(fw::TouchEvent e);
  // A sprite drawn as a button without an entity, with its touch region.
  static void DrawButton(fw::Graphics& g, int id, int x, int y, int resId, int sebId, int frame,
                         int value, int anchor, bool dynamic, fw::TouchOption* option);

 private:
  void DrawOneButton(fw::Graphics& g, const Entity& button, int scaleRatio);

  SubsetPtr subset_;
};

class MenuSystem : public BaseSystem, public IInitSystem, public IDrawSystem, public IPausable {
 public:
  static constexpr int MENU_LIST = 1;
  static constexpr int MENU_SHOP = 2;
  static constexpr int MENU_SAVE = 3;
  static constexpr int MENU_DISPATCH = 4;
  static constexpr int MENU_BUILD = 5;
  static constexpr int MENU_MENU = 6;
  static constexpr int MENU_TROPHY = 7;
  static constexpr int kMenuCount = 7;
  // Right-hand menus keep this far from the screen's right edge.
  static constexpr int kRightMargin = 34;

  struct MenuRow {
    int menu = 0;
    int x = 0;
    int y = 0;
    int anchor = 0;
  };
  static const std::array<MenuRow, kMenuCount> MENUS;
  // Entry i is menu i + 1; empty until a game fills it.
  static std::array<EntityPtr, kMenuCount> menuList;
  static bool drawEnable;
  // Empties the menu list and shows the menu again. For tests.
  static void ResetClassState();

  void Init(World& world) override;
  void OnEnabled() override;
  void OnDisabled() override;
  bool NeedsDraw() override;
  void Draw(fw::Graphics& g) override;
  void Pause(bool pauseStatus) override;

  static void DrawMenuOff();
  static void DrawMenuOn();
  void OnButtonTouch(fw::TouchEvent e, EntityPtr entity);
  void OnScreenOrientate(int orientation);
  static EntityPtr GetMenu(int menu);
};

class SubMenuSystem : public BasePauseSystem, public IInitSystem {
 public:
  void Init(World& world) override;
  void OnButtonTouch(fw::TouchEvent e, EntityPtr entity);
  static void ShowSubMenu(int x, int y, const std::vector<int>& subMenuIds,
                          const EntityPtr& parent);
  void DestroyAllSubMenus();
};

}  // namespace ecs
