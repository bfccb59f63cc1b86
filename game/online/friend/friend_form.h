// The friend screen. Each instance is one page of the friend feature, chosen by its type when it
// is made: the nickname entry and renaming, the list of friends with its applicant row, the
// search by friend ID, sending, approving and refusing requests, removing a friend, the
// explanation, error reports and the two pages of the new-friend bonus. A page opens another by
// pushing a new FriendForm above itself and closes by popping itself.
//
// Every server exchange runs on a worker while the page draws the connecting indicator and reads
// no keys. The worker only talks to the server; what it found is applied on the UI thread, which
// then hands the page back to its keys. The worker shares ownership of the page, so a page that
// leaves the stack meanwhile lives until its exchange has ended.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/jthread.h"
#include "framework/graphics/graphics.h"
#include "framework/media/text_layout.h"
#include "game/online/friend/friend.h"
#include "game/screens/runtime/my_form_base.h"
#include "game/screens/runtime/sub_form_dialog.h"
#include "res/friend.h"

namespace fw {
class ResourceManager;
}

namespace game {

class FriendData;

class FriendForm : public MyFormBase {
 public:
  static constexpr int FORMID_FRIEND = 901;

  enum : int {
    TYPE_INPUT_NAME,
    TYPE_RENAME,
    TYPE_FRIEND_LIST,
    TYPE_SEARCH,
    TYPE_APPLY,
    TYPE_APPLY_CONFIRM,
    TYPE_APPROVE,
    TYPE_APPROVE2,
    TYPE_REFUSE,
    TYPE_REFUSE2,
    TYPE_ERROR_MSG,
    TYPE_ABOUT_FRIEND,
    TYPE_NEW_FRIEND_BONUS1,
    TYPE_NEW_FRIEND_BONUS2,
    kTypeCount
  };

  static constexpr int FRIEND_LIST_MAX = 5;  // rows of one list page
  static constexpr int PLAY_BONUS_END_FRAME = 24;
  static constexpr int PLAY_BONUS2_END_FRAME = 50;
  static constexpr int NEWFRIEND_BONUS_MAX = 10;  // new-friend bonuses in a player's whole life

  // The animations of the screen's own set.
  enum : int {
    RESFRIEND_SEB_TRIAL = RESFRIEND_SEB::TRIAL,
    RESFRIEND_SEB_STUDENT = RESFRIEND_SEB::STUDENT,
    RESFRIEND_SEB_OBJ01 = RESFRIEND_SEB::OBJ01,
    RESFRIEND_SEB_EXCLAMATION_MARK00 = RESFRIEND_SEB::EXCLAMATION_MARK00,
    RESFRIEND_SEB_EFFECT00 = RESFRIEND_SEB::EFFECT00,
    RESFRIEND_SEB_FOUNDATION = RESFRIEND_SEB::FOUNDATION,
    RESFRIEND_SEB_JUMP_ASSIST00 = RESFRIEND_SEB::JUMP_ASSIST00,
    RESFRIEND_SEB_JUMP_ASSIST01 = RESFRIEND_SEB::JUMP_ASSIST01,
    RESFRIEND_SEB_TALK_ASSIST00D = RESFRIEND_SEB::TALK_ASSIST00D,
    RESFRIEND_SEB_TALK_ASSIST00R = RESFRIEND_SEB::TALK_ASSIST00R,
    RESFRIEND_SEB_TALK_ASSIST01D = RESFRIEND_SEB::TALK_ASSIST01D,
    RESFRIEND_SEB_TALK_ASSIST01R = RESFRIEND_SEB::TALK_ASSIST01R,
    RESFRIEND_SEB_CLAP_ASSIST00D = RESFRIEND_SEB::CLAP_ASSIST00D,
    RESFRIEND_SEB_CLAP_ASSIST00R = RESFRIEND_SEB::CLAP_ASSIST00R,
    RESFRIEND_SEB_CLAP_ASSIST01D = RESFRIEND_SEB::CLAP_ASSIST01D,
    RESFRIEND_SEB_CLAP_ASSIST01R = RESFRIEND_SEB::CLAP_ASSIST01R,
    RESFRIEND_SEB_GET = RESFRIEND_SEB::GET,
  };

