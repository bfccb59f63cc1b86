/*
 * Runs the surface that the forms draw on and passes its input to them. Draw sets the clip, scale
 * and font for the forms, then restores the context before the debug overlays are painted in
 * screen pixels. A touch that goes down is first kept as the latest press; every touch is then
 * offered to the pressed form, and RegionHandlers gets it unless that form returns false. Touch
 * values travel as one number, the type above the low 16 bits and the item below, which Set splits
 * and Join builds. The picture helpers and the button effects share TEXTURES and the images that
 * Load fills in.
 */
#include "game/screens/runtime/game_view.h"

#include <cstdlib>

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/seb.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/my_form_base.h"
#include "game/screens/runtime/region_handlers.h"
#include "game/screens/runtime/touch_effect_manager.h"
#include "game/screens/runtime/transition_system.h"

namespace game {
namespace {

constexpr float kTextureScale = 0.75f;
// Lifts a quotient that float division leaves a hair under a whole number, so that 479.9999 still
// counts as 480 when the fraction is dropped.
constexpr float kRoundingSlack = 0.01f;

}  // namespace

// Looked up by TEX_ number, so the rows must keep the order of the enum. The first number of a row
// is the index of its file in images_.
const std::array<SurfaceTexture, GameView::TEX_END> GameView::TEXTURES = {{
    {0, -5, -8, 0, 57, 15, 20},     // TEX_LEFT_ARW
    {0, -4, -8, 15, 57, 15, 20},    // TEX_RIGHT_ARW
    {0, -9, -12, 31, 57, 20, 26},   // TEX_LEFT_ARW_L
    {0, -6, -12, 52, 57, 20, 26},   // TEX_RIGHT_ARW_L
    {0, -11, -11, 1, 85, 22, 21},   // TEX_MINUS
    {0, -11, -11, 24, 85, 22, 21},  // TEX_PLUS
    {0, -14, -14, 47, 85, 28, 28},  // TEX_MINUS_L
    {0, -14, -14, 76, 85, 28, 28},  // TEX_PLUS_L
    {0, 0, 0, 70, 1, 7, 26},        // TEX_MARKER_LEFT
    {0, 0, 0, 78, 1, 8, 26},        // TEX_MARKER_CENTER
    {0, 0, 0, 87, 1, 7, 26},        // TEX_MARKER_RIGHT
    {0, -2, -13, 73, 57, 9, 23},    // TEX_TRACK_BAR
    {1, 0, 0, 0, 0, 63, 22},        // TEX_NOTES
}};

// Shared by every drawing helper. The pictures are null until Load has run, so nothing can be
// drawn from them or handed to an effect before that.
std::array<SurfaceImage, 2> GameView::images_ = {
    {{"buttoneffect.png", 128, nullptr}, {"notes.png", 63, nullptr}}};

// Reads the ratio from the current application, which must exist before the view is built.
GameView::GameView() { SetScaleRatio(IApplication::GetCurrentApp().GetScaleRatio()); }

void GameView::Load(JarInflater& jar) {
  Guarded("GameView::Load", [&] {
    for (SurfaceImage& image : images_) image.Load(jar);
  });
}

// The scale is a percentage: 960 pixels at a scale of 200 are 480 units.
int GameView::ToUnits(int pixels, float scale) {
  return ToInt(pixels * 100 / scale + kRoundingSlack);
}

int GameView::GetGameWidth() const { return ToUnits(width_, scaleRatio_); }

int GameView::GetGameHeight() const { return ToUnits(height_, scaleRatio_); }

// Zero unless the pad lies over the view. Otherwise the key's width goes from pad units to pixels
// and on to view units: with a pad ratio of 100 and a view ratio of 200, 82 becomes 41.
int GameView::GetSideSoftWidth() const {
  constexpr int kSoftKeyWidth = 82;  // pad units
  const GamePad& pad = GamePad::GetInstance();
  if (pad.GetMode() != GamePad::MODE::OVERLAP) return 0;
  return ToInt(pad.GetScaleRatio() * kSoftKeyWidth / scaleRatio_ + kRoundingSlack);
}

void GameView::Draw(Graphics& g) {
  {
    const Font outerFont = g.GetFont();
    // The inner block ends before the overlays are drawn, so they get scale 100 and no clip. The
    // restoring also happens when a form throws.
    const ScopeExit restore([&] {
      g.SetFont(outerFont);
      g.Scale(100);
      g.ClearRenderRect();
    });
    g.SetRenderRect(x_, y_, width_, height_);
    g.Scale(scaleRatio_);
    g.SetFont(font_);
    FormManager::GetInstance().Draw(g);
  }
  if (!FormManager::GetInstance().IsPause()) DrawDebugOverlays(g);
}

void GameView::DrawDebugOverlays(Graphics& g) const {
  const GamePad& pad = GamePad::GetInstance();
  if (pad.visibleTouchRange_) {
    // The reverse of ToUnits, plus the view's place on the screen: a touch at 100 with a ratio of
    // 200 and x_ at 40 is drawn at 240.
    const float x = x_ + lastTouchX * scaleRatio_ / 100;
    const float y = y_ + lastTouchY * scaleRatio_ / 100;
    g.DrawLine(x_, y, x_ + width_, y, 1, Graphics::RED);
    g.DrawLine(x, y_, x, y_ + height_, 1, Graphics::RED);
  }
  if (Config::SHOW_FPS && !pad.hide_) {
    constexpr int kTop = 32;
    constexpr int kSize = 14;
    g.SetRenderMode(Graphics::OP_ADD, 128, 128);
    g.FillRect(x_, y_ + kTop, kSize, kSize, Graphics::BLACK);
    g.SetRenderMode();
    g.SetColor(Graphics::WHITE);
    g.DrawString(FormManager::GetInstance().GetFps(), x_ + 1, y_ + kTop + 1);
  }
}

// Each axis is tested by itself and the limit counts as near: with a distance of 8, a press 8 off
// on both axes is near, one 9 off on a single axis is not.
bool GameView::Press::IsNear(int otherX, int otherY) const {
  return std::abs(otherX - x) <= kDoubleTapDistance && std::abs(otherY - y) <= kDoubleTapDistance;
}

void GameView::OnTouchEvent(TouchEvent& event) {
  // Comes before the form can swallow the event, so LatestPress knows of presses that never reach
  // a region. A form handling this event already finds it there, no longer the press before it.
  if (event.type == TouchEvent::TYPE_DOWN) NotePress(event.x, event.y);
  const auto pressed = std::dynamic_pointer_cast<MyFormBase>(TransitionSystem::PressedForm());
  // A form lets the touch go on to the regions by returning true. With no pressed form, or one
  // that is not a MyFormBase, the regions get it directly.
  if (pressed && !pressed->OnTouchEvent(event)) return;
  RegionHandlers(*this, event).Run();
}

void GameView::NotePress(int x, int y) {
  latestPress_ = Press{.x = x, .y = y, .millis = JSystem::CurrentTimeMillis()};
}

void GameView::NotePressOnThePad(Point onScreen) {
  GameView& view = GetInstance();
  // NotePress expects surface units. Only the latest press changes here; no form or region is
  // told.
  const Point at = view.ScreenTouchToLocal(onScreen.X, onScreen.Y);
  view.NotePress(at.X, at.Y);
}

bool GameView::TopFormGivesPressBack() {
  auto* top = dynamic_cast<MyFormBase*>(FormManager::GetInstance().GetTopForm().get());
  return top && top->GivesPressBack();
}

void GameView::OnKeyDown(int keyCode, const KeyEvent& event) {
  if (!Config::DEBUG) return;
  // The count is 0 when the key goes down and 1 at its first repeat, so holding a key asks for
  // each kind of capture once at most. Letting go then flips the pause in OnKeyUp.
  const int repeats = event.GetRepeatCount();
  if (!Config::PTW && repeats == 0 && keyCode == KeyEvent::KEYCODE_FOCUS) Capture(50);
  if (repeats == 1 && FormManager::GetInstance().IsPause()) Capture(0);
}

void GameView::OnKeyUp(int /*keyCode*/, const KeyEvent& /*event*/) {
  if (!Config::DEBUG) return;
  FormManager& forms = FormManager::GetInstance();
  forms.SetPause(!forms.IsPause());
}

bool GameView::IsKeyPress(Key::ID key) {
  return Canvas::GetInstance().CheckKeyPulse(Key::CanvasKeyId(key));
}

void GameView::Capture(const String& file, int scale) {
  if (!capture_) capture_ = CaptureRequest{file, scale};
}

bool GameView::CheckMarker(int id, int value) {
  return CheckMarker(TouchComponent::GetKey(id, value));
}

// When nothing is marked the stored key is kNoMark, so asking for -1 is true exactly then.
bool GameView::CheckMarker(int64_t key) { return GetInstance().markComponentKey_ == key; }

void GameView::ClearMarker() {
  GameView& view = GetInstance();
  view.markComponentKey_ = kNoMark;
  view.markComponentFrame_ = 0;
}

BoxF GameView::GetImageRect(int imgId) {
  // The checked lookup throws for TEX_NONE and TEX_END. TEX_MINUS_L, 28 by 28 with offsets of -14,
  // gives {-10.5, -10.5, 21, 21}, which centres it on the drawing point.
  const SurfaceTexture& texture = TEXTURES.at(imgId);
  return {kTextureScale * texture.x_, kTextureScale * texture.y_, kTextureScale * texture.w_,
          kTextureScale * texture.h_};
}

void GameView::DrawImage(Graphics& g, float x, float y, int imgId) {
  const BoxF rect = GetImageRect(imgId);
  DrawScaledImage(g, x, y, rect.width, rect.height, imgId);
}

void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
  // Must stay ahead of the unchecked lookup below, as it is what rejects a bad imgId. Only the
  // offset is used from it: a stretched picture keeps its top left corner and grows to the right
  // and down.
  const BoxF rect = GetImageRect(imgId);
  const SurfaceTexture& texture = TEXTURES[imgId];
  images_[texture.image_].Draw(g, {x + rect.x, y + rect.y, w, h}, texture);
}

