#include "game/screens/setup/sub_form_config_sub.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/native/pelmo_plugin.h"
#include "game/building/tenant_map.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/blur_control.h"
#include "game/screens/runtime/screen_makers.h"
#include "game/screens/runtime/window_parts.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

struct Setting {
  const char* name;
  const char* left;
  const char* right;
  const char* help;
};

// In the order of the CONFIG_ rows.
const Array<Setting> kSettings = {
    {"画面", "描画優先", "速度優先", "速度優先にすると一部の演出や表示が削除されます"},
    {"スピード", "高速", "普通",
     "ゲームの動作速度を変更します<co=255,0,0>ｹﾞｰﾑをｸﾘｱすると変更できます"},
    {"BGM", "<", ">", "ゲーム中のボリュームを設定します"},
    {"効果音", "<", ">", "ゲーム中のボリュームを設定します"},
    {"回転", "自動", "固定", "本体の向きに合わせて画面を回転するか設定します"},
    {"ズーム", "ON", "OFF", "ズーム"},
    {"ｽｸﾘｰﾝ", "ﾌﾙ", "ﾉｰﾏﾙ", "ｽｸﾘｰﾝサイズを変更。"},
};

constexpr int kAutoOrientation = -1;
constexpr int kNormalSpeed = 0;
constexpr int kHighSpeed = 1;

bool IsHighSpeedOpen() { return App().GetSysInt(SYSSAVEI::OPEN_HIGHSPEED) == 1; }

void RefreshBackdrop() {
  if (BlurControl* blur = BlurControl::GetInstance()) blur->ForceBlur();
}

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
                 Column(&kSettings, &Setting::left))
          .Alpha(Column(&rows_, &Row::leftAlpha)),
      StepButton(159, CUSTOM_KEY_ID::CONFIG_0_RIGHT, Column(&rows_, &Row::isRightLit),
                 Column(&kSettings, &Setting::right)),
  });
  Widget window =
      Window(RESCOM_IMG::WINDOW_BASE2, {0, 0, 236, 216}, "設定画面", {.cancelButton = true});
  window.With({
      HintBar([this] { return kSettings[select_].help; }),
      Headline("ゲームの設定", 130),
      FramedList({.count = CountOf(&rows_), .selectFrame = false, .focusable = false}, row),
  });
  return {.widgets = {window}};
}

SubFormConfigSub::SubFormConfigSub() {
  // From this version on, the system decides about full screen.
  constexpr int kFirstSdkWithoutScreenRow = 24;
  type_ = TYPE::CONFIG;
  const bool hasScreenRow = PelmoPlugin::GetSDK() < kFirstSdkWithoutScreenRow;
  rows_.resize(hasScreenRow ? CONFIG_SCREEN + 1 : CONFIG_SCREEN);
}

int SubFormConfigSub::ValueOf(int row) {
  const int stored = GetTouchValue(CONFIG_VALUES[row], 0);
  return row == CONFIG_ORIENTATION ? stored != kAutoOrientation : stored;
}

auto SubFormConfigSub::ReadRow(int row) -> Row {
  constexpr int kLockedAlpha = 128;
  const String name = LT(kSettings[row].name);
  const int value = ValueOf(row);
  if (row == CONFIG_BGM || row == CONFIG_SE) return {name + " : " + value};
  if (row != CONFIG_SPEED) return {name, value == 0, value != 0};
  if (!IsHighSpeedOpen()) return {name, false, true, kLockedAlpha};
  return {name, value != kNormalSpeed, value == kNormalSpeed};
}

void SubFormConfigSub::DrawBefore(Graphics& /*g*/) {
  for (int row = 0; row < std::ssize(rows_); ++row) rows_[row] = ReadRow(row);
}

void SubFormConfigSub::OnUpdate() {
  FollowKeyFocus();
  if (canvas_->CheckKeyRepeat(Canvas::KEY_8)) Step(Side::kLeft);
  if (canvas_->CheckKeyRepeat(Canvas::KEY_9)) Step(Side::kRight);
}

std::optional<int> SubFormConfigSub::RowOf(CUSTOM_KEY_ID key) {
  if (key < CUSTOM_KEY_ID::CONFIG_0_LEFT || key > CUSTOM_KEY_ID::CONFIG_6_RIGHT)
    return std::nullopt;
  const bool isLeft = key < CUSTOM_KEY_ID::CONFIG_0_RIGHT;
  return key - (isLeft ? CUSTOM_KEY_ID::CONFIG_0_LEFT : CUSTOM_KEY_ID::CONFIG_0_RIGHT);
}

// The explanation is of the row that the key focus rests on, as it is of the row clicked last.
void SubFormConfigSub::FollowKeyFocus() {
  const std::optional<KeyFocusRect>& focus = keyFocus_.RectFocus();
  if (!keyFocus_.IsVisible || !focus) return;
  if (const std::optional<int> row = RowOf(focus->customKeyId)) select_ = *row;
}

bool SubFormConfigSub::OnClickCustom(CUSTOM_KEY_ID key) {
  select_ = RowOf(key).value();
  Step(key < CUSTOM_KEY_ID::CONFIG_0_RIGHT ? Side::kLeft : Side::kRight);
  return false;
}

void SubFormConfigSub::Step(Side side) {
  const int value = ValueOf(select_);
  int next = std::clamp(value + (side == Side::kLeft ? -1 : 1), 0, CONFIG_VALUE_MAX[select_]);
  if (select_ == CONFIG_SPEED) {
    next = side == Side::kLeft && IsHighSpeedOpen() ? kHighSpeed : kNormalSpeed;
  }
  if (next != value) Apply(next);
}

void SubFormConfigSub::Apply(int value) {
  if (select_ == CONFIG_QUALITY || select_ == CONFIG_ZOOM) RefreshBackdrop();
  if (select_ == CONFIG_QUALITY) {
    TenantMap::GetInstance().UpdateDispPos();
    MainScreen::UpdateStaticRender();
  }
  if (select_ == CONFIG_ORIENTATION) value = value == 0 ? kAutoOrientation : app_->GetOrientation();
  SetTouchValue(CONFIG_VALUES[select_], value);
}

FormPtr Screens::Settings() { return std::make_shared<SubFormConfigSub>(); }

}  // namespace game
