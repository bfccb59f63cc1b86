// The pages of the friend screen, in the 240 x 240 box that Draw centres on the view.

#include <functional>

#include "framework/base/graph.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/text_format.h"
#include "framework/surface/touch_option.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/core/save_slots.h"
#include "game/online/connect_form.h"
#include "game/online/friend/friend_data.h"
#include "game/online/friend/friend_form.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"

namespace game {
namespace {

// kCentreX has to stay half of kArea. The pages place centred text at kCentreX, while the clip of
// the uncovered message and the middle of the bonus offer are worked out from kArea.
constexpr int kArea = 240;
constexpr int kCentreX = 120;
constexpr int kTop = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
constexpr int kTopLeft = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_TOP;
constexpr int kTopRight = Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP;
constexpr int kCommandAnchor = kTop;
constexpr int kMinutesPerHour = 60;
constexpr int kLineSpace = 4;
// The sparkle is drawn from frame 30 to frame 45 inclusive, and its image is (frame - 30) / 4.
// Frames 30 to 33 show image 0 and frames 42 to 45 show image 3, so a longer window or a shorter
// step asks the animation for higher images.
constexpr int kSparkleFirst = 30;
constexpr int kSparkleLast = 45;
constexpr int kFramesPerSparkle = 4;
constexpr int kJumpStart = 30;
// Caps the uncovered height at 199 - box.top. The clip starts at box.top + 41, so its lower edge
// stops at 41 + 199 = 240, the bottom of the area, wherever the window stands.
constexpr int kUncoverBottom = 199;

constexpr const char* kSmallFont = "10,,+1";
constexpr const char* kLower = ",,+16";
constexpr const char* kHigher = ",,-16";

constexpr int kCommandGrey = Graphics::GetColorOfRGB(70, 70, 70);
constexpr int kNoteGrey = Graphics::GetColorOfRGB(181, 181, 186);
constexpr int kBoardOutline = Graphics::GetColorOfRGB(149, 149, 171);
constexpr int kBoardFill = Graphics::GetColorOfRGB(204, 206, 241);
constexpr int kPaleBlue = Graphics::GetColorOfRGB(207, 245, 255);
constexpr int kHeadingGrey = Graphics::GetColorOfRGB(164, 168, 178);
constexpr int kBoxOutline = Graphics::GetColorOfRGB(184, 184, 184);
constexpr int kBoxText = Graphics::GetColorOfRGB(166, 167, 179);
constexpr int kOwnIdOutline = Graphics::GetColorOfRGB(106, 106, 106);
constexpr int kOwnIdFill = Graphics::GetColorOfRGB(152, 152, 152);
constexpr int kRowOutline = Graphics::GetColorOfRGB(31, 80, 75);
constexpr int kEmptyRowFill = Graphics::GetColorOfRGB(89, 167, 153);
constexpr int kRemoveText = Graphics::GetColorOfRGB(55, 55, 55);

// The input box of the nickname and search pages.
constexpr int kBoxX = 36;
constexpr int kBoxW = 171;
constexpr int kBoxH = 24;
// The right edge of the input box, 36 + 171, so the finger moves only if this is changed together
// with kBoxX and kBoxW.
constexpr int kFingerX = 207;
constexpr int kRowTextRight = 24;

// Windows made with these options carry no page number, because pageMax is -1. The friend list
// overwrites page and pageMax when it has more than one page.
constexpr WindowOptions Spaces(int side, int top, int bottom) {
  return {.sideSpace = side,
          .topSpace = top,
          .bottomSpace = bottom,
          .barArwSpace = -1,
          .flag = MyFormBase::WNDFLAG_BOX,
          .page = 0,
          .pageMax = -1};
}

// A two-choice window about one player.
struct Confirmation {
  // The strings here are untranslated keys. DrawConfirmation passes them through PelmoText::LT at
  // each draw, which lets the layouts be compile-time constants.
  const char* title;
  int width;
  WindowOptions spaces;
  // Besides drawing the two exclamation marks, this narrows the room for the player's name, from
  // 10 pixels kept free on each side to 34.
  bool marks;
  const char* note;
  const char* first;
  int firstShift;  // from a third of the box
  const char* second;
  int secondShift;  // from two thirds of the box
};

constexpr Confirmation kApply{"確認",     212, Spaces(5, 6, 7), true, "承認まで時間がかかります",
                              "申請する", -16, "やめる",        16};
constexpr Confirmation kApplied{
    "報告",   232, Spaces(4, 6, 7), false, "許可されるまでお待ちください", "友達に知らせよう", -8,
    "閉じる", 24};
constexpr Confirmation kApprove{"確認",     212, Spaces(5, 6, 7), true, "反映まで時間がかかります",
                                "承認する", -16, "拒否する",      16};
constexpr Confirmation kRefuse{"確認",     212, Spaces(5, 6, 7), true, "※相手には通知されません※",
                               "拒否する", -16, "もどる",        16};
constexpr Confirmation kRemove{"確認",     212, Spaces(5, 6, 7), true, "※相手には通知されません※",
                               "削除する", -16, "もどる",        16};
constexpr int kConfirmationHeight = 118;

// A friend is removed; an applicant is refused.
const Confirmation& ConfirmationOf(int type, bool aboutAFriend) {
  // The first three types settle the layout whoever the player is. TYPE_REFUSE2 is always a
  // removal, while TYPE_REFUSE is a removal for a friend and a refusal for an applicant. A type
  // not tested here also falls through to that last choice.
  if (type == FriendForm::TYPE_APPLY) return kApply;
  if (type == FriendForm::TYPE_APPLY_CONFIRM) return kApplied;
  if (type == FriendForm::TYPE_APPROVE) return kApprove;
  if (type == FriendForm::TYPE_REFUSE2 || aboutAFriend) return kRemove;
  return kRefuse;
}

// The colour stays set on g after the call, so code that draws next without naming a colour
// inherits this one.
void Text(Graphics& g, const String& text, int x, int y, int color, int anchor) {
  g.SetColor(color);
  g.DrawString(text, static_cast<float>(x), static_cast<float>(y), anchor);
}

// Text drawn here has to be measured with kSmallFont too, as NameRoom and the list rows do;
// otherwise a fitted name could still run into the play time.
void SmallText(Graphics& g, const String& text, int x, int y, int color, int anchor) {
  g.SetColor(color);
  g.DrawString(MyFormBase::LF(kSmallFont), text, static_cast<float>(x), static_cast<float>(y),
               anchor);
}

// The margins come in the order left, right, top, bottom. The value is what tells one region from
// another, since the regions made here share the same key state.
void Region(Graphics& g, int id, const BoxI& box, int value, int left, int right, int top,
            int bottom) {
  GameView::AddTouch(g, id, box.x, box.y, box.width, box.height, value,
                     TouchOption::Create()->Margin(left, right, top, bottom));
}

void DrawComSprite(Graphics& g, RESCOM_SEB::Id id, int x, int y) {
  AppData::GetInstance().resCom().DrawSeb(g, static_cast<float>(x), static_cast<float>(y), id);
}

ResourceManager& FriendSet(const std::shared_ptr<ResourceManager>& set) { return Deref(set); }

// Names come from other players, so a page cannot know their widths.
constexpr char16_t kEllipsis = u'\u2026';
constexpr int kNameGap = 4;       // between a name and the play time after it
// Matches DrawMarks, which puts the right mark at box.right - 34. The name is centred, so the same
// width is taken off on both sides.
constexpr int kMarkMargin = 34;   // a window's exclamation mark and the space beside it
constexpr int kPlainMargin = 10;  // a window's edge without marks
// This and the next constant serve twice, as the room the name is fitted to and as the width of
// the message layout. Using different values for the two would let a fitted name overflow its
// line.
constexpr int kApprovalTextW = 100;
constexpr int kBonusReportTextW = 120;
constexpr int kRemovalTextW = 180;
constexpr const char* kWideCharacter = "あ";

// How wide the text is that a page draws for a name.
using WidthOfName = std::function<int(const String& name)>;

// Drops the last character; a surrogate pair goes as a whole.
String WithoutLastCharacter(const String& text) {
  // The text must not be empty, or the length passed to Substring would be -1. For a letter
  // followed by a surrogate pair the length is 3: index 2 holds the low surrogate, so the cut
  // moves from 2 to 1 and only the letter remains. The test for length > 0 keeps the second step
  // from going below zero.
  int length = text.Length() - 1;
  if (length > 0 && text[length] >= u'\xDC00' && text[length] <= u'\xDFFF') --length;
  return text.Substring(0, length);
}

// A name whose text would be wider than `room` loses characters from its end, and an ellipsis
// shows where. The mark that keeps a name untranslated stays last.
String NameWithin(const String& name, int room, const WidthOfName& widthOf) {
  // A name that fits comes back untouched, without an ellipsis and without an added mark.
  if (widthOf(name) <= room) return name;
  const String mark(Friend::kShownAsIs, 1);
  // The mark is taken off first, since otherwise the first cut would remove it instead of a
  // visible character.
  String kept = name.EndsWith(mark) ? name.Substring(0, name.Length() - 1) : name;
  String shortened = name;
  // ABCD is tried as ABC, then AB, and so on, each with the ellipsis and the mark added and the
  // whole wording measured again. The mark is added even if the name had none. If nothing fits,
  // the result is the ellipsis and the mark alone, even when that is wider than the room. A name
  // made only of the mark skips the loop and comes back as it was.
  while (!kept.IsEmpty()) {
    kept = WithoutLastCharacter(kept);
    shortened = kept + String(kEllipsis, 1) + mark;
    if (widthOf(shortened) <= room) break;
  }
  return shortened;
}

// The room that a row's name has before the play time at the row's right.
int NameRoom(Graphics& g, int left, int right, const String& time) {
  // With left 18, right 200 and a time 60 wide, the name gets 200 - 60 - 4 - 18 = 118 pixels. A
  // very long time can make the result negative; NameWithin then cuts the name down to its
  // ellipsis.
  const int timeWidth = g.StringWidth(MyFormBase::LF(kSmallFont), time);
  return right - timeWidth - kNameGap - left;
}

}  // namespace

String FriendForm::PlayTime(int minutes) const {
  // The tab separates the values for the placeholders <0> and <1>. 135 minutes become 2 and 15,
  // and anything under an hour shows 0 hours.
  const String parts = String::ValueOf(minutes / kMinutesPerHour) + "\t" +
                       String::ValueOf(minutes % kMinutesPerHour);
  return PelmoText::LT("<0>時間<1>分", parts);
}

String FriendForm::NameOf(Graphics& g, const Friend& other, int room, const char* format) const {
  // The width is taken with the honorific included, because that is what gets drawn. A null format
  // measures in the current font of g, so the fit holds only if the caller draws the result in the
  // font it was measured in.
  const auto widthOf = [&](const String& name) {
    const String shown = PelmoText::LT("<0>さん", name);
    return format ? g.StringWidth(LF(format), shown) : g.StringWidth(shown);
  };
  return PelmoText::LT("<0>さん", NameWithin(other.name_, room, widthOf));
}

// The name alone, fitted as the first line of a laid-out message `room` wide, with room left
// for one character more after it on that line.
String FriendForm::NameIn(Graphics& g, const Friend& other, int room) const {
  // The honorific and the spare character count towards the width but are not part of the result.
  // Callers put the bare name into their own message, which adds the honorific itself.
  const int oneMore = g.StringWidth(kWideCharacter);
  const auto widthOf = [&](const String& name) {
    return g.StringWidth(PelmoText::LT("<0>さん", name)) + oneMore;
  };
  return NameWithin(other.name_, room, widthOf);
}

void FriendForm::DrawPage(Graphics& g) {
  // While busy, the page's own drawing is skipped entirely, so none of its touch regions are
  // registered and the friend lists are not read for drawing.
  if (IsBusy()) {
    ConnectForm::DrawConnect(g);
    return;
  }
  switch (type_) {
    case TYPE_INPUT_NAME:
    case TYPE_RENAME:
      return DrawNamePage(g);
    case TYPE_FRIEND_LIST:
      return DrawFriendList(g);
    case TYPE_SEARCH:
      return DrawSearchPage(g);
    case TYPE_APPLY:
    case TYPE_APPLY_CONFIRM:
    case TYPE_APPROVE:
    case TYPE_REFUSE:
    case TYPE_REFUSE2:
      return DrawConfirmation(g);
    case TYPE_ERROR_MSG:
      return DrawErrorPage(g);
    case TYPE_ABOUT_FRIEND:
      return DrawAboutPage(g);
    case TYPE_APPROVE2:
      return DrawApprovalReport(g);
    case TYPE_NEW_FRIEND_BONUS1:
      return DrawBonusOffer(g);
    case TYPE_NEW_FRIEND_BONUS2:
      return DrawBonusReport(g);
    default:
      return;
  }
}

// --- Names and the search ---

void FriendForm::DrawBlueBoard(Graphics& g) {
  // The gradation lies inside the outlined board with a two-pixel border on every side: 216 x 128
  // becomes 212 x 124, starting at 14, 62.
  FillRect2(g, 12, 60, 216, 128, kBoardOutline, kBoardFill);
  DrawGradation(g, 14, 62, 0, 0, 212, 124, 1, 125, 255, 107, 220, 255);
}

void FriendForm::DrawInputBox(Graphics& g, int y, const char* hint, const TouchMargins& margins) {
  FillRect2(g, kBoxX, y, kBoxW, kBoxH, kBoxOutline, COLOR_WHITE);
  // Only the hint goes through translation. What the player typed is shown as it stands, and
  // clearing the text brings the hint back.
  const String shown = text_.IsEmpty() ? PelmoText::LT(hint) : text_;
  Text(g, shown, kCentreX, y + 6, kBoxText, kTop);
  // kCursorValue without an index means position 0, the position at which the pages draw the
  // finger beside this box. The commands below the box use index 1.
  Region(g, Key::STATE::DLGSEL, {kBoxX, y, kBoxW, kBoxH}, kCursorValue, margins.left, margins.right,
         margins.top, margins.bottom);
}

void FriendForm::DrawNamePage(Graphics& g) {
  DrawBlueBoard(g);
  // First entry and renaming share this page and differ only in the heading and the prompt, so the
  // cursor positions and touch regions are the same for both.
  const bool entry = type_ == TYPE_INPUT_NAME;
  if (entry) Text(g, PelmoText::LT("ゲームの前に"), kCentreX, 70, kHeadingGrey, kTop);
  const char* prompt = entry ? "あなたのﾆｯｸﾈｰﾑを入力してね" : "新しいﾁｰﾑ名を入力してね";
  Text(g, PelmoText::LT(prompt), kCentreX, 88, kPaleBlue, kTop);
  DrawInputBox(g, 107, "ここをタッチ", {5, 5, 10, 10});
  if (select_ == 0) DrawComSprite(g, RESCOM_SEB::FINGER_L, kFingerX, 119);
  Text(g, PelmoText::LT("※あとで変更できます※"), kCentreX, 137, kPaleBlue, kTop);
  g.SetColor(kCommandGrey);
  // DrawCommand returns the box it drew, and the touch region is built from that rather than from
  // fixed numbers, so it follows the size of the command.
  const BoxI ok = DrawCommand(g, "OK", kCentreX, 163, kCommandAnchor, true, 20, select_ == 1);
  Region(g, Key::STATE::DLGSEL, ok, kCursorValue | 1, 40, 40, 10, 20);
  FriendSet(resFriend_).DrawSeb(g, 154, 169, RESFRIEND_SEB_OBJ01, 0);
}

void FriendForm::DrawSearchPage(Graphics& g) {
  DrawBlueBoard(g);
  Text(g, PelmoText::LT("あなたのIDはこちら(ﾀｯﾁしてね)"), kCentreX, 70, kPaleBlue, kTop);
  FillRect2(g, kBoxX, 85, kBoxW, kBoxH, kOwnIdOutline, kOwnIdFill);
  Text(g, GroupedFriendId(friendData_->GetFriendID()), kCentreX, 92, COLOR_WHITE, kTop);
  // The player's own ID uses kSecondCursorValue, because kCursorValue | 1 already belongs to the
  // search command below. Sharing one value would make the two touches indistinguishable.
  Region(g, Key::STATE::DLGSEL, {kBoxX, 85, kBoxW, kBoxH}, kSecondCursorValue | 1, 40, 40, 10, 10);
  Text(g, PelmoText::LT("検索はこちら"), kCentreX, 116, kPaleBlue, kTop);
  DrawInputBox(g, 131, "ここに入力", {5, 5, 20, 5});
  if (Active() && select_ == 0) DrawComSprite(g, RESCOM_SEB::FINGER_L, kFingerX, 143);
  g.SetColor(kCommandGrey);
  const BoxI search =
      DrawCommand(g, PelmoText::LT("検索"), kCentreX, 163, kCommandAnchor, true, 10, select_ == 1);
  Region(g, Key::STATE::DLGSEL, search, kCursorValue | 1, 40, 40, 10, 20);
}

// --- The list ---

void FriendForm::DrawFriendList(Graphics& g) {
  const int pages = PageCount();
  const int minutes = friendData_->GetSaveInt(FriendData::FRISAVEI_MINUTE_MY);
  // The title takes three values joined by tabs, in the order name, hours, minutes. The order must
  // match the placeholders.
  const String title =
      PelmoText::LT("<0>  <1>時間 <2>分", friendData_->GetFriendName() + "\t" +
                                              String::ValueOf(minutes / kMinutesPerHour) + "\t" +
                                              String::ValueOf(minutes % kMinutesPerHour));
  WindowOptions options = Spaces(11, 2, 21);
  // With a single page the options keep pageMax at -1 and the window gets no page number.
  if (pages > 1) {
    options.page = page_;
    options.pageMax = pages;
  }
  const WindowMetrics window = DrawWindow(g, 224, 224, title, options);
  const Rectangle& box = window.box;
  SmallText(g, PelmoText::LT("前回起動時"), box.left + 6, box.top + 5, COLOR_BLACK, kTopLeft);
  SmallText(g, PelmoText::LT("累計"), box.left + 91, box.top + 5, COLOR_BLUE, kTopLeft);
  const int previous = friendData_->GetSaveInt(FriendData::FRISAVEI_MINUTE_PREVIOUS);
  SmallText(g, PlayTime(previous), box.right - 5, box.top + 5, COLOR_BLUE, kTopRight);
  // Every row position is visited, also on a page that is not full; DrawListRow leaves out the
  // rows that have no content.
  for (int row = 0; row < FRIEND_LIST_MAX; ++row) DrawListRow(g, window, row);
  DrawListButtons(g, window);
}

void FriendForm::DrawListRow(Graphics& g, const WindowMetrics& window, int row) {
  constexpr int kRowHeight = 32;
  constexpr int kRowWidth = 196;
  const Rectangle& box = window.box;
  // The content is looked up by its index in the whole list: row 2 of the second page is
  // FRIEND_LIST_MAX + 2. The cursor and the touch value below use the row on the page instead, so
  // whoever handles them has to add the page again.
  const RowContent content = RowAt(row + FRIEND_LIST_MAX * page_);
  if (content.kind == Row::kNone) return;
  const int y = box.top + 20 + kRowHeight * row;
  const int left = box.left + 10;
  // The cursor's finger stands at the row's right end: the times keep clear of it.
  const int right = box.right - kRowTextRight;
  const bool empty = content.kind == Row::kEmpty;
  FillRect2(g, box.left + 3, y, kRowWidth, kRowHeight, kRowOutline,
            empty ? kEmptyRowFill : COLOR_WHITE);
  if (empty) {
    SmallText(g, PelmoText::LT("フレンドを探す"), kCentreX, y + 10, COLOR_WHITE, kTop);
  } else if (content.kind == Row::kFriend) {
    const Friend& shown = lists_.friends[content.friendIndex];
    const String time = PlayTime(shown.minute_);
    SmallText(g, NameOf(g, shown, NameRoom(g, left, right, time), kSmallFont), left, y + 10,
              COLOR_BLACK, kTopLeft);
    SmallText(g, time, right, y + 10, COLOR_RED, kTopRight);
  } else {
    // All applicants share one row, which names the first and counts the rest: three applicants
    // show the first name and 2 others, a single one shows no count. This branch relies on RowAt
    // returning its kind only when there is at least one applicant.
    const Friend& first = lists_.applicants[0];
    const String time = PlayTime(first.minute_);
    SmallText(g, NameOf(g, first, NameRoom(g, left, right, time), kSmallFont), left, y + 2,
              COLOR_BLACK, kTopLeft);
    SmallText(g, time, right, y + 2, COLOR_BLACK, kTopRight);
    SmallText(g, PelmoText::LT("から申請があります。"), left, y + 18, COLOR_BLACK, kTopLeft);
    const int others = lists_.applicants.Size() - 1;
    if (others > 0)
      SmallText(g, PelmoText::LT("他<0>件", others), right, y + 18, COLOR_BLACK, kTopRight);
  }
  // 199 is the right edge of the row, 3 + 196, so the finger moves with kRowWidth only if this
  // number is changed too.
  if (Active() && select_ == row) DrawComSprite(g, RESCOM_SEB::FINGER_L, box.left + 199, y + 14);
  // Rows follow each other every 32 pixels without a gap, so the regions get margins at the sides
  // only and none above or below, where the neighbouring rows begin.
  Region(g, Key::STATE::DLGSEL, {box.left + 3, y, kRowWidth, kRowHeight}, kCursorValue | row, 5, 5,
         0, 0);
}

void FriendForm::DrawListButtons(Graphics& g, const WindowMetrics& window) {
  const Rectangle& box = window.box;
  const int y = GetBoxFooterY(box.bottom);
  const int third = window.BoxWidth() / 3;
  // For the cursor both buttons form one extra row, select_ == FRIEND_LIST_MAX, and select2_ tells
  // them apart. Touches number them separately, as FRIEND_LIST_MAX and FRIEND_LIST_MAX + 1, so a
  // touch value cannot be copied straight into select_.
  const bool onButtons = select_ == FRIEND_LIST_MAX;
  g.SetColor(COLOR_BLACK);
  const bool aboutChosen = onButtons && select2_ == 0;
  const BoxI about = DrawCommand(g, PelmoText::LT("ﾌﾚﾝﾄﾞ説明"), box.left + third - 16, y,
                                 kCommandAnchor, aboutChosen, 10, aboutChosen);
  Region(g, Key::STATE::DLGSEL, about, kCursorValue | FRIEND_LIST_MAX, 20, 20, 10, 10);
  g.SetColor(COLOR_BLACK);
  const bool inviteChosen = onButtons && select2_ == 1;
  const BoxI invite = DrawCommand(g, PelmoText::LT("IDを教える"), box.left + 2 * third + 16, y,
                                  kCommandAnchor, inviteChosen, 10, inviteChosen);
  Region(g, Key::STATE::DLGSEL, invite, kCursorValue | (FRIEND_LIST_MAX + 1), 20, 20, 10, 10);
}

// --- Windows about one player ---

void FriendForm::DrawConfirmation(Graphics& g) {
  // The page can be drawn without a player: the name is then empty, the play time is zero and the
  // wording is not the one for a friend.
  const bool aboutAFriend = friend_ && friend_->IsFriend();
  const Confirmation& layout = ConfirmationOf(type_, aboutAFriend);
  const WindowMetrics window =
      DrawWindow(g, layout.width, kConfirmationHeight, PelmoText::LT(layout.title), layout.spaces);
  const Rectangle& box = window.box;
  if (layout.marks) DrawMarks(g, window);
  const int margin = layout.marks ? kMarkMargin : kPlainMargin;
  const int room = window.BoxWidth() - 2 * margin;
  const String name = friend_ ? NameOf(g, *friend_, room, nullptr) : String("");
  const int minutes = friend_ ? friend_->minute_ : 0;
  // The removal question is a laid-out text of two lines, while the other kinds draw single
  // centred lines. Only the last branch shows the play time.
  if (type_ == TYPE_REFUSE2) {
    const String question =
        LT("<0>さん", friend_ ? NameIn(g, *friend_, kRemovalTextW) : String("")) + "<br>" +
        LT("を削除しますか?");
    // The width 180 must equal kRemovalTextW, to which the name was fitted. The layout is drawn at
    // x = 30, which centres it in the area: (240 - 180) / 2.
    TextLayout lines = MakeLayout(180, 28, question);
    lines.SetColor(kRemoveText);
    lines.Draw(g, 30, static_cast<float>(box.top + 11));
  } else if (type_ == TYPE_APPLY_CONFIRM) {
    g.SetColor(COLOR_BLACK);
    g.DrawString(LF(kLower), name, kCentreX, static_cast<float>(box.top + 11), kTop);
    g.DrawString(LF(kHigher), PelmoText::LT("に申請しました。"), kCentreX,
                 static_cast<float>(box.top + 27), kTop);
  } else {
    Text(g, name, kCentreX, box.top + 11, COLOR_BLACK, kTop);
    const String play = String::ValueOf(minutes / kMinutesPerHour) + "\t" +
                        String::ValueOf(minutes % kMinutesPerHour);
    Text(g, PelmoText::LT("ﾌﾟﾚｲ <0>時間<1>分", play), kCentreX, box.top + 27, COLOR_BLACK, kTop);
  }
  Text(g, PelmoText::LT(layout.note), kCentreX, box.top + 46, kNoteGrey, kTop);
  // The commands stand around the thirds of the box, moved by the layout's shifts. In a box 201
  // wide, shifts of -16 and 16 put them at 67 - 16 = 51 and 134 + 16 = 150 from its left edge.
  const int third = window.BoxWidth() / 3;
  DrawTwoCommands(g, window, PelmoText::LT(layout.first), box.left + third + layout.firstShift,
                  PelmoText::LT(layout.second), box.left + 2 * third + layout.secondShift);
}

void FriendForm::DrawMarks(Graphics& g, const WindowMetrics& window) {
  const Rectangle& box = window.box;
  ResourceManager& set = FriendSet(resFriend_);
  set.DrawSeb(g, static_cast<float>(box.left + 13), static_cast<float>(box.top + 13),
              RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  set.DrawSeb(g, static_cast<float>(box.right - 34), static_cast<float>(box.top + 13),
              RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
}

void FriendForm::DrawTwoCommands(Graphics& g, const WindowMetrics& window, const String& first,
                                 int firstX, const String& second, int secondX) {
  const int y = window.box.bottom - 19;
  g.SetColor(COLOR_BLACK);
  // The index in select_ and the index in the touch value must agree: 0 for the first command and
  // 1 for the second. Each command is highlighted only while it is chosen.
  const BoxI one = DrawCommand(g, first, firstX, y, kCommandAnchor, select_ == 0, 10, select_ == 0);
  Region(g, Key::STATE::DLGSEL, one, kCursorValue, 20, 20, 10, 10);
  // Set again so that the second command does not depend on the colour the first one leaves on g.
  g.SetColor(COLOR_BLACK);
  const BoxI two =
      DrawCommand(g, second, secondX, y, kCommandAnchor, select_ == 1, 10, select_ == 1);
  Region(g, Key::STATE::DLGSEL, two, kCursorValue | 1, 20, 20, 10, 10);
}

// --- Reports ---

void FriendForm::DrawErrorPage(Graphics& g) {
  const WindowMetrics window =
      DrawWindow(g, 212, kConfirmationHeight, PelmoText::LT("報告"), Spaces(5, 6, 7));
  const Rectangle& box = window.box;
  DrawMarks(g, window);
  textLay_.Draw(g, static_cast<float>(box.left + 34), static_cast<float>(box.top + 8));
  SmallText(g, text_, kCentreX, box.top + 61, kNoteGrey, kTop);
  DrawComSprite(g, RESCOM_SEB::BARW, window.window.right - 11, window.window.bottom - 11);
  // No box is passed, since this page offers no choice to point at.
  GameView::AddTouch(Key::STATE::DLGCMD);
}

void FriendForm::DrawAboutPage(Graphics& g) {
  const WindowMetrics window =
      DrawWindow(g, 224, 173, PelmoText::LT("フレンドについて"), Spaces(10, 5, 25));
  const Rectangle& box = window.box;
  textLay_.Draw(g, static_cast<float>(box.left), static_cast<float>(box.top));
  ResourceManager& set = FriendSet(resFriend_);
  // Each figure wraps at its own frame count, so the two animations loop independently even if
  // their lengths differ.
  const int talking = loopCounter_ % FrameCount(RESFRIEND_SEB_TALK_ASSIST01R);
  set.DrawSeb(g, static_cast<float>(box.left + 17), static_cast<float>(box.bottom - 5),
              RESFRIEND_SEB_TALK_ASSIST01R, talking);
  const int listening = loopCounter_ % FrameCount(RESFRIEND_SEB_TALK_ASSIST00D);
  set.DrawSeb(g, static_cast<float>(box.right - 17), static_cast<float>(box.bottom - 5),
              RESFRIEND_SEB_TALK_ASSIST00D, listening);
  g.SetColor(COLOR_BLACK);
  DrawCommand(g, PelmoText::LT("閉じる"), kCentreX, GetBoxFooterY(box.bottom), kCommandAnchor, true,
              10, true);
  GameView::AddTouch(Key::STATE::DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

int FriendForm::FrameCount(int seb) const {
  // Callers divide by this count, so the set must be loaded and the animation must have at least
  // one frame.
  return Deref(FriendSet(resFriend_).seb[seb]).GetMaxFrame();
}

void FriendForm::DrawJumpingFigure(Graphics& g, const WindowMetrics& window) {
  const Rectangle& box = window.box;
  ResourceManager& set = FriendSet(resFriend_);
  set.DrawSeb(g, static_cast<float>(box.left + 4), static_cast<float>(box.top + 6),
              RESFRIEND_SEB_FOUNDATION, 0);
  // The figure stands on image 0 until frame 30. From then on the image is the page's frame modulo
  // the length, counted from frame 0 of the page: an animation of 10 images would start its jump
  // at image 0.
  const int jump = frame_ < kJumpStart ? 0 : frame_ % FrameCount(RESFRIEND_SEB_JUMP_ASSIST01);
  set.DrawSeb(g, static_cast<float>(box.left + 46), static_cast<float>(box.top + 70),
              RESFRIEND_SEB_JUMP_ASSIST01, jump);
}

void FriendForm::DrawSparkle(Graphics& g, int x, int y) {
  if (frame_ < kSparkleFirst || frame_ > kSparkleLast) return;
  FriendSet(resFriend_)
      .DrawSeb(g, static_cast<float>(x), static_cast<float>(y), RESFRIEND_SEB_EFFECT00,
               (frame_ - kSparkleFirst) / kFramesPerSparkle);
}

// The message comes into sight one row a frame.
void FriendForm::DrawUncoveredMessage(Graphics& g, const WindowMetrics& window, const String& text,
                                      int x, int width) {
  constexpr int kHeight = 30;
  const int top = window.box.top + 41;
  // The height of the clip equals the frame number: nothing shows at frame 0 and ten pixel rows at
  // frame 10. The text itself does not move; only the clip grows.
  g.ClipRect(0, static_cast<float>(top), kArea,
             static_cast<float>(std::min(kUncoverBottom - window.box.top, frame_)), true);
  // Takes the clip off again however the function ends, also when laying out or drawing the text
  // throws. A clip left behind would cut off what the page draws next.
  const ScopeExit unclip([&g] { g.PopClip(); });
  TextLayout message = MakeLayout(width, kHeight, text);
  const int side = Jp() ? Graphics::ANCHOR_LEFT : Graphics::ANCHOR_CENTER;
  message.SetAnchor(side | Graphics::ANCHOR_TOP);
  message.Draw(g, static_cast<float>(x), static_cast<float>(top));
}

void FriendForm::DrawApprovalReport(Graphics& g) {
  const WindowMetrics window =
      DrawWindow(g, 212, 132, PelmoText::LT("フレンドの承認"), Spaces(5, 6, 21));
  const Rectangle& box = window.box;
  DrawJumpingFigure(g, window);
  DrawSparkle(g, box.left + 46, box.top + 23);
  FriendSet(resFriend_)
      .DrawSeb(g, static_cast<float>(box.left + 94), static_cast<float>(box.top + 13),
               RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  Text(g, PelmoText::LT("フレンド増加"), box.left + 124, box.top + 19, COLOR_AQUA, kTopLeft);
  const String name = friend_ ? NameIn(g, *friend_, kApprovalTextW) : String("");
  DrawUncoveredMessage(g, window,
                       PelmoText::LT("<co=0070FF><0>さん</co><br>を承認しました。", name),
                       box.left + 102, kApprovalTextW);
  // Only the arrow waits for this frame. The touch below is registered from the first frame, so
  // any waiting has to be enforced where the touch is handled.
  if (frame_ >= PLAY_BONUS_END_FRAME) {
    DrawComSprite(g, RESCOM_SEB::BARW, window.window.right - 8, window.window.bottom - 8);
  }
  Text(g, PelmoText::LT("ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも"), kCentreX, GetBoxFooterY(box.bottom),
       COLOR_BLACK, kTop);
  GameView::AddTouch(Key::STATE::DLGCMD);
}

// --- The new friends' bonus ---

// Over the whole view, whatever its shape.
void FriendForm::DrawDim(Graphics& g) const {
  if (!IsDimmed()) return;
  // The page normally draws relative to the centred box. Moving the origin to the corner of the
  // view makes the rectangle cover all of it. The mode and the origin come off in the reverse
  // order of going on.
  g.PushOrigin(0, 0);
  g.PushRenderMode(Graphics::OP_ADD, 48, 207);
  FillRect(g, 0, 0, view_->GetGameWidth(), view_->GetGameHeight(), COLOR_BLACK);
  g.PopRenderMode();
  g.PopOrigin();
}

void FriendForm::DrawBonusOffer(Graphics& g) {
  constexpr int kTitleW = 153;
  constexpr int kPanelW = 204;
  constexpr int kSlide = 8;
  constexpr int kEdging = 80;
  const int f = frame_;
  const int newFriends = lists_.newFriends.Size();
  const int received = BonusCount();
  const int viewWidth = view_->GetGameWidth();
  DrawDim(g);
  // Only the horizontal origin moves to the view's edge, so the parts can slide in from outside
  // the view and be centred on its full width. The early returns below all depend on the scope
  // exit to restore the origin.
  g.PushOrigin(0, static_cast<float>(g.GetOriginY()));
  const ScopeExit backToTheBox([&g] { g.PopOrigin(); });
  // This is halfway between the top of the view, at -origin, and the bottom of the box, at 240.
  // With an origin of 40 it gives 100, the middle of -40 and 240.
  const int cy = (kArea - g.GetOriginY()) / 2;

  // The band opens first. Its height grows by 13 a frame up to 66, and in a view 240 wide its
  // width grows by 45 a frame, so both reach full size at frame 6, before the title starts at
  // frame 8.
  const int bandH = std::min(13 * f, 66);
  const int bandW = std::min(f * ((viewWidth - 60) / 4), viewWidth);
  g.PushRenderMode(Graphics::OP_ADD, 192, 63);
  DrawBonusObi(g, 0, cy - bandH / 2, bandW, bandH, Color(241, 178, 50), Color(234, 215, 12),
               Color(246, 222, 12));
  g.PopRenderMode();
  if (f < kSlide) return;

  // The title starts just outside the left edge and ends centred, at x = 43 in a view 240 wide.
  // The panel repeats the movement kSlide frames later. The elapsed frames are not capped here and
  // keep growing after the slide is over.
  const int x1 = Graph::Easing(-kTitleW, (viewWidth - kTitleW) / 2, kSlide, f - kSlide, kEdging);
  FillRect3(g, x1, cy - 39, kTitleW, 19, Color(255, 210, 25), Color(255, 224, 72),
            Color(255, 250, 226));
  // Counts what remains once the new friends' bonuses are taken as well. With a maximum of 10 and
  // 7 received, 2 new friends leave 1, and 5 new friends leave 0 rather than -2.
  const int left = std::max(NEWFRIEND_BONUS_MAX - received - newFriends, 0);
  g.SetColor(COLOR_BLACK);
  g.DrawString2(PelmoText::LT("ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ (<co=60,100,200>あと <0>回</co>)", left),
                static_cast<float>(x1 + 76), static_cast<float>(cy - 36), kTop);
  if (f < 2 * kSlide) return;

  const int x2 =
      Graph::Easing(-kPanelW, (viewWidth - kPanelW) / 2, kSlide, f - 2 * kSlide, kEdging);
  DrawBonusPanel(g, x2, cy, newFriends, received);
  if (f < PLAY_BONUS_END_FRAME) return;

  g.SetColor(COLOR_WHITE);
  // Once the maximum is reached there is nothing to accept or postpone, so a single command,
  // always highlighted, replaces the choice and select_ has no effect on the drawing.
  if (received < NEWFRIEND_BONUS_MAX) {
    DrawCommand(g, PelmoText::LT("受け取る"), x2 + 67, cy + 21, kCommandAnchor, select_ == 0, 10,
                select_ == 0);
    g.SetColor(COLOR_WHITE);
    DrawCommand(g, PelmoText::LT("また次回"), x2 + 139, cy + 21, kCommandAnchor, select_ == 1, 10,
                select_ == 1);
  } else {
    DrawCommand(g, PelmoText::LT("了解"), viewWidth / 2, cy + 21, kCommandAnchor, true, 10, true);
  }
}

// The panel of the offer: the assistants, how many new friends, and the bonus they bring.
void FriendForm::DrawBonusPanel(Graphics& g, int x2, int cy, int newFriends, int received) {
  FillRect2(g, x2, cy - 16, 204, 54, Color(7, 56, 158), Color(206, 217, 152));
  DrawGradation(g, x2 + 2, cy - 14, 0, 0, 200, 50, 114, 142, 176, 80, 86, 155);
  // The figures are placed at cy + 41, below the panel's inner edge at cy + 36, and the clip keeps
  // them inside the panel. The inner block ends the clip before the texts are drawn.
  g.ClipRect(static_cast<float>(x2 + 2), static_cast<float>(cy - 14), 200, 50, true);
  {
    const ScopeExit unclip([&g] { g.PopClip(); });
    const bool clapping = frame_ >= PLAY_BONUS_END_FRAME;
    const int left = clapping ? RESFRIEND_SEB_CLAP_ASSIST01R : RESFRIEND_SEB_TALK_ASSIST01R;
    const int right = clapping ? RESFRIEND_SEB_CLAP_ASSIST00D : RESFRIEND_SEB_TALK_ASSIST00D;
    const int timing = clapping ? RESFRIEND_SEB_CLAP_ASSIST00R : RESFRIEND_SEB_TALK_ASSIST00R;
    // Clapping counts from the frame it begins, so it starts at its first image instead of
    // somewhere in the middle.
    const int since = clapping ? frame_ - PLAY_BONUS_END_FRAME : frame_;
    // One animation's length drives both figures to keep them in step. The left and right
    // animations are therefore indexed by a count that is not their own.
    const int frame = since % FrameCount(timing);
    ResourceManager& set = FriendSet(resFriend_);
    set.DrawSeb(g, static_cast<float>(x2 + 16), static_cast<float>(cy + 41), left, frame);
    set.DrawSeb(g, static_cast<float>(x2 + 190), static_cast<float>(cy + 41), right, frame);
  }
  g.SetColor(COLOR_WHITE);
  g.DrawString2(PelmoText::LT("フレンドが<co=254,233,1><0>人</co>増えました!", newFriends),
                static_cast<float>(x2 + 102), static_cast<float>(cy - 11), kTop);
  // Only as many friends as are left under the maximum bring a bonus. With a maximum of 10, 8
  // received and 5 new friends, 2 bonuses count, and the number drawn is twice the bonus for one
  // friend.
  const int bonuses = std::min(NEWFRIEND_BONUS_MAX - received, newFriends);
  if (bonuses == 0) {
    Text(g, PelmoText::LT("ﾎﾞｰﾅｽ最大"), x2 + 85, cy + 5, Color(255, 233, 63), kTopLeft);
    return;
  }
  AppData::DrawNumImage(g, RESCOM_SEB::NUM9, bonuses * friendData_->PLAY_NEW_FRIEND_BONUS, x2 + 87,
                        cy + 5, 0, kTop);
  FriendSet(resFriend_)
      .DrawSeb(g, static_cast<float>(x2 + 98), static_cast<float>(cy + 4), RESFRIEND_SEB_GET, 0);
}

void FriendForm::DrawBonusReport(Graphics& g) {
  // The dimming has to come before the window, since it covers the whole view and would otherwise
  // darken the report too.
  DrawDim(g);
  const WindowMetrics window =
      DrawWindow(g, 220, kConfirmationHeight, PelmoText::LT("報告"), Spaces(6, 4, 7));
  const Rectangle& box = window.box;
  DrawJumpingFigure(g, window);
  // Asked afresh at every draw, so the amount, the sparkle and the heading follow the current
  // count, not the count at the time the page was opened.
  const bool bonusLeft = BonusCount() < NEWFRIEND_BONUS_MAX;
  ResourceManager& set = FriendSet(resFriend_);
  if (bonusLeft) {
    AppData::DrawNumImage(g, RESCOM_SEB::NUM9, friendData_->PLAY_NEW_FRIEND_BONUS, box.left + 42,
                          box.top + 18, 0, kTop);
    set.DrawSeb(g, static_cast<float>(box.left + 53), static_cast<float>(box.top + 19),
                RESFRIEND_SEB_GET, 0);
    DrawSparkle(g, box.left + 22, box.top + 23);
  }
  set.DrawSeb(g, static_cast<float>(box.left + 94), static_cast<float>(box.top + 13),
              RESFRIEND_SEB_EXCLAMATION_MARK00, 0);
  const char* heading = bonusLeft ? "ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET" : "ﾌﾚﾝﾄﾞGET";
  Text(g, PelmoText::LT(heading), box.left + 120, box.top + 19, COLOR_AQUA, kTopLeft);
  const String name = friend_ ? NameIn(g, *friend_, kBonusReportTextW) : String("");
  DrawUncoveredMessage(g, window,
                       PelmoText::LT("<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!", name),
                       box.left + 92, kBonusReportTextW);
  // This report has its own end frame, separate from the one used by the offer and the approval
  // report.
  if (frame_ >= PLAY_BONUS2_END_FRAME) {
    DrawComSprite(g, RESCOM_SEB::BARW, window.window.right - 17, window.window.bottom - 14);
  }
  GameView::AddTouch(Key::STATE::DLGCMD);
}

}  // namespace game
