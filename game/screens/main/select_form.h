#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/core/screen_bridge.h"
#include "game/screens/main/press_settle.h"
#include "game/screens/runtime/my_form_base.h"
#include "game/screens/runtime/state.h"
#include "game/store/simulation.h"

namespace game {

class AmbientLife;
class BottomBars;
class CameraFlight;
class CameraKeys;
class ChipModelData;
class Clouds;
class CursorPreview;
class DestroyMode;
class ExpansionTour;
class FrameSkip;
class HintedPlaceSlide;
class MainMenuBar;
class MonthlyReport;
class PassingTraffic;
class Scenery;
class ScreenshotMode;
class ShopPicker;
class StatusBarTop;
class StoreTouch;
class StoreView;

// The screen on which the game is played. It runs the state machine and holds what its parts share;
// the parts do the work. Time passes only in the state MAIN.
//
// The rules of building need no screen: see placement.h and demolition.h.
class SelectForm : public MyFormBase, public MainScreenFields, private StoreViewer {
 public:
  using STATE = MainState;

  // Zooms, in percent.
  static constexpr int PINCH_SCALE_MIN_PRIORITY_DRAWING = 45;
  static constexpr int PINCH_SCALE_MIN_PRIORITY_PERFORMANCE = 85;
  static constexpr int kZoomOutAllowance = 20;
  static constexpr int kDefaultScale = 50;
  static constexpr int kNoModel = -1;
  static constexpr int kNoSale = -1;

