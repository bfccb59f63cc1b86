/*
 * Places and draws button entities, registers their touch regions while drawing, and turns touches
 * into ButtonTouch events. ButtonSystem draws in two passes, split by each button's dynamic flag,
 * and later matches a touch to its button by id and value. MenuSystem answers clicks among those
 * events by making the main menu's entities invisible, which takes them out of ButtonSystem's
 * drawing and touch registration. The menu list and its visibility flag are static, so all
 * MenuSystem objects share them.
 */
#include "framework/entities/systems/button_systems.h"

#include "framework/base/numbers.h"
#include "framework/entities/core/world.h"
#include "framework/entities/kinds/component_type.h"
#include "framework/entities/kinds/components.h"
#include "framework/entities/kinds/event_type.h"
#include "framework/entities/systems/system_hooks.h"
#include "framework/entities/util/anchor.h"
#include "framework/entities/util/isometric.h"
#include "framework/entities/util/resource_sets.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"

namespace ecs {
namespace {

constexpr int kPercent = 100;
// Anchor values are single bits that can be combined and tested with a mask; the caption's is 2 |
// 32 = 34.
constexpr int kAnchorCentre = 2;
constexpr int kAnchorRight = 4;
constexpr int kAnchorTop = 16;
constexpr int kAnchorMiddle = 32;
constexpr int kCaptionAnchor = kAnchorCentre | kAnchorMiddle;
constexpr int kAdditive = 1;
constexpr int kFullRatio = 255;
constexpr int kCaptionGrey = 50;  // the buttons' dark caption colour
constexpr int kMenuValueMask = 0xFFFF;

bool IsAlive(const EntityPtr& entity) { return entity && !entity->isDestroyed(); }

// Only the low 16 bits of the value name the menu: 0x10003 gives menu 3. The entity must have a
// button component, so callers test hasButton first.
int MenuOf(const Entity& entity) { return entity.button()->value & kMenuValueMask; }

}  // namespace

// ---- ButtonSystem ----

void ButtonSystem::Init(World& world) {
  subset_ = world.GetSubSet(
      Filter::And({ComponentType::Button, ComponentType::Position, ComponentType::Seb}));
  world.AddEventHandler(EventType::TouchEvent, Handler(this, &ButtonSystem::OnTouchEvent));
}

// Positions are refreshed only in updates with frameCount 0; drawing has no such limit.
bool ButtonSystem::NeedsUpdate(int frameCount) { return frameCount == 0 && enabled(); }

bool ButtonSystem::NeedsDraw() { return enabled(); }

bool ButtonSystem::NeedsDrawDynamic() { return enabled(); }

void ButtonSystem::Draw(fw::Graphics& g) { DrawButtons(g, false); }

void ButtonSystem::DrawDynamic(fw::Graphics& g) { DrawButtons(g, true); }

void ButtonSystem::Update(int /*frameCount*/) {
  // One-step buttons are destroyed after the loop, so a button that follows one of them can still
  // read its parent's position in this update.
  std::vector<EntityPtr> oneStep;
  for (const EntityPtr& entity : subset_->Snapshot()) {
    const ButtonComponent& button = *entity->button();
    // Without a living parent that has a position, the button stays where it was last placed.
    if (IsAlive(button.parent) && button.parent->hasPosition()) {
      const PositionComponent& parent = *button.parent->position();
      PositionComponent& position = *entity->position();
      // The parent's position is in world coordinates, the button's in view coordinates. The
      // parent's height is subtracted after the projection, so a higher parent gives a smaller
      // view y.
      position.x = Isometric::TransormIsometricViewX(parent.x, parent.z);
      position.y = Isometric::TransormIsometricViewY(parent.x, parent.z) - parent.y;
    }
    if (button.autoDestroy) oneStep.push_back(entity);
  }
  for (const EntityPtr& entity : oneStep) entity->Destroy(true);
}

void ButtonSystem::DrawButtons(fw::Graphics& g, bool dynamic) {
  const int scaleRatio = fw::ToInt(SystemHooks::Get().GetScaleRatio());
  g.SetColor(kCaptionGrey, kCaptionGrey, kCaptionGrey);
  for (const EntityPtr& entity : subset_->Snapshot()) {
    // Skipping a button here also leaves out its touch region, since DrawOneButton registers it;
    // an invisible button gets none in this pass.
    if (entity->button()->dynamic != dynamic || entity->hasInvisible()) continue;
    DrawOneButton(g, *entity, scaleRatio);
  }
}

void ButtonSystem::DrawOneButton(fw::Graphics& g, const Entity& entity, int scaleRatio) {
  const ButtonComponent& button = *entity.button();
  const SebComponent& seb = *entity.seb();
  const PositionComponent& position = *entity.position();
  fw::ResourceManager& set = ResourceSet(seb.res);
  const fw::SebPtr& spritePtr = set.seb[seb.id];
  const fw::Seb& sprite = fw::Deref(spritePtr);
  const fw::Rect bounds = sprite.GetBoundingRect(seb.frame);
  // Sprite, caption and touch region all start from this corner. With bounds.X -10, position 100
  // and offset 5, x is 95.
  const int x = bounds.X + fw::ToInt(position.x) + button.offsetX;
  const int y = bounds.Y + fw::ToInt(position.y) + button.offsetY;

  if (button.scale == kPercent) {
    // The hover highlight exists only at full scale. The render mode must be reset before the
    // caption and the buttons that follow, or they would be drawn additively too.
    if (button.isHover) g.SetRenderMode(kAdditive, kFullRatio, kFullRatio);
    set.DrawSeb(g, x, y, seb.id, seb.frame);
    if (button.isHover) g.SetRenderMode();
  } else {
    SystemHooks::Get().DrawScaledSeb(set, g, x, y, seb.id, seb.frame, button.scale);
  }
  if (!button.text.IsNull()) {
    g.DrawString(button.text, x + bounds.Width / 2 + button.textOffsetX,
                 y + bounds.Height / 2 + button.textOffsetY, kCaptionAnchor);
  }
  const SystemHooks& hooks = SystemHooks::Get();
  // A dynamic button's corner is converted by the scale ratio: x 120 at ratio 50 registers at 60.
  // Other buttons keep the corner but scale the size: a width of 40 at button scale 50 registers
  // as 20. Multiplying before dividing keeps the integer precision.
  if (button.dynamic) {
    hooks.AddTouchDelay(g, button.id, x * scaleRatio / kPercent, y * scaleRatio / kPercent,
                        spritePtr, seb.frame, button.value);
  } else {
    hooks.AddTouch(g, button.id, x, y, bounds.Width * button.scale / kPercent,
                   bounds.Height * button.scale / kPercent, button.value);
  }
}

// Id and value must both match, and the first match wins, so buttons that share both cannot be
// told apart here.
void ButtonSystem::OnTouchEvent(fw::TouchEvent e) {
  const fw::TouchComponent& touched = fw::Deref(e.component);
  EntityPtr found;
  for (const EntityPtr& entity : subset_->Snapshot()) {
    const ButtonComponent& button = *entity->button();
    if (button.id == touched.id && button.value == touched.value) {
      found = entity;
      break;
    }
  }
  // Any event type other than TYPE_ON ends the hover. This happens before the event is sent, so
  // handlers see the new state.
  if (found) found->button()->isHover = e.type == fw::TouchEvent::TYPE_ON;
  // Sent even when no button matched, so handlers of ButtonTouch must accept a null entity.
  world().Send(EventType::ButtonTouch, e, found);
}

void ButtonSystem::DrawButton(fw::Graphics& g, int id, int x, int y, int resId, int sebId,
                              int frame, int value, int anchor, bool /*dynamic*/,
                              fw::TouchOption* option) {
  fw::ResourceManager& set = ResourceSet(resId);
  const fw::Seb& sprite = fw::Deref(set.seb[sebId]);
  const fw::Rect bounds = sprite.GetBoundingRect(frame);
  // The anchor decides which point of the sprite's box x and y name. The same corner then serves
  // both the sprite and its touch region, which keeps the two aligned.
  const Corner corner = AnchorCorner(x, y, bounds.Width, bounds.Height, anchor);
  set.DrawSeb(g, corner.x, corner.y, sebId, frame);
  SystemHooks::Get().AddTouchSprite(g, id, corner.x, corner.y, sprite, frame, value, option);
}

// ---- MenuSystem ----

const std::array<MenuSystem::MenuRow, MenuSystem::kMenuCount> MenuSystem::MENUS = {{
    {MENU_LIST, 206, 54, kAnchorRight},
    {MENU_SHOP, 206, 92, kAnchorRight},
    {MENU_SAVE, 206, 130, kAnchorRight},
    {MENU_DISPATCH, 206, 168, kAnchorRight},
    {MENU_BUILD, 206, 206, kAnchorRight},
    {MENU_MENU, 36, 1, kAnchorTop},
    {MENU_TROPHY, 1, 1, kAnchorTop},
}};
// Entries can be null, so each loop over the list tests them before use.
std::array<EntityPtr, MenuSystem::kMenuCount> MenuSystem::menuList;
bool MenuSystem::drawEnable = true;

void MenuSystem::ResetClassState() {
  menuList.fill(nullptr);
  drawEnable = true;
}

void MenuSystem::Init(World& world) {
  world.AddEventHandler(EventType::ButtonTouch, Handler(this, &MenuSystem::OnButtonTouch));
  world.AddEventHandler(EventType::ScreenOrientate, Handler(this, &MenuSystem::OnScreenOrientate));
}

void MenuSystem::OnEnabled() {
  BaseSystem::OnEnabled();
  world().AddEventHandler(EventType::ButtonTouch, Handler(this, &MenuSystem::OnButtonTouch));
}

// Only the touch handler is taken off. ScreenOrientate stays registered, so right-hand menus are
// still moved while the system is disabled.
void MenuSystem::OnDisabled() {
  BaseSystem::OnDisabled();
  world().RemoveEventHandler(EventType::ButtonTouch, Handler(this, &MenuSystem::OnButtonTouch));
}

bool MenuSystem::NeedsDraw() { return enabled(); }

void MenuSystem::Draw(fw::Graphics& /*g*/) {}

void MenuSystem::Pause(bool pauseStatus) { set_enabled(!pauseStatus); }

// Marks the entities invisible instead of destroying them, so DrawMenuOn can bring the same
// buttons back.
void MenuSystem::DrawMenuOff() {
  drawEnable = false;
  for (const EntityPtr& menu : menuList) {
    if (menu) menu->AddInvisible();
  }
}

void MenuSystem::DrawMenuOn() {
  drawEnable = true;
  for (const EntityPtr& menu : menuList) {
    if (menu) menu->RemoveInvisible();
  }
}

// A click on any target of the button kind hides the menu, whichever button it was. Once
// drawEnable is false further clicks change nothing, until DrawMenuOn or ResetClassState sets it
// again.
void MenuSystem::OnButtonTouch(fw::TouchEvent e, EntityPtr /*entity*/) {
  const bool buttonClick = e.component != nullptr &&
                           e.component->id == ButtonSystem::kButtonTarget &&
                           e.type == fw::TouchEvent::TYPE_CLICK;
  if (drawEnable && buttonClick) DrawMenuOff();
}

void MenuSystem::OnScreenOrientate(int /*orientation*/) {
  // A game width of 240 gives 206, the x that the right-hand rows of MENUS hold.
  const int right = SystemHooks::Get().GetGameWidth() - kRightMargin;
  for (const EntityPtr& menu : menuList) {
    if (!menu || !menu->hasButton()) continue;
    // Menu numbers start at 1 and rows at 0, so menu 5 uses row 4. A button value whose low bits
    // are 0 would give row -1, which the index check has to catch before MENUS is read.
    const int row = MenuOf(*menu) - 1;
    fw::CheckIndex(row, MENUS.size());
    // Only x changes, and only for right-anchored rows; menus 6 and 7 are anchored to the top and
    // keep their place.
    if ((MENUS[row].anchor & kAnchorRight) != 0) fw::Deref(menu->position()).x = right;
  }
}

// Searches by the button's value, not by slot, so it does not depend on the order in which the
// list was filled. Gives null when no entry carries that menu.
EntityPtr MenuSystem::GetMenu(int menu) {
  for (const EntityPtr& entity : menuList) {
    if (entity && entity->hasButton() && MenuOf(*entity) == menu) return entity;
  }
  return nullptr;
}

// ---- SubMenuSystem ----

void SubMenuSystem::Init(World& world) {
  world.AddEventHandler(EventType::ButtonTouch, Handler(this, &SubMenuSystem::OnButtonTouch));
}

void SubMenuSystem::OnButtonTouch(fw::TouchEvent /*e*/, EntityPtr /*entity*/) {}

// What a sub-menu shows is the game's to decide.
void SubMenuSystem::ShowSubMenu(int /*x*/, int /*y*/, const std::vector<int>& /*subMenuIds*/,
                                const EntityPtr& /*parent*/) {}

void SubMenuSystem::DestroyAllSubMenus() {}

}  // namespace ecs
