#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "game/screens/runtime/custom_key_id.h"
#include "game/screens/runtime/form_editor.h"
#include "game/screens/runtime/key_focus.h"
#include "game/screens/runtime/opening_press.h"
#include "game/screens/runtime/press_run.h"
#include "game/screens/runtime/sub_form.h"
#include "game/screens/runtime/timeline.h"
#include "game/screens/runtime/touch_effect_controler.h"

namespace fw {
class TouchComponent;
}  // namespace fw

namespace game {

class ScrollList;

namespace ui {
class LayoutView;
struct Layout;
}  // namespace ui

// The base of every screen that is described by a layout. It draws the layout, plays its timeline,
// turns touches and keys into calls of the hooks below, and closes the screen exactly once.
// docs/screens.md tells how to write one.
class SubFormEx : public SubForm {
 public:
  enum class STATE { HIDE, FADE_IN, STAY, FADE_OUT };
  enum class EVENT_ID { START, OPENED, END };
  static constexpr int kEventCount = 3;
  using OnEvent = std::function<void(const String& name, SubFormEx& screen, EVENT_ID event)>;

  // A widget as it was drawn, from the corner of the view.
  struct DrawnWidget {
    Area area;    // the part of it that a clip leaves in sight
    String text;  // null unless it shows one
    int alpha = 255;
    int regionsBefore = 0;  // the touch regions of the view before it was drawn
    bool isWindowFrame = false;
    Area painted;  // all of it, as if nothing clipped it
  };

  static constexpr int WAIT_SELECT_FRAME = 6;
  static constexpr int SCREEN_EFFECT_FRAME = 30;  // of a fade in or out
  static constexpr int kNoCloseEffect = -1;

  SubFormEx();
  ~SubFormEx() override;

  // The layout alone, without its screen's rules or hand-drawn parts. Null for an unknown id.
  static std::shared_ptr<SubFormEx> MakeFormEditor(FORM_EDITOR id);
  // In debug builds, names the screen and adds the preview's paging buttons (USER2 and USER1).
  void ShowDebugButton(const String& subFormName, bool showButtons);

  // Safe to run again. An override calls this first.
  bool Init() override;
  // Screens take part through OnUpdate and OnUpdated, which stop once the screen has closed.
  bool Update() final;
  void Draw(Graphics& g) override;
  bool OnTouchEvent(TouchEvent& event) override;
  void SetTouchValue(int type, int value) override;
  // A screen reads the back key itself, as its back soft key or as BACK, which a talk or a
  // message ignores. So the quit question is left to the screens beneath that have no way back.
  bool ProcessBackKey() override { return true; }

  // --- Closing. Each runs OnFinish at once; on a closed screen each does nothing. ---

  bool Pop();
  bool Pop(int result);
  bool Pop(bool) = delete;
  // Also gives the soft keys back the captions that they had before.
  bool Final();
  // Closes in the next update.
  void RequestEnd() { bEnd_ = true; }
  bool IsFinished() const { return isFinished_; }
  bool IsSelectBack() const { return isSelectBack_; }
  // Counts the window's closing down by one update, and closes the screen once it has run out.
  // True while it still runs. Hides the countdown of the plain sub-screen, which pops directly.
  bool UpdateFinishProduction();
  // For the window: the frame of its closing effect, negative while it still shows in full, or
  // null when it is not closing. The last frame of the countdown is used up by this.
  std::optional<int> TakeWindowCloseFrame();

  // --- A window that comes unasked ---

  // The window comes of its own, not at the player's asking. For its first moments, before a
  // player can have seen it come, it reads no key, nor a key held down from then, and a press that
  // comes down on it was aimed at what lay under it: `giveBack` takes the window off the stack, so
  // that the press goes there. Without one, as for a window that has given a press back already and
  // come again, or for one that stays through such a press, the press does nothing and the window
  // stays. `giveBack` answers whether it sent the press under; where the window only came up as one
  // over it closed, the press was aimed at that one, and it does not.
  void ComeUnasked(std::function<bool()> giveBack);
  // Whether a press that comes down on the window now goes under it; it has been handed to
  // `giveBack` when so.
  bool GivesPressBack() override;
  // The window is one of those that come in turn, each as the one over it closes, as after a talk
  // or in the chain after a claim: whenever it comes on top at a press, the presses that a hand
  // gives on at that point were meant for what closed, and it takes none until the hand has
  // rested (see PressRun).
  void ComeAfterAnother() { comesAfterAnother_ = true; }
  // A press at the point where the press that brought the window on top came down would still be
  // taken for one meant for what lay there before.
  bool TakesNoPressThereYet() const { return pressRun_.IsGoingOn(); }
  // Leaves the stack at once without closing, to come again later as it was.
  void Withdraw();
  // The window came unasked so short a while ago that the player cannot have seen it yet, or it has
  // not yet shown what it holds.
  bool IsUnseen() const;

