#pragma once

#include <array>
#include <optional>

#include "framework/base/jthread.h"
#include "game/screens/runtime/my_form_base.h"
#include "game/screens/runtime/rect.h"
#include "game/store/delay_event.h"

namespace game {

class ChipModelData;
class ServiceData;
class TenantData;

// The base of every screen that opens above another. Its kind chooses its soft keys and its window,
// and a few simple kinds need no subclass.
class SubForm : public MyFormBase, public JRunnable {
 public:
  enum class TYPE {
    TALK,
    DIALOG,
    DIALOG_HOME,
    DIALOG_STAMINA,
    CONFIG,
    WAIT,
    MANUAL,
    NOTES,
    BUILDING_COMP = 11,
    OBSTACLE,
    POPUP_CONTENTS,
    STORE_INVITE,
    WEB_VIEW,
    TAPJOY,
    INTERSTITIAL_AD,
    TWITTED,
    REVIEWED,
    DIALOG_REVIEWED,
    SYSTEM_MENU,
    WINDOW_FORM_EDITOR,
    TEST,
    TEST2,
    DEBUG_FORM,
    TITLE,
    MAX,
  };
  enum class WINDOW { NONE = -1, BASE, DIALOG, TALK, FULL, MAX };

  static constexpr int WINDOW_FLAG_CANCEL_BUTTON = 1;
  static constexpr int WINDOW_FLAG_NO_EFFECT = 2;
  static constexpr int FINISH_PRODCTION_TIME = 8;
  static constexpr int MENUHEIGHT_L = 26;
  static constexpr int MENUHEIGHT_M = 24;
  static constexpr int NEWS_LINES = 6;
  static constexpr int DLGID_RETRY = 98;
  static constexpr int DLGID_GIVE_UP = 99;
  static constexpr const char* BUTTONSTR_HAI_IIE = "はい\tいいえ";
  enum : int { PRODUCTION_NONE, PRODUCTION_OPENING, PRODUCTION_CLOSING };
  enum : int { THTYPE_INTERSTITIAL_AD };
  enum : int { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCEED, THSTATE_FAILED };
  enum : int {
    EVENT_HAPPY,
    EVENT_UNHAPPY,
    EVENT_SPECIAL,
    EVENT_REPORT_START,
    EVENT_REPORT_RESULT,
    EVENT_PRIZE,
    EVENT_END,
  };
  enum : int {
    BOX_TYPE_WND_FULL,
    BOX_TYPE_WND_TOP_SPACE,
    BOX_TYPE_WND_UNDER_SPACE,
    BOX_TYPE_WND_BOTH_SPACE,
    BOX_TYPE_WND_SIDE_SPACE,
    BOX_TYPE_DLG_FULL,
    BOX_TYPE_DLG_TOP_SPACE,
    BOX_TYPE_DLG_UNDER_SPACE,
    BOX_TYPE_DLG_BOTH_SPACE,
  };
  enum : int {
    ANIME_DISP_MODE_NORMAL,
    ANIME_DISP_MODE_TENMETU,
    ANIME_DISP_MODE_CLIPLINE,
    ANIME_DISP_MODE_COUNTER,
  };

  // The settings screen's rows, by their place in the setting table, which the screen checks.
  enum : int {
    CONFIG_QUALITY,
    CONFIG_SPEED,
    CONFIG_BGM,
    CONFIG_SE,
    CONFIG_ORIENTATION,
    CONFIG_ZOOM,
    CONFIG_SCREEN,
  };

  explicit SubForm(TYPE type = TYPE::TALK, int x = 0, int y = 0);

  // Each makes a screen for the caller to push.
  static SubFormPtr MakeDialog(const String& text);
  // Always yes or no, whatever the buttons.
  static SubFormPtr MakeDialog(const String& text, const String& button, int defaultButton);
  static SubFormPtr MakeWait(int wait);
  static SubFormPtr MakeNotes(const String& caption, const String& text);
  static SubFormPtr MakeWebView(const String& url);
  static SubFormPtr MakeShareWindow(int type);
  static SubFormPtr MakeReviewed(int type);
  static SubFormPtr MakeTapJoy(int type);
  static SubFormPtr MakeInterstitialAd();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  String ToString() const override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  // Shows the soft keys of its kind.
  void SetSoftlabel();

  // --- The opening and closing of a window drawn by DrawWindowProduction ---

  void InitWindowProduction() { prodctionStep_ = PRODUCTION_OPENING; }
  void PopWindowProduction() { prodctionStep_ = PRODUCTION_CLOSING; }
  bool CheckWindowProduction() const;
  // False when none is running. The end of a closing pops the screen.
  bool UpdateWindowProduction();
  // Counts finishFrame_ down, and then pops.
  bool UpdateFinishProduction();

  // --- Menus, the two-step choice, sharing and the worker ---

  struct MenuEntry {
    int menuId = 0;
    int state = 0;
  };
  void AddMenu(int menuId, int state) { menus_.push_back({menuId, state}); }
  bool IsMenu() const { return false; }
  SubFormPtr MakeSubMenu(TYPE type, int x, int y, int menuIndex);
  void UpdateMenuLayout();
  void InitFormation();
  void UpdateFormation();
  void SetCaptureMode();
  void ThreadStart(int type);
  void Run() override;