bool GameView::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

TouchValueAccessor& GameView::GetTouchValueAccessor() {
  // A form must be on top, also for the Get and Set overloads that take no accessor.
  return Deref(FormManager::GetInstance().GetTopForm().get());
}

int GameView::Get(TouchValueAccessor& va, int type) {
  return va.GetTouchValue(Key::TypeOf(type), 0);
}

void GameView::Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c) {
  // A value without a type writes nothing itself, but its extras are still written, after the main
  // value. Each extra is packed: 0xA0003 writes 3 under 0xA0000.
  if (Key::TypeOf(type) != 0) va.SetTouchValue(Key::TypeOf(type), value);
  if (!c || !c->option) return;
  for (const int extra : c->option->extendValues)
    va.SetTouchValue(Key::TypeOf(extra), Key::ItemOf(extra));
}

void GameView::Set(TouchValueAccessor& va, int value, const TouchComponent* c) {
  // The packed number serves as the type too, since the other overload strips the item from it:
  // 0xC0005 writes 5 under 0xC0000.
  Set(va, value, Key::ItemOf(value), c);
}

void GameView::Set(int type, int value, const TouchComponent* c) {
  Set(GetTouchValueAccessor(), type, value, c);
}

void GameView::Set(int value, const TouchComponent* c) { Set(GetTouchValueAccessor(), value, c); }