  // --- Children ---

  using SubForm::Push;
  // Opens `form` above this screen, and says whether this screen hides while it is covered.
  bool Push(const FormPtr& form, bool isHideWhenNotTopForm);

  // Opens `child`; once it has closed, the next update passes its `result_` to `then`.
  void Await(const std::shared_ptr<MyFormBase>& child, std::function<void(int result)> then);
  // Asks a yes/no question, which is already translated.
  void Ask(const String& question, std::function<void()> onYes, std::function<void()> onNo = {});
  // The same for a question whose yes spends money, hearts or points.
  void AskToSpend(const String& question, std::function<void()> onYes,
                  std::function<void()> onNo = {});

  // --- Keys ---

  // They stay, where captions given as texts last only until the next update.
  void SetSoftLabel(SoftLabel::SOFT left, SoftLabel::SOFT right,
                    SoftLabel::SOFT soft3 = SoftLabel::MAX,
                    SoftLabel::SOFT soft4 = SoftLabel::MAX) override;
  using SubForm::SetSoftLabel;
  // Unlike AppData's, this leaves the press for the runtime to see too.
  bool IsPushSoftLabel(SoftLabel::SOFT label) const;
  static bool IsTap(Key::ID key) { return key == Key::_0 || key == Key::SELECT; }
  // For OnTouch: a tap before the event skips to it, and a later one closes the screen.
  void SkipOrClose(Key::ID key, int eventId);
  // In the latest update.
  bool IsHeld(Key::ID key) const { return heldKey_ == key; }
  bool IsRowHeld(int id) const { return heldRow_ == id; }
  // The key last clicked, and the row last pressed (-1 after a key).
  Key::ID GetTouchId() const { return touchedKeyId_; }
  int GetTouchScrollListId() const { return touchedScrollListId_; }
  // Choose a key as the player would. True when that closed the screen.
  bool InputKey(Key::ID key, bool isHideAfterSelect = false);
  bool InputCustomKey(CUSTOM_KEY_ID key, bool isHideAfterSelect = false);
  // The region that the latest draw registered for a key, or null.
  static TouchComponent* GetTouchComponent(Key::ID key);
  // Offer a choice straight to the hooks, without the sound, the flash or the delay.
  bool SetClick(Key::ID key) { return OnClick(key); }
  bool SetClick(CUSTOM_KEY_ID key) { return OnClickCustom(key); }
  bool SetTouch(Key::ID key) { return OnTouch(key); }
  bool SetTouch(CUSTOM_KEY_ID key) { return OnTouchCustom(key); }
  bool SetSelectedScrollList(int id) { return OnSelectedScrollList(id); }

  // --- The layout's moving parts. A constructor may use them once it has set the fields. ---

  // Lists count in the order of the layout. The list is first resized to its bound count.
  ScrollList& GetList(int index = 0);
  bool IsTyping();
  void FinishTyping();

  void PlayTimeLine() { GetTimeline().SetPlaying(true); }
  void StopTimeLine() { GetTimeline().SetPlaying(false); }
  int CurrentTimeLineFrame() { return GetTimeline().Frame(); }
  void GotoTimeLineFrame(int eventId) { GetTimeline().GoTo(eventId); }
  int GetTimeLineFrame(int eventId) { return GetTimeline().FrameOf(eventId); }
  bool IsOnTimeLineFrame(int eventId) {
    return CurrentTimeLineFrame() == GetTimeLineFrame(eventId);
  }
  bool IsBeforeTimeLineFrame(int eventId) {
    return CurrentTimeLineFrame() < GetTimeLineFrame(eventId);
  }
  Timeline& GetTimeline();

