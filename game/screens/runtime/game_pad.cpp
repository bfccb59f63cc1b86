/*
 * Lays out the soft keys and the debug tools, paints them, and registers a touch rectangle for
 * each button in the same pass. Draw converts the surface's size to pad units, gets positions from
 * PlaceSoftKeys and sends the visible buttons through AddTouch, which looks up the geometry, draws
 * and registers. The same placement function, fed with the game view's size, tells other code
 * where a key stands on that view. Nothing is painted or registered by Draw unless the mode is
 * OVERLAP.
 */
#include "game/screens/runtime/game_pad.h"

#include <map>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/language/language.h"
#include "framework/media/image.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/window_placement.h"

namespace game {
namespace {

constexpr int kDesignWidth = 320;
constexpr int kFontSize = 14;
constexpr int kEdgeMargin = 5;

bool IsDirectionOrSelect(GamePad::ID id) { return id >= GamePad::UP && id <= GamePad::SELECT; }

bool NamesWebLink(const String& label) {
  const String name = label.ToLower();
  return name == "ｻｲﾄ" || name == "site" || name == "web";
}

void DrawBlinkingLogo(Graphics& g, float x, float y) {
  // Each picture shows for 400 ms: at 1,000 ms the remainder is 200 and the first is drawn, at
  // 1,300 ms it is 500 and the second is.
  constexpr int kCycleMillis = 800;
  const bool firstPhase = JSystem::CurrentTimeMillis() % kCycleMillis < kCycleMillis / 2;
  GamePad::DrawImage(g, x, y, firstPhase ? GamePad::TEX_PELMO1 : GamePad::TEX_PELMO2);
}

void DrawCaption(Graphics& g, const String& caption, Vec2 centre, bool small) {
  constexpr int kWidth = 60;
  constexpr int kSmallFont = 8;
  constexpr int kEnglishFont = 12;
  // Kept in a variable so that the push and the pop below depend on the same answer. A small
  // button keeps the small font in English too.
  const bool ownFont = small || Language::English();
  if (ownFont) g.PushFont(small ? kSmallFont : kEnglishFont);
  g.SetColor(Graphics::WHITE);
  g.DrawText(Language::TranslateSoftLabel(caption), centre.x - kWidth / 2, centre.y, kWidth,
             Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  if (ownFont) g.PopFont();
}

// How much further than usual the back key reaches to the left.
int BackKeyReach(GamePad::MODE mode) {
  // Only a right key captioned MODORU has its reach changed.
  if (Canvas::GetInstance().GetSoftLabelR() != SoftLabel::Caption(SoftLabel::MODORU)) return 0;
  const FormPtr top = FormManager::GetInstance().GetTopForm();
  if (!top) return 0;
  // A negative reach shrinks the rectangle: added to the back key's left margin of -6 it gives
  // -36, while the 10 for a window gives 4.
  if (top->GetId() == AppData::FORMID_DEBUG) return -30;
  const bool isWindow = top->GetId() == AppData::FORMID_SUB || top->GetId() == AppData::FORMID_RANK;
  return isWindow && mode == GamePad::MODE::OVERLAP ? 10 : 0;
}

}  // namespace

// The rows follow the order of the TEX_ enum, whose values index this array. A row added or moved
// without its enum value would give later buttons the wrong picture and touch size.
const std::array<SurfaceTexture, GamePad::TEX_END> GamePad::TEXTURES = {{
    {0, -5, -3, 0, 5, 81, 40},    // TEX_BUTTON
    {0, -5, -3, 81, 5, 81, 40},   // TEX_BUTTON_L
    {0, -5, -3, 81, 5, 81, 40},   // TEX_BUTTON_H
    {0, 0, 0, 167, 1, 42, 22},    // TEX_SBUTTON
    {0, 0, 0, 217, 1, 42, 22},    // TEX_SBUTTON_L
    {0, 0, 0, 217, 1, 42, 22},    // TEX_SBUTTON_H
    {0, 0, -2, 265, 17, 21, 20},  // TEX_PELMO1
    {0, 0, -2, 290, 17, 20, 20},  // TEX_PELMO2
    {0, 0, 0, 267, 2, 52, 12},    // TEX_COPYLIGHT
    {0, 0, 0, 327, 2, 52, 12},    // TEX_COPYLIGHT_EN
    {0, 0, 0, 327, 21, 24, 12},   // TEX_PAD_ON
    {0, 0, 0, 351, 65, 24, 12},   // TEX_PAD_OFF
    {1, 0, 0, 39, 4, 21, 26},     // TEX_ARROW_UP
    {1, 0, 0, 39, 70, 21, 26},    // TEX_ARROW_DOWN
    {1, 0, 0, 4, 39, 26, 21},     // TEX_ARROW_LEFT
    {1, 0, 0, 70, 39, 26, 21},    // TEX_ARROW_RIGHT
}};

std::array<SurfaceImage, 2> GamePad::images_ = {
    {{"keypad01.png", 383, nullptr}, {"keypad02.png", 100, nullptr}}};

GamePad::GamePad() {
  SetScaleRatio(AutoScaleRatio());
  font_.SetSize(kFontSize);
}

void GamePad::Load(JarInflater& jar) {
  constexpr std::array kUsualWidths = {100, 383, 384, 512, 576, 768};
  for (SurfaceImage& image : images_) image.Load(jar);
  // The width is known only once the image is loaded. The first image alone is tested, and both
  // design widths change together.
  if (std::ranges::count(kUsualWidths, Deref(images_[0].image).GetWidth()) == 0) {
    images_[0].designWidth = 484;
    images_[1].designWidth = 405;
  }
}

float GamePad::AutoScaleRatio() {
  const IApplication& app = IApplication::GetCurrentApp();
  // The ratio is a percentage that fits 320 units across the viewport: an application ratio of 100
  // and a viewport width of 640 give 200.
  return app.GetScaleRatio(/*forceAuto=*/true) * app.GetViewport().width / 100 * 100 / kDesignWidth;
}

std::optional<GamePad::Button> GamePad::Component(ID id) {
  // The range tests rely on the order of the ID enum: directions and select form one block, and
  // the ids from DEBUG up to MAX get the small button.
  if (IsDirectionOrSelect(id) || id < SOFT1 || id >= MAX) return std::nullopt;
  if (id >= DEBUG) {
    return Button{
        {1, 1, 0, 0}, TEXTURES[TEX_SBUTTON], TEXTURES[TEX_SBUTTON_L], TEX_SBUTTON, TEX_SBUTTON_L};
  }
  // A negative margin pulls the touch edge inward on the side that faces the middle keys. For
  // SOFT1 drawn at x = 5, the picture covers 0 to 81 but the touch area runs from -10 to 79.
  Margins margins = {10, -7, 10, 10};
  if (id == SOFT2 || id == SOFT4) margins = {-6, 10, 10, 10};
  if (id == SOFTM) margins = {10, 10, 10, 10};
  return Button{margins, TEXTURES[TEX_BUTTON], TEXTURES[TEX_BUTTON_L], TEX_BUTTON, TEX_BUTTON_L};
}

void GamePad::Draw(Graphics& g) {
  const Font outerFont = g.GetFont();
  // The font, the localize setting and the render rectangle are changed for the pad alone and put
  // back at the end. The early return below leaves only the lambda, so the restoring calls run in
  // the other modes as well.
  Font::PushLocalizeSetting(false);
  g.SetRenderRect(x_, y_, width_, height_);
  g.Scale(100);
  g.SetFont(font_);

  Guarded("GamePad::Draw", [&] {
    if (mode_ != MODE::OVERLAP) return;
    g.Scale(scaleRatio_);
    // The size in pad units: 640 pixels at a ratio of 200 are 320 units.
    const int width = ToInt(width_ * 100 / scaleRatio_);
    const int height = ToInt(height_ * 100 / scaleRatio_);
    const SoftKeyPlaces keys =
        PlaceSoftKeys(width, height, ui::WindowPlacement::WantsSoftKeysAtLeft());
    // Published even when the keys themselves are not drawn, because the flag is tested only
    // afterwards.
    soft1X_ = keys.soft1X;
    soft2X_ = keys.soft2X;
    softY_ = keys.y;
    backKeyY_ = keys.backKeyY.value_or(keys.y);
    if (App().sysSave_ && App().FlagCheck(AppData::FLAG_SHOW_SOFTKEY)) DrawSoftKeys(g, width);
    if (Config::DEBUG) DrawTools(g);
  });

  ui::WindowPlacement::ForgetSoftKeys();
  g.Scale(100);
  g.ClearRenderRect();
  Font::PopLocalizeSetting();
  g.SetFont(outerFont);
}

float GamePad::PadToView() {
  // With a view 240 units wide under a pad of 320, the ratio is 0.75.
  return GetInstance().GetScaleRatio() / GameView::GetInstance().GetScaleRatio();
}

// The back key moves to the left soft key's column, just under the status frame, which stands at
// the top of every view.
GamePad::SoftKeyPlaces GamePad::PlaceSoftKeys(int width, int height, bool backKeyAtLeft) {
  constexpr int kBackKeyUnderFrame = 62;  // in the game view's units
  const int foot = height - SIZE_SOFT_KEY_HEIGHT + 7;
  // In a pad 320 wide the back key goes to x = 244. Its picture starts 5 to the left and is 81
  // wide, so it spans 239 to 320 and ends flush with the edge.
  if (!backKeyAtLeft) return {.soft1X = 3, .soft2X = width - SIZE_SOFT_KEY_WITDH + 9, .y = foot};
  // The picture's own offset is taken off so that its top edge, not its drawing origin, lands 62
  // view units down. At a ratio of 0.75 that is about 83 pad units.
  const int underFrame = ToInt(kBackKeyUnderFrame / PadToView()) - TEXTURES[TEX_BUTTON].y_;
  return {.soft1X = 3, .soft2X = kEdgeMargin, .y = foot, .backKeyY = underFrame};
}

GamePad::SoftKeyPlaces GamePad::SoftKeysOnView(bool backKeyAtLeft) {
  // Works from the view's size and not from the last paint, so the answer does not need Draw to
  // have run.
  const auto toPad = [](int units) { return ToInt(static_cast<float>(units) / PadToView()); };
  const GameView& view = GameView::GetInstance();
  return PlaceSoftKeys(toPad(view.GetGameWidth()), toPad(view.GetGameHeight()), backKeyAtLeft);
}

Area GamePad::KeyPictureOnView(float x, float y) {
  const auto toUnits = [](float pixels) { return ToInt(pixels * PadToView()); };
  const SurfaceTexture& shape = TEXTURES[TEX_BUTTON];
  // The texture's offset is included, as in DrawImage, so the area matches the painted picture and
  // not the touch rectangle.
  return {toUnits(x + shape.x_), toUnits(y + shape.y_), toUnits(shape.w_), toUnits(shape.h_)};
}

Area GamePad::BackKeyOnView(bool atLeft) {
  const SoftKeyPlaces keys = SoftKeysOnView(atLeft);
  return KeyPictureOnView(keys.soft2X, keys.backKeyY.value_or(keys.y));
}

// Uses the same x as DrawSoftKeys. The picture's offset of -5 cancels the margin of 5, which puts
// its left edge at 0.
Area GamePad::LeftKeyOnView() { return KeyPictureOnView(kEdgeMargin, SoftKeysOnView(false).y); }

void GamePad::DrawSoftKeys(Graphics& g, int width) {
  const Canvas& canvas = Canvas::GetInstance();
  const String& left = canvas.GetSoftLabelL();
  // A web label changes the id, not the key: a click still sends KEY_SOFT1, while the WEB id also
  // brings the logo and the long hold.
  AddTouch(&g, kEdgeMargin, softY_, NamesWebLink(left) ? WEB : SOFT1, Canvas::KEY_SOFT1,
           !left.IsEmpty());
  AddTouch(&g, soft2X_, backKeyY_, SOFT2, Canvas::KEY_SOFT2, !canvas.GetSoftLabelR().IsEmpty());
  DrawMiddleKeys(g, width);
}

void GamePad::DrawMiddleKeys(Graphics& g, int width) {
  constexpr int kKeys = 4;
  const String& third = Canvas::GetInstance().GetSoftLabel(Canvas::SOFT_KEY_3);
  const String& fourth = Canvas::GetInstance().GetSoftLabel(Canvas::SOFT_KEY_4);
  const auto add = [&](float centre, ID id, int key, const String& label) {
    AddTouch(&g, centre - TEXTURES[TEX_BUTTON].w_ / 2, softY_, id, key, !label.IsEmpty());
  };
  const auto centreOf = [&](int cell) {
    return GetDivisionArea(kEdgeMargin, width - kEdgeMargin, 0, cell, kKeys).centre;
  };

  // Null and empty differ here. A null label gives the other key the middle of the pad, while an
  // empty one only leaves its own key out and the other stays in its column.
  if (third.IsNull()) {
    add(width / 2, SOFTM, Canvas::KEY_SOFT4, fourth);
  } else if (fourth.IsNull()) {
    add(width / 2, SOFTM, Canvas::KEY_SOFT3, third);
  } else {
    // The pad is cut into four cells, and the outer two are left to the left and right soft keys.
    // At a width of 320 each cell is 77.5 units.
    add(centreOf(1), SOFT3, Canvas::KEY_SOFT3, third);
    add(centreOf(2), SOFT4, Canvas::KEY_SOFT4, fourth);
  }
}

void GamePad::DrawTools(Graphics& g) {
  constexpr int kRowStep = 20;
  const int base = GameView::GetInstance().GetGameHeight() + y_;
  if (hide_) {
    AddTouchComponent(HIDE, 0, base - 150, 36, 140, 100);  // unseen; brings the tools back
    return;
  }
  if (hideDebugButton_ || Config::PTW || FormManager::GetInstance().IsCapturing()) return;

  int y = base - 30;
  // The column grows upward from the foot. The continue also skips the row step, so a missing
  // debug button leaves no gap.
  for (const ID id : {SKIP, DEBUG, INFO, CUSTOMER_INFO, CAPTCHA, PROFILER, HITTEST, HIDE}) {
    if (id == DEBUG && !dispDebugButton_) continue;
    // Tools left at 0 are handled by their id in OnClick and send no key.
    int key = 0;
    if (id == SKIP) key = Canvas::KEY_4;
    if (id == DEBUG) key = Canvas::KEY_0;
    AddTouch(&g, 0, y, id, key);
    y -= kRowStep;
  }
}

void GamePad::AddTouch(Graphics* g, float x, float y, ID id, int value, bool enable) {
  std::optional<Button> button = Component(id);
  // A disabled button is neither drawn nor registered, so it cannot be touched.
  if (!button || !enable) return;
  // Component returns a fresh copy, so the change of margin lasts for this call only.
  if (id == SOFT2) button->margins.left += BackKeyReach(mode_);
  AddButton(g, x, y, id, value, *button);
}

void GamePad::AddButton(Graphics* g, float x, float y, ID id, int value, const Button& button) {
  if (g) {
    DrawButton(*g, x, y, id, button);
    // Drawing takes coordinates relative to the origin, but the touch rectangle is registered with
    // the origin added. This must therefore follow DrawButton. Without a graphics object, x and y
    // are used as they are.
    x += g->GetOriginX();
    y += g->GetOriginY();
  }
  RegisterButton(x, y, id, value, button);
}

void GamePad::DrawButton(Graphics& g, float x, float y, ID id, const Button& button) const {
  if (button.texture != TEX_NONE) DrawImage(g, x, y, button.texture);
  if (button.pressedTexture != TEX_NONE && CheckFirstTouch(id))
    DrawImage(g, x, y, button.pressedTexture);
  if (id == PAD_ON || id == PAD_OFF)
    DrawImage(g, x + 10, y + 4, id == PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);

  const String caption = Caption(id);
  if (caption.IsNull()) return;
  const SurfaceTexture& shape = button.shape;
  // For the large button this is 37 right of x and 17.5 below y, from (-5 + 81) / 2 - 1 and (-3 +
  // 40) / 2 - 1.
  Vec2 centre = {x + (shape.x_ + shape.w_) * 0.5f - 1, y + (shape.y_ + shape.h_) * 0.5f - 1};
  if (id == WEB || caption == SoftLabel::Caption(SoftLabel::BONUS)) {
    DrawBlinkingLogo(g, centre.x - 27, centre.y - 10);
    // Makes room for the logo, which starts 27 left of the unshifted centre.
    centre.x += 12;
  }
  DrawCaption(g, caption, centre, button.texture == TEX_SBUTTON);
}

// Null for a button without one.
String GamePad::Caption(ID id) const {
  static const std::map<ID, const char*> toolNames = {
      {DEBUG, "debug"},          {SKIP, "skip"},        {DIALOG, "dialog"},
      {HITTEST, "hittest"},      {SLOW, "slow"},        {LAYOUT, "layout"},
      {CAPTCHA, "captcha"},      {HIDE, "hide"},        {INFO, "info"},
      {CUSTOMER_INFO, "c_info"}, {PROFILER, "profiler"}};
  const Canvas& canvas = Canvas::GetInstance();
  switch (id) {
    case SOFT1:
    case WEB:
      return canvas.GetSoftLabelL();
    case SOFT2:
      return canvas.GetSoftLabelR();
    case SOFT3:
      return canvas.GetSoftLabel(Canvas::SOFT_KEY_3);
    case SOFT4:
      return canvas.GetSoftLabel(Canvas::SOFT_KEY_4);
    case SOFTM:
      // Follows the choice in DrawMiddleKeys: the third label if there is one, else the fourth.
      // The inner calls never ask for SOFTM again, so the recursion ends there.
      return Caption(Caption(SOFT3).IsNull() ? SOFT4 : SOFT3);
    case OPTION:
      // Pages count from 0 but are shown from 1, as in "1 / 2".
      return String::ValueOf(optionPage_ + 1) + " / " + kOptionPages;
    case PAUSE:
      return FormManager::GetInstance().IsPause() ? "play" : "pause";
    default:
      return toolNames.contains(id) ? String(toolNames.at(id)) : String();
  }
}

void GamePad::RegisterButton(float x, float y, ID id, int value, const Button& button) {
  // The rectangle is built from the pressed shape, so a button whose two shapes differ is touched
  // where its pressed picture appears.
  const auto& [left, right, top, bottom] = button.margins;
  const SurfaceTexture& shape = button.pressedShape;
  const bool through =
      (id >= UP && id <= RIGHT) || id == DIALOG || (id == SKIP && mode_ == MODE::FULL);
  TouchComponent* c =
      AddTouchComponent(id, ToInt(x + shape.x_ - left), ToInt(y + shape.y_ - top),
                        shape.w_ + left + right - shape.x_, shape.h_ + top + bottom - shape.y_,
                        value, TouchOption::Create(through ? TouchOption::FLAG_THROUGH : 0));
  // AddPressEffect later draws at this stored position and skips components that have none.
  if (c) c->SetPaint(ToInt(x), ToInt(y));
}

void GamePad::DrawImage(Graphics& g, float x, float y, int imgId) {
  // The checked access throws for TEX_NONE, which is why DrawButton tests for it first.
  const SurfaceTexture& texture = TEXTURES.at(imgId);
  DrawScaledImage(g, x, y, texture.w_, texture.h_, imgId);
}

void GamePad::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
  // The size passed in sets only the painted area; the texture still supplies the offset and the
  // source.
  const SurfaceTexture& texture = TEXTURES.at(imgId);
  images_[texture.image_].Draw(g, {x + texture.x_, y + texture.y_, w, h}, texture);
}

void GamePad::debugDrawImage(Graphics& g, float x, float y, int imgId) {
  if (Config::DEBUG) DrawImage(g, x, y, imgId);
}

GamePad::Division GamePad::GetDivisionArea(float left, float right, float padding, int index,
                                           int max) {
  constexpr float kRoundingSlack = 0.1f;
  float start = left;
  float end = right;
  // A single cell keeps the exact bounds, without the rounding below.
  if (max != 1) {
    const float cell = (right - left - (max - 1) * padding) / max;
    // An index past the end gives the last cell. From 0 to 320 with padding 4 and 4 cells, a cell
    // is 77 wide; index 2 has offset 162 and so spans 162 to 239, with its centre at 200.5.
    const float offset = std::min(index, max - 1) * (cell + padding);
    // The slack keeps a float just under a whole number, such as 161.999, from losing a unit in
    // the conversion.
    start = left + ToInt(offset + kRoundingSlack);
    end = left + ToInt(cell + offset + kRoundingSlack);
  }
  return {start, end, start + (end - start) * 0.5f};
}

}  // namespace game