  SelectForm();
  ~SelectForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  bool OnTouchEvent(TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override;

  // --- States (select_form_states.cpp) ---
  static STATE GetState() { return state_.Get(); }
  // Sets a state and prepares it. `id` is the model of BUILD and BUILD_ROUTE.
  void changeState(STATE state, int id = kNoModel);
  // Straight back to MAIN, without the build marks and the soft keys.
  void LeaveMode();
  // Placing may slide the view to the spot it marks; when the mode ends the view goes back to
  // where the player had it, unless the player moved it himself meanwhile.
  void ReturnToThePlayersView();
  // A drag or a zoom of the player's: the view he leaves is his.
  void PlayerMovesTheView();
  // Enters the screenshot mode and leaves the soft keys as they are.
  void CaptureMode(int unlock_type);
  static bool isShowAllIconState() { return GetState() == STATE::MAIN || isCaptureState(); }
  static bool isCaptureState() {
    return GetState() == STATE::CAPTURE || GetState() == STATE::CAPTURE_EXE;
  }
  static bool isNowSelectRoad();  // the cursor lies on the road
  ChipModelData& BuildModel() const;
  bool IsBuildingStep() const;   // a stair or an escalator
  void ResetBuildFlag();         // clears the marks of where a model fits
  bool TenantMoveMode2(int no);  // takes the model in hand; always true
  // The cell that the player confirmed in a build mode in this update, once: a confirming tap's,
  // or the cursor's at a press of the select key. A tap and the key in one frame confirm once.
  std::optional<Address> TakeConfirmedCell();

  // --- The pace on a slow device ---
  void InitFpsBoost();
  int GetFpsSkipNum();

  // --- Screens and events ---
  bool IsTopForm() const;  // a transition does not count as covering it
  // Nothing lies over the store, not even a transition to or from a window.
  bool IsUncovered() const;
  // When a window last lay over the store, or the store came back from under one.
  int64_t LastCoveredMillis() const { return lastCoveredMillis_; }
  void SelectMainMenu(int index);
  static void EventCheck() { Simulation::GetInstance().RequestEventScan(); }

  // --- The view. Lengths are in display units: game pixels x 100 / zoom. ---
  int GetScaleMin() const { return scaleMin_ - zoomOutScale_; }
  static constexpr int GetScaleMax() { return 150; }
  void SetScale(int scale);  // keeps the view's centre where it is
  void SetScaleMin(int scale) { scaleMin_ = scale; }
  void SetZoomOutScale(int scale) { zoomOutScale_ = scale; }
  int ToDisplayUnits(int gamePixels) const;
  int ToGamePixels(int displayUnits) const;
  // What the view draws over the store while a place is chosen, which the marks keep clear of.
  std::vector<BoxI> CoversOverTheStore() const;
  int GetGameWidth() const;
  int GetGameHeight() const;
  // What the view draws across: its own width, and the columns that fill the part of a game
  // pixel beyond it at the window's edge.
  int GetDrawnWidth() const;
  bool CheckViewArea(int x, int y, int corrX, int corrY) const override;
  bool CheckViewAreaX(int x, int corrX) const override;
  bool CheckViewAreaY(int y, int corrY) const;
  static Pixel getCurrentOffset();
  static std::pair<int, int> GetActiveX();  // the scroll range, less a block on each side
  // Has the building, which is kept from frame to frame, drawn anew.
  void UpdateStaticRender() { isUpdateStaticRender_ = true; }
  // Whether developers' details may be drawn.
  static bool DrawDebug();

  // --- The parts. The status bar and the bottom bars exist from Init on. ---
  AmbientLife& ambientLife() const { return *ambientLife_; }
  BottomBars& bottomBars() const;
  CameraFlight& flight() const { return *flight_; }
  CameraKeys& cameraKeys() const { return *cameraKeys_; }
  Clouds& clouds() const { return *clouds_; }
  CursorPreview& cursorPreview() const { return *cursorPreview_; }
  HintedPlaceSlide& hintedPlaceSlide() const { return *hintedPlaceSlide_; }
  ExpansionTour& expansion() const { return *expansion_; }
  MonthlyReport& monthlyReport() const { return *monthlyReport_; }
  StatusBarTop& statusBar() const { return *statusBarTop_; }
  Scenery& scenery() const { return *scenery_; }
  ShopPicker& shopPicker() const { return *shopPicker_; }
  StoreTouch& touch() const { return *touch_; }
  // A window that the store opens while a press or a drag on the store or its buttons is under
  // way waits until the finger lifts, and one that it opens between the two taps on a shop waits
  // while the card of the first shows, so that the press does what the player aimed it at. So
  // does a window that falls due after a wait of its own, as the special floor's does once the
  // view has flown to the floor.
  bool IsPressUnderWay() const;
  // Besides, a window that the store opens of its own, not in answer to what the player did on a
  // screen over it, waits for the presses that came with the frame in which it fell due, and then
  // on alone until the player rests in the store, with no press for a moment, no mode of theirs
  // open and no window over it.
  bool KeepsWindowsHeld() const;
  // No mode of the player's is open and no window lies over the store, such as a shop's card that
  // they are reading, and for a while since then no press has come down and nothing has covered
  // the store: a player who closes a window with a key may click on at once.
  bool PlayerRestsSince(int64_t millis) const;
  // While the game's own flight to a shop is under way, with the buttons gone, or as a hint's
  // slide moves the view and a moment after: the store comes back as the player had it, for the
  // press to reach.
  bool GivesPressBack() override;
  // A window of the store's waits to open.
  bool HoldsWindows() const { return !heldWindows_.empty(); }
  // The store will open a window of its own before long: one waits to open or for its count to
  // run out, the view is to fly to a new special floor before its window comes or is on its way
  // there, or a shop that opens soon will make a special floor for the first time.
  bool HasAWindowOnItsWay() const;
  PressSettle& pressSettle() { return pressSettle_; }
  StoreView& storeView() const { return *storeView_; }
  PassingTraffic& traffic() const { return *traffic_; }

  static inline SelectForm* selectForm_ = nullptr;
  static inline MyLib::State<STATE> state_;

  // Set by other screens before they change the state.
  int saleId_ = kNoSale;  // EVENT: the sale to place

  int scaleMin_ = PINCH_SCALE_MIN_PRIORITY_DRAWING;
  int zoomOutScale_ = 0;  // how far the zoom may go below scaleMin_
  int ofsX = 0;           // the camera position that the display positions were made for
  int ofsY = 0;
  int offViewY = 0;  // by how much the view's height last changed
  int frame_ = 0;    // updates
  bool isUpdateStaticRender_ = false;

  // Shared by the build modes, their overlays and the touch.
  std::optional<Address> buildRoadStart_;   // of a route; in MOVE, the tenant picked up
  std::optional<Pixel> viewBeforePlacing_;  // the camera as a placing mode found it
  bool handedAModelWhileCovered_ = false;   // by the list over the store, as a row was chosen
  std::optional<Address> target_address;    // marked by the previous tap
  Address moveAddress;                      // where the preview last stood inside the store
  int cost_buildTenant = 0;
  int cost_buildRoad = 0;
  bool showCursor_ = false;      // until the camera's count of frames runs out
  bool showCursorNo_ = false;    // the model does not fit at the cursor
  bool showDescription = false;  // the sale gauge is being touched

  // What the store view last drew to be tapped, in display units.
  std::optional<BoxI> build_rect_tmp;
  std::optional<BoxI> priceLabel;  // the price over the ghost
  std::optional<BoxI> floorSign;   // the floor's name beside it
  std::vector<BoxI> expand_rect_tmp;
  std::optional<BoxI> rival_rect;

 private:
  void InitZoom();
  void CheckScreenSize();
  void FitViewSize();
  void NoteUncovering();
  bool WasOnTopLastFrame() const;
  void FinishLastFrame();
  void CountDownCursor();
  int CountSteps();
  void Step(bool first);
  void UpdateDispPos();
  void UpdateDelaySubForm();
  enum class Told { WINDOW, TALK };
  void HoldWindow(const FormPtr& window, StoreNotice::Over over, Told told = Told::WINDOW);
  // A shop has been tapped once, and the card over it still shows.
  bool IsShopCardUp() const;
  void OpenHeldWindows();
  struct HeldWindow;
  using OpenedTogether = std::vector<HeldWindow>;
  // The windows that came unasked and opened at once give a press that comes down on them in
  // their first moments to what lay under them, as if they had not come, and wait again for the
  // player's rest in the store. They do so once: when they come again, such a press does nothing,
  // lest a player who clicks steadily send them away for ever. A talk on top stays through such a
  // press, which then does nothing.
  void LetThemGivePressesBack(OpenedTogether opened);
  static void LetItFollowTheOneBefore(const HeldWindow& held);
  // The windows that came together as their way back knows them.
  struct WeaklyOpenedTogether {
    OpenedTogether held;  // without their windows
    std::vector<std::weak_ptr<FormPtr::element_type>> windows;
    OpenedTogether Strongly() const;
    // One of them has been read and closed, so those under it come up as it closes.
    bool OneHasClosed() const;
  };
  std::function<bool()> WayBack(const std::shared_ptr<WeaklyOpenedTogether>& together);
  void TakeBack(const OpenedTogether& opened);
  bool PlayerRests(const HeldWindow& held) const;
  bool WaitsForTheRest(const HeldWindow& held) const;
  void Ch_cursorNo();

  void PrepareBuilding(int id);
  void OfferSpotInView();
  void PreparePicking();
  void RunState();
  void AgeHudCards();
  void StateMain();
  // What the store asks of its viewer (select_form_tick.cpp).
  void AfterCalendarTick(bool monthBegan) override;
  void AfterStoreTick() override;
  void Show(const StoreNotice& notice) override;
  void ShowCompletedSpFloor(const StoreNotice& notice);
  MainState State() const override { return GetState(); }
  bool ShowsAllIcons() const override { return isShowAllIconState(); }
  bool IsOnTop() const override { return IsTopForm(); }
  bool DrawsMiddleWindow() const override;
  int ViewWidth() const override;
  int ViewHeight() const override;
  int VisibleWidth() const override { return GetGameWidth(); }
  int VisibleHeight() const override { return GetGameHeight(); }
  int SkyAlpha() const override { return skyAlpha; }
  void InsertGameObject(const GameObject& object) override;
  void ReadMainKeys();
  void OpenDebugMenu();
  void StateFocus();
  void StateMenu();

  void AddCameraRegion(Graphics& g);
  void DrawStateWindows(Graphics& g);
  void DrawHud(Graphics& g);
  void DrawCapture();

  std::unique_ptr<AmbientLife> ambientLife_;
  std::unique_ptr<BottomBars> bottomBars_;
  std::unique_ptr<CameraFlight> flight_;
  std::unique_ptr<CameraKeys> cameraKeys_;
  std::unique_ptr<Clouds> clouds_;
  std::unique_ptr<CursorPreview> cursorPreview_;
  std::unique_ptr<DestroyMode> destroyMode_;
  std::unique_ptr<ExpansionTour> expansion_;
  std::unique_ptr<FrameSkip> pace_;
  std::unique_ptr<HintedPlaceSlide> hintedPlaceSlide_;
  int stepsPerFrame_ = 1;  // the test aid's, read as the store opens
  std::unique_ptr<MainMenuBar> mainMenu_;
  std::unique_ptr<MonthlyReport> monthlyReport_;
  std::unique_ptr<Scenery> scenery_;
  std::unique_ptr<ScreenshotMode> screenshot_;
  std::unique_ptr<ShopPicker> shopPicker_;
  std::unique_ptr<StatusBarTop> statusBarTop_;
  std::unique_ptr<StoreTouch> touch_;
  std::unique_ptr<StoreView> storeView_;
  std::unique_ptr<PassingTraffic> traffic_;

  ViewerRegistration viewing_{*this};
  PressSettle pressSettle_;
  FormPtr tmp_delaySubForm;  // opened when its count has run out
  struct HeldWindow {
    FormPtr window;
    StoreNotice::Over over;
    // Told of in the store's own update, not in answer to what the player did on another screen,
    // or taken back once it gave a press back: it waits for them to rest in the store.
    bool ofItsOwn = false;
    // Not in answer to a press: of its own, or told of by a screen at a moment of its own. It gives
    // a press in its first moments back.
    bool unasked = false;
    // Gave a press that came down on it in its first moments back to the store once already.
    bool gavePressBack = false;
    // A talk reads every press as the next line, and keeps to its own way with presses.
    bool isTalk = false;
    int heldAt = 0;  // the update
    int64_t heldAtMillis = 0;
  };
  std::vector<HeldWindow> heldWindows_;  // oldest first
  int heldSince_ = 0;                    // the update in which the oldest was held
  int64_t lastCoveredMillis_ = 0;        // a window lay over the store then, or it just came back
  bool tookWindowsBack_ = false;         // the windows over the store went at the player's press
  int tmp_delaySubFormCnt = -1;
  int currentView_W = 0;
  int currentView_H = 0;
  std::optional<int> heightBeforePause_;
  int effect_frame = 0;     // steps waited at the point in focus
  bool flg_update = false;  // another screen may have changed which models are new
  bool updatedBefore_ = false;
  bool updating_ = false;  // within Update
  int selectChip_ = -1;
  int selArea_ = -1;
};

}  // namespace game