  // --- The view ---

  static int GetGameWidth();
  // One more than the view's own height.
  static int GetGameHeight();
  static bool IsScreenTate();
  // A tall view leaves room beside a window.
  static bool IsOpenSpaceLeftRight() { return IsScreenTate(); }
  static bool IsSystemLanguage() { return true; }
  void SetPos(int dx, int dy);
  // The window has opened and shows its contents.
  bool IsNotEffectStartOrEnd() const { return isNotEffectStartOrEnd_; }
  bool IsFadingOut() const { return subFormState_ == STATE::FADE_OUT; }
  // The window or its buttons are still opening.
  bool IsOpenEffect() const;

  static inline OnEvent onEvent_;
  std::array<bool, kEventCount> isEnableEvent_ = {true, true, true};  // which go to onEvent_
  static inline bool IsSpeedPriority = false;  // covered screens hide at once

  KeyFocus keyFocus_;
  static constexpr int kBeforeOpening = -2;
  int loopCounterEx_ = kBeforeOpening;  // updates; the window opens from 0 to 4, its buttons 5 to 8
  int pageNum_ = 0;
  int maxPage_ = 0;
  Key::ID keyIdPageLeft_ = Key::MAX;  // page arrows set these
  Key::ID keyIdPageRight_ = Key::MAX;
  SoftLabel::SOFT softId1_ = SoftLabel::MAX;  // MAX until Init takes the layout's
  SoftLabel::SOFT softId2_ = SoftLabel::MAX;
  SoftLabel::SOFT softId3_ = SoftLabel::NONE;
  int waitSelectCounter_ = 0;  // updates until a flashing key is delivered
  bool bScrollListStay_ = false;
  bool isHideWhenNotTopForm_ = true;  // false suspends the layout's hideWhenCovered
  bool isIncludeKeyInputOnTouch_ = true;
  bool isModule_ = false;  // reads no keys but back
  bool isUseBlur_ = true;
  bool isUseScreenFadeIn_ = false;
  bool isUseScreenFadeOut_ = false;
  bool isUseFinishProduction_ = true;  // a faded close also plays the window's closing
  // Updates left of the window's closing; kNoCloseEffect when it is not closing.
  int finishFrame_ = kNoCloseEffect;
  std::function<void(const DrawnWidget&)> onWidgetDrawn_;  // for tests
  OpeningPress broughtOnTopBy_;  // the press that last brought the screen on top, if one did

  // Shows the page `pageNum_`.
  virtual void UpdatePage() {}

 protected:
  // Called once, when the layout is first needed.
  virtual ui::Layout Describe() = 0;

  // A window that came unasked and stays on the screen through a press in its first moments,
  // instead of giving the press back to what lay under it.
  virtual bool StaysThroughAnUnseenPress() const { return false; }

  // Before and after the runtime's step (animations, timeline, keys).
  virtual void OnUpdate() {}
  virtual void OnUpdated() {}
  // Under and over the layout, with the origin at the corner of the view.
  virtual void DrawBefore(Graphics& /*g*/) {}
  // The layout hides itself while a screen above has finished opening over it.
  bool IsCovered();
  // Whether the latest press came within a double tap's time and distance of the one that brought
  // this screen on top: the click that opened it, or that closed the talk or window over it. It was
  // aimed at what lay there before, so a screen whose choice acts at once takes none.
  bool PressCameTooSoonOnTop() const { return broughtOnTopBy_.LatestCameTooSoon(); }
  virtual void DrawAfter(Graphics& /*g*/) {}

