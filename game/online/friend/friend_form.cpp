// The friend screen's life cycle, its error reports and its touch values.

#include "game/online/friend/friend_form.h"

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/base/string_util.h"
#include "framework/base/swallow.h"
#include "framework/io/storage.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/resource_manager.h"
#include "game/online/friend/friend_data.h"
#include "game/screens/runtime/sub_form_dialog.h"

namespace game {
namespace {

constexpr const char* kResourceFile = "friend.dat";
constexpr int kErrorTextWidth = 140;
constexpr int kErrorTextHeight = 44;
constexpr int kAboutTextWidth = 204;
constexpr int kAboutTextHeight = 128;
constexpr int kLineSpace = 4;
// Stands for FRIEND_MAX in any report text, the default one and those from the server alike;
// MakeErrorDialog fills it in before the numbered marks.
constexpr const char* kFriendMaxMark = "<friend_max>";
constexpr char16_t kPartSeparator = u'&';
// MakeErrorDialog removes this mark from a report without putting a line break in its place.
constexpr const char* kLineMark = "|";

// The single "&" gives this text two parts, so the default report is an error page rather than a
// message box. With FRIEND_MAX at 5 the second part reads "ﾌﾚﾝﾄﾞは5人まで登録できます".
constexpr const char* kDefaultReport =
    "通信できませんでした。|設定を確認し時間を|おいて挑戦して下さい。&"
    "ﾌﾚﾝﾄﾞは<friend_max>人まで登録できます";
constexpr const char* kAboutText =
    "全国に散らばるユーザーを<br>フレンドとして最大<0>人まで<br>登録できます。<br>IDを聞いて友達"
    "<br>に申請してみましょう。";

struct Captions {
  SoftLabel::SOFT left;
  SoftLabel::SOFT right;
};

// The soft keys of each page. The list's left key opens the renaming.
constexpr std::array<Captions, FriendForm::kTypeCount> kSoftLabels{{
    {SoftLabel::NONE, SoftLabel::MODORU},    // nickname entry
    {SoftLabel::NONE, SoftLabel::MODORU},    // rename
    {SoftLabel::RENAME, SoftLabel::MODORU},  // list
    {SoftLabel::NONE, SoftLabel::MODORU},    // search
    {SoftLabel::NONE, SoftLabel::MODORU},    // apply
    {SoftLabel::NONE, SoftLabel::MODORU},    // request sent
    {SoftLabel::NONE, SoftLabel::MODORU},    // approve
    {SoftLabel::NONE, SoftLabel::NONE},      // approval report
    {SoftLabel::NONE, SoftLabel::MODORU},    // refuse
    {SoftLabel::NONE, SoftLabel::MODORU},    // remove
    {SoftLabel::NONE, SoftLabel::MODORU},    // error report
    {SoftLabel::NONE, SoftLabel::MODORU},    // about
    {SoftLabel::NONE, SoftLabel::NONE},      // bonus offer
    {SoftLabel::NONE, SoftLabel::NONE},      // bonus report
}};

}  // namespace

FriendForm::FriendForm() : MyFormBase(FORMID_FRIEND) {}

// The keyboard's Return answers it as well as a click does.
std::shared_ptr<SubFormDialog> FriendForm::MessageBox(const String& text,
                                                      SubFormDialog::BUTTON_ID buttons) {
  auto box = SubFormDialog::MakeDialog(text, buttons);
  box->AnswerWithSelectKey();
  return box;
}

// The type must be one of the TYPE_ values below kTypeCount, because ShowSoftLabels uses it as an
// index.
FriendForm::FriendForm(int type) : MyFormBase(FORMID_FRIEND), type_(type) {}

TextLayout FriendForm::MakeLayout(int width, int height, const String& text) {
  TextLayout layout;
  layout.SetSize(static_cast<float>(width), static_cast<float>(height));
  layout.SetColor(COLOR_BLACK);
  layout.SetAnchor(Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  layout.SetLineSpace(kLineSpace);
  layout.SetText(text);
  layout.Flush();
  return layout;
}

std::shared_ptr<FriendForm> FriendForm::MakeErrorMsgForm(const String& msg, const String& msgSub) {
  auto form = std::make_shared<FriendForm>(TYPE_ERROR_MSG);
  form->textLay_ = MakeLayout(kErrorTextWidth, kErrorTextHeight, msg);
  // Survives the page's start, since Init overwrites text_ only on the name entry, rename and
  // search pages.
  form->text_ = msgSub;
  return form;
}

FormPtr FriendForm::MakeErrorDialog(const String& msg, const String& args,
                                    const FriendData& friendData) {
  // A null message counts as empty here, which is how MakeErrorDialog() without arguments gets the
  // default report.
  String text = msg.IsEmpty() ? PelmoText::LT(kDefaultReport) : msg;
  text = text.Replace(kFriendMaxMark, String::ValueOf(friendData.FRIEND_MAX));
  // Only null skips this step; empty args are still applied.
  if (!args.IsNull()) text = StringUtil::Replace(text, args);
  // Runs after the args are filled in, so a bar that came with them is dropped too.
  text = text.Replace(kLineMark, "");
  const Array<String> parts = text.Split(kPartSeparator);
  if (parts.Length() < 2) return MessageBox(text, SubFormDialog::BUTTON_ID::OK);
  // Parts after the second are not shown: "a&b&c" gives a page with a above b.
  return MakeErrorMsgForm(parts[0], parts[1]);
}

FormPtr FriendForm::MakeErrorDialog(const String& msg, const String& args) const {
  // Needs Init to have run, because friendData_ is null until then. Callers without a started page
  // use the static form and pass the data themselves.
  return MakeErrorDialog(msg, args, *friendData_);
}

void FriendForm::LoadResource() {
  // The set is static, so the pages share one copy and only the first successful call reads the
  // file.
  if (resFriend_) return;
  try {
    auto set = std::make_shared<ResourceManager>();
    set->SetRecordNameBits(0);
    const std::optional<Bytes> data = Storage::Read(Storage::MEDIA_RESOURCE, false, kResourceFile);
    if (!data) throw IOException(String(kResourceFile) + " is missing");
    set->Load(*data);
    // Assigned only once Load has succeeded. A set that failed halfway never becomes visible, and
    // resFriend_ stays null so that the next call tries again.
    resFriend_ = std::move(set);
  } catch (const std::exception& error) {
    // The pages draw without their pictures; the next page tries again.
    Swallow("FriendForm::LoadResource", error);
  }
}

bool FriendForm::Init() {
  MyFormBase::Init();
  // Comes before everything that reads the friend data below. MyFriend::GetInstance must have made
  // the instance by now.
  friendData_ = &Deref(FriendData::GetInstance());
  SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  LoadResource();
  // Gives the page the lists as last fetched, so it has rows to show before any new exchange has
  // ended.
  ReadLists();
  if (type_ == TYPE_INPUT_NAME || type_ == TYPE_SEARCH) text_ = "";
  if (type_ == TYPE_RENAME) text_ = friendData_->GetFriendName();
  if (type_ == TYPE_FRIEND_LIST) {
    StartListRefresh();
    const int flags = friendData_->GetSaveInt(FriendData::FRISAVEI_FLAG);
    if (!Check(flags, FriendData::FRISAVE_FLAG_ABOUT_FRIEND)) {
      // The bit is set before the explanation is pushed, so a later list page on the same friend
      // block does not open it again. The OR keeps the other flag bits: 4 becomes 5.
      friendData_->SetSaveInt(FriendData::FRISAVEI_FLAG,
                              flags | FriendData::FRISAVE_FLAG_ABOUT_FRIEND);
      PushPage(TYPE_ABOUT_FRIEND);
    }
  }
  if (type_ == TYPE_ABOUT_FRIEND) {
    const String about =
        PelmoText::LT(kAboutText).Replace("<0>", String::ValueOf(friendData_->FRIEND_MAX));
    textLay_ = MakeLayout(kAboutTextWidth, kAboutTextHeight, about);
  }
  ShowSoftLabels();
  return true;
}

bool FriendForm::Update() {
  // The captions follow the exchange, also when the page's update raised.
  const ScopeExit captions([this] { ShowSoftLabels(); });
  return UpdatePage();
}

void FriendForm::ShowSoftLabels() {
  if (IsBusy()) {
    SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
    return;
  }
  // The table is indexed by type, so its rows must stay in the order of the TYPE_ enum; a new type
  // needs its row at the same place. A type outside the table makes at() raise.
  const Captions& captions = kSoftLabels.at(type_);
  SetSoftLabel(captions.left, captions.right);
}

bool FriendForm::Finish() {
  MyFormBase::Finish();
  return true;
}

// The index matters only to the base class; each cursor is a single value for the whole page.
int FriendForm::GetTouchValue(int type, int index) {
  const int kind = Key::TypeOf(type);
  if (kind == kSecondCursorValue) return select2_;
  if (kind == kCursorValue) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void FriendForm::SetTouchValue(int type, int value) {
  const int kind = Key::TypeOf(type);
  if (kind == kSecondCursorValue) {
    select2_ = value;
  } else if (kind == kCursorValue && type_ == TYPE_FRIEND_LIST && value >= FRIEND_LIST_MAX) {
    // On the list page, values from 5 up lie past the rows and choose a button: 7 sets select2_ to
    // 2 and parks select_ at 5. GetTouchValue then returns 5 for the first cursor, not 7. Values 0
    // to 4 are rows and go to select_ unchanged.
    select2_ = value - FRIEND_LIST_MAX;
    select_ = FRIEND_LIST_MAX;
  } else if (kind == kCursorValue) {
    select_ = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

// CgiGetFriendList empties the friends and applicants before it asks the server, so copies taken
// while it waits are empty. The page keeps its old copies until this is called again.
void FriendForm::ReadLists() {
  lists_.friends = friendData_->FriendList();
  lists_.applicants = friendData_->ApplyList();
  lists_.newFriends = friendData_->NewFriendList();
}

int FriendForm::FriendMax() const { return friendData_->FRIEND_MAX; }

// Rounds up: 5 friends at most give 1 page, 12 give (12 + 4) / 5 = 3.
int FriendForm::PageCount() const { return (FriendMax() + FRIEND_LIST_MAX - 1) / FRIEND_LIST_MAX; }

// Rows of one list page, and the content at an index over all pages.
FriendForm::RowContent FriendForm::RowAt(int index) const {
  const int most = FriendMax();
  // Rows past the limit hold nothing at all, unlike the empty places below it. With a limit of 12,
  // the third page has places at 10 and 11 and kNone at 12 to 14.
  if (index >= most) return {};
  // Applicants get one row between them, and only while a place is free. The friends then number
  // at most most - 1, so that row never pushes one off the list.
  const bool hasApplicantRow = !lists_.applicants.IsEmpty() && lists_.friends.Size() < most;
  int friendIndex = index;
  if (hasApplicantRow) {
    // With a single page the applicant row is the last one, index 4 for a limit of 5, and friends
    // keep their own index. With several pages it is the first row of the first page, and each
    // friend moves down by one.
    const bool applicantFirst = most > FRIEND_LIST_MAX;
    const int applicantRow = applicantFirst ? 0 : most - 1;
    if (index == applicantRow) return {.kind = Row::kApplicant};
    if (applicantFirst) friendIndex = index - 1;
  }
  // With a limit of 12, three friends and an applicant, index 0 is the applicant, 1 to 3 are
  // friends 0 to 2, and 4 to 11 are empty.
  if (friendIndex < lists_.friends.Size())
    return {.kind = Row::kFriend, .friendIndex = friendIndex};
  return {.kind = Row::kEmpty};
}

}  // namespace game