int GameView::Join(int type, int v) {
  // The type may come as a small number or in its place: Join(10, 3) and Join(0xA0007, 3) both
  // give 0xA0003. The mask keeps a large or negative v from spilling into the type.
  const bool isBareNumber = type == Key::ItemOf(type);
  return (isBareNumber ? type << 16 : Key::TypeOf(type)) | (v & Key::kItemMask);
}

int GameView::GetKey(const TouchComponent& c, int defaultKey) {
  return c.option && !c.option->keys.IsEmpty() ? c.option->keys[0] : defaultKey;
}

TouchEffect& GameView::AddEffect(int id, float x, float y, int imgId, const TouchComponent* c) {
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
  // Has to return before GetImageRect, which throws for TEX_NONE. The effect gets no picture here;
  // AddButtonEffect gives it one afterwards.
  if (imgId == TEX_NONE) return effects.AddEffect(*this, id, x, y, c);

  const BoxF rect = GetImageRect(imgId);
  const SurfaceTexture& texture = TEXTURES[imgId];
  const SurfaceImage& image = images_[texture.image_];
  const TouchEffect::Picture picture = {image.image, rect.width, rect.height,
                                        image.Source(texture)};
  return effects.AddEffect(*this, id, x + rect.x, y + rect.y, c, picture);
}

TouchEffect* GameView::AddButtonEffect(const TouchComponent& c, const Seb& seb, int frame,
                                       int layer) {
  const Sprite sprite = seb.GetSprite(frame, layer);
  if (!sprite.IsImage()) return nullptr;
  return &AddButtonEffect(c, seb.GetImage(sprite.TexId()), sprite.U(), sprite.V(), sprite.W(),
                          sprite.H(), 100);
}

TouchEffect& GameView::AddButtonEffect(const TouchComponent& c, const ImagePtr& img, int u, int v,
                                       int width, int height, int scale) {
  if (width == Seb::kOwnSize) width = Deref(img).GetWidth();
  if (height == Seb::kOwnSize) height = Deref(img).GetHeight();
  // Placed where the widget was painted, since the region's own x and y may have been moved by
  // margins or by a neighbour.
  TouchEffect& effect = AddEffect(TouchEffect::ID_BUTTON, c.paintX, c.paintY, TEX_NONE, nullptr);
  // Only the drawn size is scaled, in whole numbers: 15 at a scale of 150 gives 22. The source
  // rectangle keeps the unscaled size, so kOwnSize has to be resolved before this.
  effect.arg_ = TouchEffect::Picture{img, static_cast<float>(scale * width / 100),
                                     static_cast<float>(scale * height / 100),
                                     RectangleF::FromSize(u, v, width, height).ToRect()};
  return effect;
}

}  // namespace game
