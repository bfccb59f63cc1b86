#pragma once

#include <array>
#include <optional>

#include "framework/media/font.h"
#include "framework/surface/surface_base.h"
#include "game/core/singleton.h"
#include "game/screens/runtime/area.h"
#include "game/screens/runtime/surface_texture.h"

namespace game {

// The surface over the game view that shows the soft keys and, in a debug build, a column of tool
// buttons. It is 320 units wide where the view is 240.
class GamePad : public SurfaceBase, public Singleton<GamePad> {
 public:
  enum class MODE { FULL, PLAIN, OVERLAP };  // only OVERLAP is ever drawn
  enum ID : int {
    SOFT1,
    SOFT2,
    SOFT3,
    SOFT4,
    SOFTM,
    WEB,
    UP,
    DOWN,
    LEFT,
    RIGHT,
    SELECT,
    DEBUG,
    SKIP,
    DIALOG,
    HITTEST,
    SLOW,
    OPTION,
    LAYOUT,
    PAUSE,
    CAPTCHA,
    HIDE,
    PAD_ON,
    PAD_OFF,
    INFO,
    CUSTOMER_INFO,
    PROFILER,
    MAX,
  };
  // "_L" is the pressed form and "_H" the hidden one.
  enum : int {
    TEX_NONE = -1,
    TEX_BUTTON,
    TEX_BUTTON_L,
    TEX_BUTTON_H,
    TEX_SBUTTON,
    TEX_SBUTTON_L,
    TEX_SBUTTON_H,
    TEX_PELMO1,
    TEX_PELMO2,
    TEX_COPYLIGHT,
    TEX_COPYLIGHT_EN,
    TEX_PAD_ON,
    TEX_PAD_OFF,
    TEX_ARROW_UP,
    TEX_ARROW_DOWN,
    TEX_ARROW_LEFT,
    TEX_ARROW_RIGHT,
    TEX_END,
  };
  static const std::array<SurfaceTexture, TEX_END> TEXTURES;

  static constexpr int SIZE_FULL = 160;
  static constexpr int SIZE_PLAIN = 65;
  static constexpr int SIZE_PLAIN_MIN = 40;
  static constexpr int SIZE_SOFT_KEY_WITDH = 85;
  static constexpr int SIZE_SOFT_KEY_HEIGHT = 46;

  // How far a button's touch rectangle reaches beyond its pressed picture.
  struct Margins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };
  // The geometry of one button, and the textures that it is drawn with.
  struct Button {
    Margins margins;
    SurfaceTexture shape;
    SurfaceTexture pressedShape;
    int texture = TEX_NONE;
    int pressedTexture = TEX_NONE;
  };
  struct Division {
    float start = 0;
    float end = 0;
    float centre = 0;
  };

  GamePad();
  static void Load(JarInflater& jar);
  // The pad's scale for the screen as it is now.
  static float AutoScaleRatio();

  void Draw(Graphics& g) override;
  void OnTouchEvent(TouchEvent& event) override;
  bool IsGameSurface() const override { return false; }
  void RotateClear() override {}

  // None for the direction keys and select, which this pad does not show.
  static std::optional<Button> Component(ID id);
  // Draws a button, unless g is null, and registers it. `value` is the key that it presses.
  void AddTouch(Graphics* g, float x, float y, ID id, int value = 0, bool enable = true);
  void AddButton(Graphics* g, float x, float y, ID id, int value, const Button& button);

  static void DrawImage(Graphics& g, float x, float y, int imgId);
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
  static void debugDrawImage(Graphics& g, float x, float y, int imgId);
  // One of `max` equal cells between left and right.
  static Division GetDivisionArea(float left, float right, float padding, int index, int max);

  MODE GetMode() const { return mode_; }
  void SetMode(MODE mode) { mode_ = mode; }
  bool IsHide() const { return hide_; }
  void SetLayoutMode(int mode);
  int GetLayoutMode() const { return layoutMode_; }
  void SetOptionPage(int page) { optionPage_ = page; }
  int GetOptionPage() const { return optionPage_; }
  void SetShowDebugButton(bool show) { dispDebugButton_ = show; }

  // Where the back key stands on the game view, in its units: at the foot's right end, or, while
  // a window in a landscape view stands there, at the left under the store's status frame.
  static Area BackKeyOnView(bool atLeft);
  // The left soft key's picture on the game view, at the view's bottom left corner.
  static Area LeftKeyOnView();

  // Where the last paint put the soft keys.
  static inline int soft1X_ = 0;
  static inline int soft2X_ = 0;
  static inline int softY_ = 0;
  static inline int backKeyY_ = 0;

  // The switches of the tool buttons.
  bool visibleTouchRange_ = false;
  bool hide_ = false;
  bool showInfo_ = false;
  bool showCInfo_ = false;

 private:
  static constexpr int kOptionPages = 2;

  // The pad's own units to the game view's.
  struct SoftKeyPlaces {
    int soft1X = 0;
    int soft2X = 0;
    int y = 0;
    std::optional<int> backKeyY;  // where it is not at the foot
  };

  // The pad's own units to the game view's.
  static float PadToView();
  // In a pad `width` x `height` of its units.
  static SoftKeyPlaces PlaceSoftKeys(int width, int height, bool backKeyAtLeft);
  static SoftKeyPlaces SoftKeysOnView(bool backKeyAtLeft);
  // A soft key drawn at (x, y) of the pad, as its picture stands on the game view.
  static Area KeyPictureOnView(float x, float y);

  void DrawSoftKeys(Graphics& g, int width);
  void DrawMiddleKeys(Graphics& g, int width);
  void DrawTools(Graphics& g);
  void DrawButton(Graphics& g, float x, float y, ID id, const Button& button) const;
  String Caption(ID id) const;
  void RegisterButton(float x, float y, ID id, int value, const Button& button);

  void OnClick(const TouchComponent& c);
  void OnHeldKey(int type, const TouchComponent& c);
  void OnWebKey(int type);
  void OnPadSwitch(int type, ID id);
  bool HasBeenHeld(int64_t& since, ID id, int64_t millis) const;
  void AddPressEffect(const TouchComponent& c);

  static std::array<SurfaceImage, 2> images_;

  Font font_;
  MODE mode_ = MODE::PLAIN;
  int64_t webTouchBegin_ = 0;  // 0 while not held
  int64_t padTouchBegin_ = 0;
  int optionPage_ = 0;
  int layoutMode_ = 0;
  bool hideDebugButton_ = false;
  bool dispDebugButton_ = true;
};

}  // namespace game