  static constexpr int COLOR_WHITE = Graphics::GetColorOfRGB(255, 255, 255);
  static constexpr int COLOR_BLACK = Graphics::GetColorOfRGB(0, 0, 0);
  static constexpr int COLOR_RED = Graphics::GetColorOfRGB(255, 0, 0);
  static constexpr int COLOR_GREEN = Graphics::GetColorOfRGB(0, 255, 0);
  static constexpr int COLOR_BLUE = Graphics::GetColorOfRGB(0, 0, 255);
  static constexpr int COLOR_AQUA = Graphics::GetColorOfRGB(0, 128, 255);

  // Touch-value types: the second cursor, and the first.
  static constexpr int kSecondCursorValue = 0x3E80000;
  static constexpr int kCursorValue = 0xA0000;

  FriendForm();
  explicit FriendForm(int type);

  // An error page: the message laid out above, the sub-message under it.
  static std::shared_ptr<FriendForm> MakeErrorMsgForm(const String& msg, const String& msgSub);
  // The report of a failure: the default text when `msg` is empty; "<0>"... filled from `args`.
  // A text in one part is a message box; one in two parts ("&" between) an error page.
  static FormPtr MakeErrorDialog(const String& msg, const String& args,
                                 const FriendData& friendData);
  FormPtr MakeErrorDialog(const String& msg, const String& args) const;
  FormPtr MakeErrorDialog() const { return MakeErrorDialog(nullptr, nullptr); }

  // Loads the screen's set once; after a failure the next call tries again.
  static void LoadResource();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool OnTouchEvent(TouchEvent& /*e*/) override { return true; }
  // The back key closes a page through its soft key. Where none shows (during an exchange, and
  // on the reports that must be read) it does nothing, rather than ask to quit the game.
  bool ProcessBackKey() override { return true; }
  String ToString() const override { return "FriendForm:" + String::ValueOf(type_); }

  int GetType() const { return type_; }
  bool IsBonusPage() const {
    return type_ == TYPE_NEW_FRIEND_BONUS1 || type_ == TYPE_NEW_FRIEND_BONUS2;
  }
  // While an exchange runs the page reads no keys and draws only the connecting indicator.
  bool IsBusy() const { return static_cast<bool>(th_); }

  // --- The drawing toolkit, which other screens may share ---

