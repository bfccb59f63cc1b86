#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/graphics/matrix.h"
#include "framework/media/font.h"
#include "framework/surface/surface_base.h"
#include "game/core/singleton.h"
#include "game/screens/runtime/key.h"
#include "game/screens/runtime/surface_texture.h"

namespace fw {
class TouchValueAccessor;
}

namespace game {

class TouchEffect;

// The surface on which the forms draw. While they do, they register touch regions on it; it turns
// the touches on those regions into key presses, and into touch values for the top form.
class GameView : public SurfaceBase, public Singleton<GameView> {
 public:
  // The types of touch value.
  static constexpr int VALUE_KEY = Key::VALUE_KEY;
  static constexpr int VALUE_KEY_SCROLL_LIST = Key::VALUE_KEY_SCROLL_LIST;
  static constexpr int VALUE_KEY_CUSTOM = Key::VALUE_KEY_CUSTOM;
  static constexpr int VALUE_SELECT = 0xA0000;
  static constexpr int VALUE_SELMENU = 0xB0000;
  static constexpr int VALUE_SCROLL = 0xC0000;
  static constexpr int VALUE_QUALITY = 0xD0000;
  static constexpr int VALUE_GAMESPEED = 0xE0000;
  static constexpr int VALUE_BGM_VOLUME = 0xF0000;
  static constexpr int VALUE_SE_VOLUME = 0x100000;
  static constexpr int VALUE_ORIENTATION = 0x110000;
  static constexpr int VALUE_LOCATION_SELECT = 0x120000;
  static constexpr int VALUE_STAGESELECT = 0x130000;
  static constexpr int VALUE_ITEMSELECT = 0x140000;
  static constexpr int VALUE_RECORD = 0x150000;
  static constexpr int VALUE_VIBRATION = 0x160000;
  static constexpr int VALUE_RANKING_0 = 0x170000;
  static constexpr int VALUE_LOBI = 0x180000;
  static constexpr int VALUE_BUTTON = 0x190000;
  static constexpr int VALUE_BUILDING_SELECT = 0x1A0000;
  static constexpr int VALUE_SCROLL2 = 0x1B0000;
  static constexpr int VALUE_SCREEN = 0x1C0000;
  static constexpr int VALUE_ZOOM_OUT = 0x1D0000;

  // The "_L" ones are the larger, pressed forms.
  enum : int {
    TEX_NONE = -1,
    TEX_LEFT_ARW,
    TEX_RIGHT_ARW,
    TEX_LEFT_ARW_L,
    TEX_RIGHT_ARW_L,
    TEX_MINUS,
    TEX_PLUS,
    TEX_MINUS_L,
    TEX_PLUS_L,
    TEX_MARKER_LEFT,
    TEX_MARKER_CENTER,
    TEX_MARKER_RIGHT,
    TEX_TRACK_BAR,
    TEX_NOTES,
    TEX_END,
  };
  static const std::array<SurfaceTexture, TEX_END> TEXTURES;

  // What a region carries: a typed touch value, or a bare key.
  struct RegionValue {
    RegionValue(int value) : number(value) {}
    RegionValue(Key::ID key) : number(static_cast<int>(key)) {}
    int number;
  };

  GameView();
  static void Load(JarInflater& jar);

  void Draw(Graphics& g) override;
  void EndTouchRegist(Graphics& g) override;
  void OnTouchEvent(TouchEvent& event) override;
  // Whether a press that comes down now on the form on top goes to what lay there a moment ago
  // instead: a window that came unasked, which the player cannot have seen, gives it back, and so
  // does the store whose view flies of its own.
  static bool TopFormGivesPressBack();
  bool IsGameSurface() const override { return true; }
  void RotateClear() override { ClearMarker(); }
  void OnKeyDown(int /*key*/) override { ClearMarker(); }
  void OnKeyDown(int keyCode, const KeyEvent& event) override;
  void OnKeyUp(int keyCode, const KeyEvent& event) override;

  int GetGameWidth() const override;
  int GetGameHeight() const override;
  // The width of a side soft key, in this view's units.
  int GetSideSoftWidth() const;
  static bool IsKeyPress(Key::ID key);
  // Only recorded, and ignored while an earlier request stands.
  void Capture(int scale = 100) { Capture(String(), scale); }
  void Capture(const String& file, int scale);

  // --- Regions. `id` is a Key::STATE. The result is null when nothing was registered: for a
  // covered form, or outside the paint. Some kinds also draw their widget. ---

  // The whole view.
  static TouchComponent* AddTouch(int id, RegionValue value = 0, TouchOption* opt = nullptr);
  static TouchComponent* AddTouch(int id, std::same_as<TouchOption> auto* opt) {
    return AddTouch(id, 0, opt);
  }
  static TouchComponent* AddTouch(Graphics& g, int id, int x, int y, int w, int h,
                                  RegionValue value = 0, TouchOption* opt = nullptr);
  // Draws a part of an image too.
  static TouchComponent* AddTouch(Graphics& g, int id, const ImagePtr& img, int x, int y, int u,
                                  int v, int w, int h, RegionValue value = 0,
                                  TouchOption* opt = nullptr);
  // In the shape of an animation's frame.
  static TouchComponent* AddTouch(Graphics& g, int id, int x, int y, const Seb& seb, int frame,
                                  RegionValue value = 0, TouchOption* opt = nullptr);
  // Without a context, nothing is drawn and no origin is added.
  TouchComponent* _addTouch(Graphics* g, int id, int x, int y, int w, int h, int value,
                            TouchOption* opt);
  // In the zoomed store view, for the main screen to register afterwards.
  static void AddTouchInOffscreen(int id, int x, int y, int w, int h, int customKeyId);
  // Queues a region for AddDelayTouches.
  static void AddTouchDelay(Graphics& g, int id, int x, int y, const SebPtr& seb, int frame,
                            int value, TouchOption* opt);
  static void AddDelayTouches(Graphics& g, int scaleRate);

