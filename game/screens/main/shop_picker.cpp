/*
 * Turns a press on the store into a chosen shop or an opened screen, and lets go of a person the
 * camera follows. Each update takes the key and the tap as one press, finds the origin cell under
 * the cursor, and then either selects it or opens it. The selection is kept as a pointer to that
 * origin cell, so every cell of one shop compares equal.
 */
#include "game/screens/main/shop_picker.h"

#include <algorithm>
#include <optional>

#include "game/customers/character.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/store/tenant_data.h"

namespace game {
namespace {

constexpr int kDirectionKeys[] = {Canvas::KEY_UP, Canvas::KEY_DOWN, Canvas::KEY_LEFT,
                                  Canvas::KEY_RIGHT};

// Null over an unbuilt cell or one without a tenant, so callers must check before use.
Tenant* OriginUnder(Address cursor) {
  if (!Building().IsBuilt(cursor.x, cursor.y) || !Building().At(cursor).chip_tenant) return nullptr;
  const Tenant& cell = Building().At(cursor);
  return &Building().At(cell.body_x[Tenant::ID_TENANT], cell.body_y[Tenant::ID_TENANT]);
}

bool CanBeOpened(const Tenant* origin) {
  return origin && (origin->tenantData || origin->HasType(Tenant::TYPE_VEHICLE));
}

}  // namespace

void ShopPicker::Update() {
  if (Store().flg_middleWindow) return;
  const int mode = Camera::GetInstance().camera_mode;
  if (mode == Camera::CAMERA_MODE_TENANTCUSTOMER) {
    PickUnderCursor(TakePress());
  } else if (mode == Camera::CAMERA_MODE_SCOPE_FOLLOW) {
    TakePress();  // a press while following picks nothing
    FollowPerson();
  }
}

// The key's press is used up before the tap is taken, so that both in one frame count once.
ShopPicker::Press ShopPicker::TakePress() {
  const bool keyPressed = WasSelectPressed();
  const std::optional<StoreTouch::Tap> tap = screen_.touch().TakeTap();
  const bool pressed = keyPressed || tap.has_value();
  const PressSettle::Taken taken =
      keyPressed ? PressSettle::Taken::ByAKey : PressSettle::Taken::ByATap;
  // A dropped press has been taken all the same, so it does not come back in the next frame.
  if (pressed && screen_.pressSettle().Drops(taken)) return {};
  return {.pressed = pressed, .tapped = tap && tap->selectsFirst};
}

void ShopPicker::PickUnderCursor(Press press) {
  Camera& camera = Camera::GetInstance();
  const bool cursorHidden = camera.notDisp_cnt < 1;
  const auto repeats = [](int key) { return Canvas::GetInstance().CheckKeyRepeat(key); };
  if (camera.scope_obj && (cursorHidden || std::ranges::any_of(kDirectionKeys, repeats)))
    camera.scope_obj = nullptr;

  Tenant* origin = OriginUnder(camera.cursor_address);
  if (!CanBeOpened(origin)) {
    if (press.pressed) selected_ = nullptr;
    return;
  }
  // Set before TapSelects reads it: a second tap opens the shop only if the cursor is marked as on
  // it.
  if (!cursorHidden) origin->flg_hitCursor = true;
  if (!press.pressed) return;

  // A first tap on a shop selects it and shows its bubble; a second finds it selected, clears the
  // selection and opens its screen. The key has no tap to select with, so it opens at once.
  const bool selectsOnly = TapSelects(*origin, press.tapped);
  selected_ = selectsOnly ? origin : nullptr;
  if (origin->tenantData) ShowBubble(selectsOnly);
  if (!selectsOnly) OpenScreenOf(*origin);
}

bool ShopPicker::HoldsASelection() const {
  const bool framed = screen_.isShowSelectTenaneRect_;
  // The test of selected_ matters: without it, no selection over an empty cell would compare null
  // with null and count as one.
  return selected_ && framed && OriginUnder(Camera::GetInstance().cursor_address) == selected_;
}

bool ShopPicker::TapSelects(const Tenant& origin, bool tapped) const {
  return tapped && (selected_ != &origin || !origin.flg_hitCursor);
}

void ShopPicker::FollowPerson() {
  Camera& camera = Camera::GetInstance();
  const auto held = [](int key) { return Canvas::GetInstance().CheckKeyState(key); };
  if (std::ranges::any_of(kDirectionKeys, held)) {
    camera.camera_mode = Camera::CAMERA_MODE_TENANTCUSTOMER;
    camera.scope_obj = nullptr;
  }
  if (camera.scope_obj && !camera.scope_obj->flg_exist) camera.scope_obj = nullptr;
}

void ShopPicker::ShowBubble(bool show) {
  screen_.showTenantInfo = show;
  // SelectForm counts the card as up only while this is above 0, and holds the store's windows
  // back meanwhile.
  screen_.tenantInfo_cnt = show ? Define::TENANT_INFO_SHOW_TIME : 0;
}

void ShopPicker::OpenScreenOf(Tenant& origin) {
  // CanBeOpened has let through only shops and vehicle areas, so an origin without tenantData is a
  // vehicle area.
  if (!origin.tenantData) {
    screen_.Push(Screens::VehicleArea(origin));
    return;
  }
  if (origin.tenantData->ChSlotRelease()) origin.tenantData->Clik_slotRelease();
  screen_.Push(Screens::TenantInfo(origin));
}

}  // namespace game
