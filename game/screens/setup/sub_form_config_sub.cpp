/*
 * Lists the settings and changes them by a left and a right button on each row. Three numberings
 * meet here: a row of kSettingTable, which select_ holds; an index into shown_ and rows_, which
 * run in parallel; and a button's key, which RowOf turns into a table row. Clicks, repeated keys
 * and the key focus settle select_, Step works out the new value, and Apply refreshes and stores
 * it. DrawBefore then reads the stored values back into rows_.
 */
#include "game/screens/setup/sub_form_config_sub.h"

#include <algorithm>
#include <utility>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/native/pelmo_plugin.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/setting_table.h"
#include "game/screens/runtime/window_parts.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

// The rows that the screen names are where the setting table has them.
constexpr bool NamedRowsAreInPlace() {
  // Each pair is a table row and the value it must control. Moving a row in the table stops the
  // build here, where otherwise the special cases for speed and orientation would hit the wrong
  // setting.
  constexpr std::pair<int, int> kNamedRows[] = {
      {SubForm::CONFIG_QUALITY, GameView::VALUE_QUALITY},
      {SubForm::CONFIG_SPEED, GameView::VALUE_GAMESPEED},
      {SubForm::CONFIG_BGM, GameView::VALUE_BGM_VOLUME},
      {SubForm::CONFIG_SE, GameView::VALUE_SE_VOLUME},
      {SubForm::CONFIG_ORIENTATION, GameView::VALUE_ORIENTATION},
      {SubForm::CONFIG_ZOOM, GameView::VALUE_ZOOM_OUT},
      {SubForm::CONFIG_SCREEN, GameView::VALUE_SCREEN},
  };
  return std::ranges::all_of(kNamedRows, [](std::pair<int, int> named) {
    return kSettingTable[named.first].touchValue == named.second;
  });
}
static_assert(NamedRowsAreInPlace(), "the setting table's rows must follow SubForm's CONFIG_ rows");

constexpr int kAutoOrientation = -1;
constexpr int kNormalSpeed = 0;
constexpr int kHighSpeed = 1;

bool IsHighSpeedOpen() { return App().GetSysInt(SYSSAVEI::OPEN_HIGHSPEED) == 1; }

void RefreshBackdrop() {
  if (BlurControl* blur = BlurControl::GetInstance()) blur->ForceBlur();
}

void RefreshBefore(const SettingRow& setting) {
  // The levels build on each other: kNothing does nothing, kStoreView does everything, and any
  // other value refreshes the backdrop alone.
  if (setting.refresh == SettingRefresh::kNothing) return;
  RefreshBackdrop();
  if (setting.refresh != SettingRefresh::kStoreView) return;
  TenantMap::GetInstance().UpdateDispPos();
  MainScreen::UpdateStaticRender();
}

// The key given is that of the list's first row; RowOf counts a row's own key from it.
Widget StepButton(int x, CUSTOM_KEY_ID base, Binding<int> isLit, Text caption) {
  return Animation(TopLeft(x, 6, 50, 24), RESGAME_SEB::BUTTON_S, {.frame = isLit})
      .Button(base)
      .Add(TextBox(Center(0, 0, 44, 11), caption, {.font = 11}));
}

}  // namespace

Layout SubFormConfigSub::Describe() {
  Widget row = RuledRow();
  row.With({
      TextBox(Left(5, 0, 95, 12), Column(&rows_, &Row::name), {.anchor = Anchor::Left}),
      StepButton(108, CUSTOM_KEY_ID::CONFIG_0_LEFT, Column(&rows_, &Row::isLeftLit),
                 Column(&rows_, &Row::left))
          .Alpha(Column(&rows_, &Row::leftAlpha)),
      StepButton(159, CUSTOM_KEY_ID::CONFIG_0_RIGHT, Column(&rows_, &Row::isRightLit),
                 Column(&rows_, &Row::right)),
  });
  Widget window =
      Window(RESCOM_IMG::WINDOW_BASE2, {0, 0, 236, 216}, "設定画面", {.cancelButton = true});
  window.With({
      HintBar([this] { return kSettingTable[select_].help; }),
      Headline("ゲームの設定", 130),
      FramedList({.count = CountOf(&rows_), .selectFrame = false, .focusable = false}, row),
  });
  return {.widgets = {window}};
}

SubFormConfigSub::SubFormConfigSub() {
  type_ = TYPE::CONFIG;
  const int sdk = PelmoPlugin::GetSDK();
  for (int row = 0; row < kSettingCount; ++row) {
    // lastSdk is inclusive: a row with 28 is listed on SDK 28 and gone on 29. A hidden row makes
    // list indexes and table rows differ from there on.
    if (sdk <= kSettingTable[row].lastSdk) shown_.push_back(row);
  }
  rows_.resize(shown_.size());
}