  // A key has been chosen. True flashes its button and delays OnTouch; false calls OnTouch at
  // once. The base offers the key to the lists, and answers whether it has a button that flashes.
  virtual bool OnClick(Key::ID key);
  virtual bool OnClickCustom(CUSTOM_KEY_ID /*key*/) { return false; }
  // A choice is delivered. True closes the screen.
  virtual bool OnTouch(Key::ID /*key*/) { return true; }
  virtual bool OnTouchCustom(CUSTOM_KEY_ID /*key*/) { return true; }
  virtual bool OnSelectedScrollList(int /*id*/) { return true; }
  // False refuses to go back.
  virtual bool OnSelectBack() { return true; }
  virtual void OnTouchTextInput(Key::ID /*key*/) {}
  virtual void OnHold(Key::ID /*key*/) {}
  virtual void OnHoldCustom(CUSTOM_KEY_ID /*key*/) {}
  virtual void OnHoldRow(int /*id*/) {}
  virtual void PlaySe(Key::ID /*key*/) {}
  virtual void PlaySeCustom(CUSTOM_KEY_ID /*key*/) {}
  virtual void PlaySeScrollList() {}
  virtual void OnTimeLineEvent(int /*eventId*/) {}
  // The screen is closing: grant rewards and push what follows.
  virtual void OnFinish() {}
  virtual void OnFinishByKey(Key::ID /*key*/) {}
  virtual void OnFinishByCustomKey(CUSTOM_KEY_ID /*key*/) {}

  Key::ID keyId_ = Key::MAX;  // the latest choice is one of these two
  CUSTOM_KEY_ID customKeyId_{};

 private:
  friend class ui::LayoutView;
  friend class LayoutPreview;

  ui::LayoutView& View();
  bool IsClosed() const { return isFinished_ || IsFadingOut(); }
  void SetState(STATE state);
  void Report(EVENT_ID event);
  void NoteComingOnTop();
  void CollectAnswer();
  void Reopen();
  void AwaitAnswer(const std::shared_ptr<MyFormBase>& question, std::function<void()> onYes,
                   std::function<void()> onNo);
  void InitOnce();
  void UpdateLayout();
  void StartSounds();
  void StepState();
  void StateStay();
  // Without a fade, or when it is forced at the end of one, the screen leaves the stack.
  void Finishing(bool isForcedFinish);
  void StartFadeOut();

  // Those that answer are true when no further input is to be read in this update.
  bool StateStaySub();
  bool DeliverDelayedChoice();
  bool GoBack();
  void ReadKeys();
  void ReadRow(int keyState);
  void ReadCustomKey(int keyState);
  bool ReadKey(Key::ID key);
  bool UpdateKeyFocus();
  bool Press(const KeyFocusRect& rect);
  void PressPageKey(Key::ID key);
  void TurnPage(int step);
  // True when the screen is to close.
  bool SetOnTouch(Key::ID key);
  void StartDelay(Key::ID key);
  void UpdateEffect(Key::ID key);

  bool IgnoresKeys();
  bool ReleasesASeenPress();
  int HeldKeys();

  bool IsHiddenByTopForm() const;
  void DrawOverlays(Graphics& g);
  void DrawDebugOverlay(Graphics& g);
  void DrawThirdSoftKey(Graphics& g);
  void DrawFade(Graphics& g) const;

  std::unique_ptr<ui::LayoutView> layoutView_;
  Timeline timeline_;
  STATE subFormState_ = STATE::HIDE;
  int stateCounter_ = 0;
  bool isDoneInit_ = false;
  bool isFirstDraw_ = true;
  bool isNotEffectStartOrEnd_ = false;
  bool isSelectBack_ = false;
  bool isFinished_ = false;
  bool isMusicSilenced_ = false;
  bool bEnd_ = false;
  int leftX_ = 0;
  int topY_ = 0;
  String oldSoftLabelLeft_ = "";
  String oldSoftLabelRight_ = "";

  TouchEffectControler touchEffectManager_;
  Key::ID touchedKeyId_ = Key::MAX;
  int touchedScrollListId_ = -1;
  Key::ID heldKey_ = Key::MAX;
  int heldRow_ = -1;
  bool hasSkipped_ = false;  // in this update

  bool cameUnasked_ = false;
  std::function<bool()> giveBack_;           // while the window may still be unseen
  std::optional<int64_t> firstOnTopMillis_;  // of a window that came unasked
  int keysHeldUnseen_ = 0;                   // key bits down since its first moments
  bool pressCameUnseen_ = false;             // the pointer went down in its first moments
  bool comesAfterAnother_ = false;
  PressRun pressRun_;  // of the press that last brought the window on top

  std::shared_ptr<MyFormBase> awaited_;
  std::function<void(int result)> onAnswer_;

  String subFormName_;
  bool debug_ = false;
};

}  // namespace game