  // --- The latest press, on whichever form took it ---

  struct Press {
    int x = 0;  // surface units
    int y = 0;
    int64_t millis = 0;  // when it went down, by the system's clock

    bool operator==(const Press&) const = default;
    // Whether a press at that point came down where this one did, as the second tap of a double
    // tap does.
    bool IsNear(int otherX, int otherY) const;
  };
  // Two presses this close in time make a double tap, as long as a desktop waits for a double
  // click.
  static constexpr int64_t kDoubleTapMillis = 500;
  // A person takes about this long to see that something has come or moved on the screen and to
  // stop a click or a key that they had already set out to give: a little less than a double
  // click's time, for the deliberate click that follows a moment later was aimed at what came.
  static constexpr int64_t kUnseenMillis = 400;
  // Presses that follow each other closer than this are a player clicking on at a person's pace,
  // one after the other, and not resting between them: a little more than a double click's time.
  static constexpr int64_t kClickingOnMillis = kDoubleTapMillis + 100;
  // Surface units that the second tap of a double tap may stray from the first.
  static constexpr int kDoubleTapDistance = 8;
  static const std::optional<Press>& LatestPress() { return GetInstance().latestPress_; }
  // A press on the key pad beside the view, such as on a window's Back, at that point of the
  // screen: the view keeps it as its latest, where it lies over the view.
  static void NotePressOnThePad(Point onScreen);

  // --- The marker, which the first tap of a two-tap choice leaves on a region ---

  static bool CheckMarker(int id, int value);
  static bool CheckMarker(int64_t key);
  static void ClearMarker();

  // --- Drawing. Textures are drawn at three quarters of their design size. ---

  static BoxF GetImageRect(int imgId);
  static void DrawImage(Graphics& g, float x, float y, int imgId);
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
  struct Thumb {
    int top = 0;
    int length = 0;
  };
  static Thumb DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum,
                                  int largeChange, bool touch, int type);
  // Touching edges count.
  static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

  // --- Touch values. Without an accessor, they are the top form's. ---

  static TouchValueAccessor& GetTouchValueAccessor();
  static int Get(TouchValueAccessor& va, int type);
  static int Get(int type) { return Get(GetTouchValueAccessor(), type); }
  // Also writes the extra values of the region's option. `c` may be null.
  static void Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c);
  static void Set(TouchValueAccessor& va, int value, const TouchComponent* c);
  static void Set(int type, int value, const TouchComponent* c);
  static void Set(int value, const TouchComponent* c);
  static int Join(int type, int v);
  // The key that the region's option names, if any.
  static int GetKey(const TouchComponent& c, int defaultKey);

  // --- Flashes ---

  TouchEffect& AddEffect(int id, float x, float y, int imgId, const TouchComponent* c);
  // Null when the layer has no image.
  TouchEffect* AddButtonEffect(const TouchComponent& c, const Seb& seb, int frame, int layer);
  // A size of -1 is the image's own.
  TouchEffect& AddButtonEffect(const TouchComponent& c, const ImagePtr& img, int u, int v,
                               int width, int height, int scale);

  struct CaptureRequest {
    String file;
    int scale = 100;
  };
  std::optional<CaptureRequest> capture_;

 private:
  friend class RegionHandlers;

  static constexpr int64_t kNoMark = -1;

  // A region on its way to being registered.
  struct Request {
    int id = 0;
    BoxI box;
    int value = 0;
    TouchOption* opt = nullptr;
  };
  struct DelayedTouch {
    Request request;  // the box holds only the position
    SebPtr seb;
    int frame = 0;
  };
  struct MarkerFrame {
    BoxI box;
    float scale = 100;
  };

  static int ToUnits(int pixels, float scale);
  void DrawWidget(Graphics& g, Request& request);
  void DrawScrollBar(Graphics& g, Request& request);
  Vec2i DrawArrow(Graphics& g, Request& request, Vec2i at, int frame) const;
  void DrawHighlights(Graphics& g, const Request& request);
  Rectangle WidenedBounds(Request& request);
  void AdjustForKind(Request& request, Rectangle& bounds);
  void StopAtCommands(Rectangle& bounds, bool downwards) const;
  TouchComponent* Register(const Graphics* g, Request& request);
  void AddListRegions();
  void AddUnmarker();
  void PaintMarkers(Graphics& g);
  void DrawDebugOverlays(Graphics& g) const;
  void NotePress(int x, int y);

  static std::array<SurfaceImage, 2> images_;

  Font font_;
  int64_t markComponentKey_ = kNoMark;
  int markComponentFrame_ = 0;
  bool addScrollMargin_ = false;  // as the last scroll bar asked
  int loopFrame_ = 0;             // paints
  std::vector<DelayedTouch> delayTouches_;
  std::optional<Press> latestPress_;
  std::vector<MarkerFrame> delayPaintBuffer_;
};

}  // namespace game