  // --- Drawing ---

  virtual int AddOriginX() { return 0; }
  virtual int AddOriginY() { return 0; }
  using MyFormBase::DrawWindow;
  // Leaves the window's corner pushed as the origin. True once the content may be drawn.
  bool DrawWindow(Graphics& g, const String& title, int flag, const ImagePtr& imageWindow = nullptr,
                  const ImagePtr& imageCancel = nullptr);
  bool IsDrawWindowEnd() const;
  void DrawWindowProduction(Graphics& g, int x, int y, int resId, int sebId, int sebFrame) const;
  static Pos DrawWndBox(Graphics& g, int type);
  static void _DrawWndBox(Graphics& g, int x, int y, int w, int h);
  static BoxI FillCaption(Graphics& g, int x, int y, int w, int h, int color);
  // Three rings, from the outside in, and a fill.
  static BoxI FillCaption4(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                           int color3, int color4);
  // Moves the origin to where an object is centred in the view, or in a band at its top.
  static Pos SetOffsetPosCenter(Graphics& g, int object_w, int object_h, int offSet_y = 0,
                                std::optional<int> drawArea_h = {});
  static void DrawArrowLR(Graphics& g, int touchAnchor, bool bEnableButton,
                          ImagePtr imageLR = nullptr);
  static void DrawWidthFitImage(Graphics& g, int x, int y, const Seb& seb, const ImagePtr& img,
                                int frame, int widthSize, int anchor, bool flip);

  // --- A shop's parameters: quality, topic, income, upkeep and stock ---

  static Array<int> GetTenantBaseParam(const ChipModelData& model, int lv);
  static Array<int> GetTenantParamLv(TenantData& t_data, int lv);
  static int GetRateServiceIntroduce(const ServiceData& service, TenantData& t_data);
  static void Draw_paramEffect(Graphics& g, int dx, int dy, int mode, int value,
                               const Array<int>& param, bool flg_sign = false, int seb_id = -1);
  static void _DrawUnderParameter(Graphics& g, const Array<int>& nParam, const String& text,
                                  bool sign, int color);
  static Array<int> IntegerVectorToIntAry(const Vector<int>& ary) { return ary.ToArray(); }

  TYPE type_ = TYPE::TALK;
  WINDOW winType_ = WINDOW::BASE;
  int x_ = 0;
  int y_ = 0;
  bool untilActiveHide_ = true;   // holds back the drawing of the simple kinds
  int wait_ = 0;                  // frames
  int64_t touchInvalidTime_ = 0;  // touches are ignored for a moment from this time on
  int humanCharaIndex_ = 0;       // who speaks
  int prodctionStep_ = PRODUCTION_NONE;
  int prodctionFrame_ = 0;
  int finishFrame_ = -1;                  // what is left of the window's closing; -1 before it
  std::optional<DelayEvent> delayEvent_;  // a script that goes on when the screen has closed
  std::shared_ptr<ResourceManager> resLineupLayout_;  // released when the screen has closed

  std::vector<MenuEntry> menus_;
  std::weak_ptr<SubForm> submenuParent_;
  int submenuIndex_ = 0;
  int menuHeight_ = MENUHEIGHT_L;

  // Touch values.
  int select_ = 0;
  int selRanking_0 = 0;
  int selLobi = 0;

  // For the kinds and the subclasses to use as they like.
  int jingle_ = -1;
  int frame_ = 0;
  int frame2_ = 0;
  int page_ = 0;
  int value1_ = 0;
  int value2_ = 0;
  int value3_ = 0;
  int value4_ = 0;
  String text_;
  String text2_;
  Array<String> textAry_;
  Array<String> selectButtons_;
  bool bool1_ = false;
  ImagePtr img_;
  Array<int> list1_;
  Array<int> list2_;
  Array<int> list3_;
  Array<Array<int>> qlist1_;
  Vector<int> ary1_;
  Vector<int> ary2_;
  int arg1_ = 0;
  int arg2_ = 0;
  int waitArg_ = 0;
  int dialogId_ = 0;  // DLGID_GIVE_UP or DLGID_RETRY, for a subclass that asks one of those

 private:
  struct WindowLook;

  static constexpr int kProductionFrames = 5;

  int* FindTouchValue(int type);
  void UpdateKind();
  void UpdateBuildingComplete();
  void UpdateClosableWindow(bool (*wantsToClose)());
  void UpdateOfferWall();
  void InitShareWindow();
  void UpdateShareWindow();
  void UpdateReviewed();
  void ResumeDelayedScript();
  bool ChooseInFormation();
  void AdvanceFormation();

  Pos DrawingOrigin();
  bool IsKindVisible() const;
  void DrawPopupContents(Graphics& g);
  int WindowFrame() const;
  WindowLook CurrentWindowLook() const;
  void DrawWindowBackground(Graphics& g) const;
  void DrawWindowBody(Graphics& g, const String& title, int flag, WindowLook look,
                      const ImagePtr& imageWindow, const ImagePtr& imageCancel) const;

  int threadType_ = THTYPE_INTERSTITIAL_AD;
  JThread th_;
};

}  // namespace game