int SubFormConfigSub::ValueOf(int row) {
  const int stored = GetTouchValue(kSettingTable[row].touchValue, 0);
  // Automatic, stored as -1, becomes 0 and anything else becomes 1, even a stored orientation of
  // 0.
  return row == CONFIG_ORIENTATION ? stored != kAutoOrientation : stored;
}

auto SubFormConfigSub::ReadRow(int row) -> Row {
  const SettingRow& setting = kSettingTable[row];
  const int value = ValueOf(row);
  Row shown{.name = LT(setting.name), .left = setting.left, .right = setting.right};
  if (setting.look == SettingLook::kLevel) {
    shown.name = shown.name + " : " + value;
    return shown;
  }
  if (row == CONFIG_SPEED) return ReadSpeedRow(shown, value);
  shown.isLeftLit = value == 0;
  shown.isRightLit = value != 0;
  return shown;
}

// Until a game is finished, high speed is shown faded and normal speed stays lit.
auto SubFormConfigSub::ReadSpeedRow(Row shown, int speed) -> Row {
  constexpr int kLockedAlpha = 128;
  const bool isNormal = speed == kNormalSpeed;
  const bool isOpen = IsHighSpeedOpen();
  // The sides are the reverse of the other rows': left is high speed and right is normal.
  shown.isLeftLit = isOpen && !isNormal;
  shown.isRightLit = !isOpen || isNormal;
  if (!isOpen) shown.leftAlpha = kLockedAlpha;
  return shown;
}

void SubFormConfigSub::DrawBefore(Graphics& /*g*/) {
  // Reading all rows again before drawing means that a change needs no notice to the list. The
  // constructor gave rows_ the size of shown_.
  for (std::size_t index = 0; index < shown_.size(); ++index) rows_[index] = ReadRow(shown_[index]);
}

void SubFormConfigSub::OnUpdate() {
  // Comes first so that the keys below step the row that now has the focus.
  FollowKeyFocus();
  if (canvas_->CheckKeyRepeat(Canvas::KEY_8)) Step(Side::kLeft);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_9)) Step(Side::kRight);
}

std::optional<int> SubFormConfigSub::RowOf(CUSTOM_KEY_ID key) const {
  const int shownCount = static_cast<int>(shown_.size());
  const bool isLeft = key < CUSTOM_KEY_ID::CONFIG_0_RIGHT;
  // Assumes that the left keys lie below the right ones. CONFIG_0_RIGHT + 2 gives index 2, which
  // is table row 3 if one earlier row is hidden.
  const int index = key - (isLeft ? CUSTOM_KEY_ID::CONFIG_0_LEFT : CUSTOM_KEY_ID::CONFIG_0_RIGHT);
  if (index < 0 || index >= shownCount) return std::nullopt;
  return shown_[index];
}

// The explanation is of the row that the key focus rests on, as it is of the row clicked last.
void SubFormConfigSub::FollowKeyFocus() {
  const std::optional<KeyFocusRect>& focus = keyFocus_.RectFocus();
  if (!keyFocus_.IsVisible || !focus) return;
  if (const std::optional<int> row = RowOf(focus->customKeyId)) select_ = *row;
}

bool SubFormConfigSub::OnClickCustom(CUSTOM_KEY_ID key) {
  // The key must belong to a step button of a listed row, as value() throws on an empty result.
  select_ = RowOf(key).value();
  Step(key < CUSTOM_KEY_ID::CONFIG_0_RIGHT ? Side::kLeft : Side::kRight);
  return false;
}

void SubFormConfigSub::Step(Side side) {
  const int value = ValueOf(select_);
  const int highest = kSettingTable[select_].valueMax;
  // At either end the clamp gives the old value back, and Apply is skipped: left at 0 gives -1,
  // clamped to 0.
  int next = std::clamp(value + (side == Side::kLeft ? -1 : 1), 0, highest);
  if (select_ == CONFIG_SPEED) {
    // Speed is chosen by side, not counted. While high speed is locked, both sides give normal
    // speed.
    next = side == Side::kLeft && IsHighSpeedOpen() ? kHighSpeed : kNormalSpeed;
  }
  if (next != value) Apply(next);
}

void SubFormConfigSub::Apply(int value) {
  const SettingRow& setting = kSettingTable[select_];
  RefreshBefore(setting);
  // Turns the button's 0 or 1 back into what is stored: -1 for automatic, or the orientation that
  // the app has at this moment, which becomes the fixed one.
  if (select_ == CONFIG_ORIENTATION) value = value == 0 ? kAutoOrientation : app_->GetOrientation();
  SetTouchValue(setting.touchValue, value);
}

FormPtr Screens::Settings() { return std::make_shared<SubFormConfigSub>(); }

}  // namespace game