  static void DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
  static void DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color);
  static void DrawRect(Graphics& g, int x, int y, int width, int height, int color);
  static void DrawRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2);
  static void DrawRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                        int color3);
  static void FillRect(Graphics& g, int x, int y, int width, int height, int color);
  static void FillRect2(Graphics& g, int x, int y, int width, int height, int color1, int color2);
  static void FillRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                        int color3);
  static void FillRect4(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                        int color3, int color4);
  static void FillRectShadow(Graphics& g, int x, int y, int width, int height, int color1,
                             int color2, int color3);
  static void DrawObi(Graphics& g, int x, int y, int width, int height, int color1, int color2);
  static void DrawBonusObi(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3);
  static void DrawGradation(Graphics& g, int dx, int dy, int sx, int sy, int w, int h, int sr,
                            int sg, int sb, int dr, int dg, int db);
  // A number in the digit frames of one of the screen's animations.
  static void DrawNumImage(Graphics& g, int seb, int value, int x, int y, int padding = 0,
                           int anchor = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP);
  // The card of the proposed player; none when there is none to show. The same array each time.
  static const std::array<int, 4>* DrawRandomFriend(Graphics& g, int center, int top);

  // The own friend ID with a comma between groups of three, from the right.
  static String GroupedFriendId(const String& id);

  std::shared_ptr<FriendForm> next_;  // the page that the approve page pushed last
  String text_ = "";
  String text2_ = "";
  std::optional<Friend> friend_;

 private:
  // What one row of the list page holds.
  enum class Row { kApplicant, kFriend, kEmpty, kNone };
  struct RowContent {
    Row kind = Row::kNone;
    int friendIndex = -1;
  };
  // The lists as the page last read them: copies, so that a refresh on a worker cannot change
  // them under the drawing.
  struct Lists {
    Vector<Friend> friends;
    Vector<Friend> applicants;
    Vector<Friend> newFriends;
  };

  // --- Life cycle and keys (friend_form.cpp, friend_form_keys.cpp). The page updates return
  // the update's result. ---
  bool UpdatePage();
  bool CloseOnBack();
  void ShowSoftLabels();
  void ReadLists();
  RowContent RowAt(int index) const;
  int FriendMax() const;
  int PageCount() const;
  int BonusCount() const;
  bool Select() const;
  bool Back() const;
  bool Toggled(bool forward, bool backward);
  bool UpdateNameEntry();
  bool UpdateFriendList();
  void MoveListCursor();
  void ChooseListRow();
  void ChooseListButton();
  bool UpdateSearch();
  bool UpdateApply();
  bool UpdateApplyConfirm();
  bool UpdateApprove();
  void ResumeApprove();
  bool UpdateApproveReport();
  bool UpdateRefuse();
  bool UpdateRemove();
  bool UpdateBonusOffer();
  void AcceptBonus();
  bool UpdateBonusReport();
  void GrantBonus();
  void OpenTextPanel(const String& label, int maxLength, int inputMode);
  bool CheckName();
  void ConfirmSearch();
  void ShowCheckDialog(const String& text);
  void SendInvitation();
  void PushAbove(const FormPtr& form);
  void PushPage(int type);
  static String InvitationText(const FriendData& friendData);
  static TextLayout MakeLayout(int width, int height, const String& text);
  static std::shared_ptr<SubFormDialog> MessageBox(const String& text,
                                                   SubFormDialog::BUTTON_ID buttons);

  // --- The exchanges (friend_form_tasks.cpp) ---
  // `work` runs on the worker; `done` on the UI thread after it succeeded; `failed` after it
  // raised, with the error text that the request left.
  using Work = std::function<void(FriendData& friends)>;
  using Done = std::function<void()>;
  using Failed = std::function<void(const String& serverText)>;
  void StartTask(const char* name, Work work, Done done, Failed failed);
  void EndTask(const char* name, const std::exception_ptr& error, const String& serverText,
               const Done& done, const Failed& failed);
  Failed ReportDefault();
  Failed ReportServerText();
  Failed ReportServerTextWithName();
  void StartListRefresh();
  void StartRegistration();
  void StartRename();
  void StartSearch();
  void StartApply();
  void StartApprove();
  void StartRefreshAfterApproval();
  void StartRefuse();
  bool IsBootFormOnStack() const;

  // --- Drawing (friend_form_draw.cpp, friend_form_pages.cpp) ---
  struct TouchMargins {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
  };
  bool IsCoveredByAnotherPage() const;
  void DrawPage(Graphics& g);
  bool IsDimmed() const;
  int FrameCount(int seb) const;
  void DrawBlueBoard(Graphics& g);
  void DrawInputBox(Graphics& g, int y, const char* hint, const TouchMargins& margins);
  void DrawNamePage(Graphics& g);
  void DrawSearchPage(Graphics& g);
  void DrawFriendList(Graphics& g);
  void DrawListRow(Graphics& g, const WindowMetrics& window, int row);
  void DrawListButtons(Graphics& g, const WindowMetrics& window);
  void DrawConfirmation(Graphics& g);
  void DrawMarks(Graphics& g, const WindowMetrics& window);
  void DrawTwoCommands(Graphics& g, const WindowMetrics& window, const String& first, int firstX,
                       const String& second, int secondX);
  void DrawErrorPage(Graphics& g);
  void DrawAboutPage(Graphics& g);
  void DrawJumpingFigure(Graphics& g, const WindowMetrics& window);
  void DrawSparkle(Graphics& g, int x, int y);
  void DrawUncoveredMessage(Graphics& g, const WindowMetrics& window, const String& text, int x,
                            int width);
  void DrawApprovalReport(Graphics& g);
  void DrawDim(Graphics& g) const;
  void DrawBonusOffer(Graphics& g);
  void DrawBonusPanel(Graphics& g, int x2, int cy, int newFriends, int received);
  void DrawBonusReport(Graphics& g);
  String PlayTime(int minutes) const;
  // "<0>さん" with the name cut short with an ellipsis where the text, drawn in `format` (or the
  // current font), would be wider than `room`.
  String NameOf(Graphics& g, const Friend& other, int room, const char* format) const;
  String NameIn(Graphics& g, const Friend& other, int room) const;

  static inline std::shared_ptr<ResourceManager> resFriend_;
  static inline std::array<int, 4> drawRandomFriend_result_{};

  int type_ = TYPE_INPUT_NAME;
  int frame_ = 0;
  int select_ = 0;
  int select2_ = 0;
  int page_ = 0;
  TextLayout textLay_;
  FriendData* friendData_ = nullptr;
  Lists lists_;
  JThread th_;  // the running exchange; set and cleared on the UI thread
};

}  // namespace game
