// The matching screen's worker and its rules. What it shows is in match_form_draw.cpp.

#include "game/online/friend/match_form.h"

#include "framework/base/boxed_values.h"
#include "framework/base/config.h"
#include "framework/base/jrandom.h"
#include "framework/base/log.h"
#include "framework/base/string_util.h"
#include "framework/io/record_store.h"
#include "framework/media/image.h"
#include "framework/online/game_data_record.h"
#include "framework/online/http.h"
#include "framework/online/pelmo_base.h"
#include "game/core/app_data.h"
#include "game/core/util.h"
#include "game/online/pelmo_service.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/key.h"
#include "game/store/elapsed_time.h"
#include "game/store/player_data.h"

namespace game {
namespace {

// The rivals all weigh the same, so the draw between them is even. A weight of 0 takes a row out
// of it.
constexpr int kWeight = 100;
constexpr int kLowestSum = 1;
constexpr int kSummaryPieces = 4;
// These are positions in the text that StoreSummary joins with commas, so both must keep the same
// order.
enum SummaryPiece { kYear, kMonth, kWeek, kMoney };
constexpr int kRankingLists = 2;
constexpr int kMatchingLogic = 2;
constexpr const char* kMatchingCount = "50,50";
constexpr const char* kSearchColumns = "friendid, number, s0";
// MatchedUser reads each of these columns, so a column dropped here must no longer be read there.
constexpr const char* kMatchedColumns[] = {"v1", "s0", "s1", "d0", "country", "t_user.name"};
constexpr const char* kRankingColumns = "friendid, number, v0, t_user.name, s0";
constexpr const char* kRankingColumn = "v0";
constexpr const char* kNoName = "--";

String PidCondition() { return "pid=" + String::ValueOf(Config::PID); }

// Only the low 32 bits are kept: 4294967297 would come out as 1, so a column read through this has
// to fit an int.
int Narrow(int64_t value) { return static_cast<int>(value); }

}  // namespace

MatchForm::MatchForm() : MyFormBase(FORMID_MATCH) {}

MatchForm::MatchForm(int type) : MatchForm() {
  type_ = type;
  select_ = 0;
}

// The picture is static, so it belongs to no single form. One set before the last was sent takes
// its place.
void MatchForm::SetUpload(Bytes picture) {
  const std::scoped_lock lock(uploadLock_);
  upload_ = std::move(picture);
}

bool MatchForm::HasUpload() {
  const std::scoped_lock lock(uploadLock_);
  return upload_.has_value();
}

String MatchForm::ToString() const { return "MatchForm:" + String::ValueOf(type_); }

// The worker starts before the labels are set, so SetSoftlabel already finds a state other than
// THSTATE_NONE and blanks them. A type that is neither of the two starts no worker, and the screen
// then stays on its loading text.
bool MatchForm::Init() {
  MyFormBase::Init();
  if (type_ == TYPE_MATCHING) ThreadStart(THTYPE_MATCHING);
  if (type_ == TYPE_RANKING) ThreadStart(THTYPE_RANKING);
  SetSoftlabel();
  return true;
}

bool MatchForm::Update() {
  MyFormBase::Update();
  SetSoftlabel();
  return true;
}

bool MatchForm::Resume() {
  MyFormBase::Resume();
  return true;
}

bool MatchForm::Finish() {
  MyFormBase::Finish();
  return true;
}

// The screen has no soft key of its own once its worker has started, so the back key closes it.
bool MatchForm::ProcessBackKey() {
  Pop();
  return true;
}

// Only before the worker starts do the keys show their labels.
void MatchForm::SetSoftlabel() {
  if (ThreadState() == THSTATE_NONE) {
    MyFormBase::SetSoftLabel(SoftLabel::NONE, SoftLabel::MODORU);
  } else {
    MyFormBase::SetSoftLabel(SoftLabel::NONE, SoftLabel::NONE);
  }
}

// The kind taken out of type decides. For the two kinds kept here index plays no part, and other
// kinds go to the base.
int MatchForm::GetTouchValue(int type, int index) {
  const int kind = Key::TypeOf(type);
  if (kind == GameView::VALUE_SELMENU) return command_;
  if (kind == GameView::VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(type, index);
}

void MatchForm::SetTouchValue(int type, int value) {
  const int kind = Key::TypeOf(type);
  if (kind == GameView::VALUE_SELMENU) {
    command_ = value;
  } else if (kind == GameView::VALUE_SELECT) {
    select_ = value;
  } else {
    MyFormBase::SetTouchValue(type, value);
  }
}

BoxI MatchForm::DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                            int margin, bool cursor) {
  return MyFormBase::DrawCommand(g, str, x, y, anchor, active, margin, cursor);
}

// The game is read here, on the UI thread; the worker sees only this copy.
void MatchForm::ThreadStart(int type) {
  threadType_ = type;
  error_ = nullptr;
  // Without a loaded game player_ keeps what it held, which on a new form is zeros and empty
  // texts, so the matching then searches with money 0.
  if (apdat_ && apdat_->IsGameLoaded()) {
    const CElapsedTime& calendar = CElapsedTime::GetInstance();
    // Month and week go up by one on the way in: a GetMonth() of 0 is uploaded as month 1.
    player_ = {
        .storeName = apdat_->Save().GetString(SAVES::NAME),
        .year = calendar.GetYear(),
        .month = calendar.GetMonth() + 1,
        .week = calendar.GetWeek() + 1,
        .money = apdat_->GetMoney(),
        .visitors = PlayerData::GetInstance().numCustomer_allTime,
        .saveRecord = RecordStore::ReadRecord(AppData::RS_SYSTEM, AppData::currentSaveSlot_ + 1)};
  }
  player_.seed = Util::Random(std::numeric_limits<int>::max());
  // The state must be set before the thread starts. Set afterwards, it could overwrite the result
  // of a worker that had already ended, and the screen would show its loading text for good.
  threadState_.store(THSTATE_RUN, std::memory_order_release);
  // The thread's lambda shares ownership of the form, so closing the screen does not destroy it
  // under a running worker. shared_from_this needs a form already held by a shared_ptr, so this
  // cannot be called from a constructor.
  const auto self = std::static_pointer_cast<MatchForm>(shared_from_this());
  th_ = JThread([self] { self->Run(); });
  th_.Start();
}

void MatchForm::Run() {
  try {
    PelmoBase& client = PelmoService::GetInstance();
    if (!client.IsLogin()) client.ConnectLogin(/*enforce=*/true, /*retry=*/false);
    // The upload comes before the queries, and an exception from it skips them and ends the run as
    // a failure.
    Upload();
    if (threadType_ == THTYPE_MATCHING) Match();
    if (threadType_ == THTYPE_RANKING) Rank();
    // This release store pairs with the acquire load in ThreadState: a thread that reads
    // THSTATE_SUCCESS also sees the lists written before it. They have no lock, so nothing may
    // write to them after this line.
    threadState_.store(THSTATE_SUCCESS, std::memory_order_release);
  } catch (const std::exception& error) {
    Log::Info("the matching failed", error);
    // The text is stored before the state, because DrawRecords reads error_ as soon as it sees
    // THSTATE_FAILURE.
    error_ = Http::PopErrorText();
    threadState_.store(THSTATE_FAILURE, std::memory_order_release);
  }
}

// The row holds what the matching and the ranking read of it: the store's name, its date and
// money as "year,month,week,money", its visitors of all time, and the picture. The picture stays
// to be sent again when the upload fails.
void MatchForm::Upload() {
  std::optional<Bytes> picture;
  {
    // The lock covers only the copy, so a SetUpload from another thread does not wait for the
    // connection.
    const std::scoped_lock lock(uploadLock_);
    picture = upload_;
  }
  if (!picture) return;
  GameDataRecord row(0, /*insert=*/true);
  row.Add("s0", player_.storeName);
  row.Add("s1", StoreSummary(player_.year, player_.month, player_.week, player_.money));
  row.Add("v0", int64_t{player_.visitors});
  row.Add("v1", int64_t{player_.visitors});
  row.Add("d0", picture);
  row.Add("d1", std::optional<Bytes>(player_.saveRecord));
  row.Add("is_alive", int64_t{1});
  PelmoBase::GetInstance().ConnectGameData(row);
  const std::scoped_lock lock(uploadLock_);
  upload_.reset();
}

// Year 2, month 4, week 3 and money 15000 give "2,4,3,15000".
String MatchForm::StoreSummary(int year, int month, int week, int64_t money) {
  return String::ValueOf(year) + "," + String::ValueOf(month) + "," + String::ValueOf(week) + "," +
         String::ValueOf(money);
}

// This takes two requests: a search that brings a few columns for the candidates, then a fetch of
// the full columns, picture included, for the chosen rows alone.
void MatchForm::Match() {
  PelmoBase& client = PelmoBase::GetInstance();
  const String where = PidCondition() + ", ban=0, is_alive=1, reg_friend=1";
  const std::vector<GameDataRecord> found =
      client.ConnectGameDataSearch(kSearchColumns, where, nullptr, "s0", player_.money,
                                   player_.money, player_.money, kMatchingCount, kMatchingLogic);
  const int self = JInteger::ParseInt(client.GetFriendId());
  std::vector<int> friendIds;
  for (const GameDataRecord& row : found) friendIds.push_back(row.GetFriendId());
  JRandom random(player_.seed);
  std::vector<GameDataRecord> asked;
  // ChooseRivals returns positions in found, not friend IDs.
  for (const int chosen : ChooseRivals(friendIds, self, USER_MAX, random)) {
    GameDataRecord request(found[chosen].GetFriendId(), found[chosen].GetNumber(),
                           /*insert=*/false);
    for (const char* column : kMatchedColumns) request.Add(column);
    asked.push_back(std::move(request));
  }
  // With nobody to ask for, the second request is skipped. The run still counts as a success, and
  // the screen says that nobody was found.
  if (asked.empty()) {
    userList_.clear();
    return;
  }
  const std::vector<GameDataRecord> rows = client.ConnectGameData(asked);
  // Filled in the rows' order: the rivals read before a row that does not parse stay.
  userList_.assign(rows.size(), UserRecord());
  for (size_t row = 0; row < rows.size(); ++row) userList_[row] = MatchedUser(rows[row]);
}

// Each pick draws r below the sum of the weights and takes the first row whose running total
// exceeds it. With IDs 7, 5, 9 and self 5 the weights are 100, 0, 100: r = 99 takes row 0, while r
// = 100 passes rows 0 and 1 and takes row 2. The taken row then weighs 0, so it cannot come twice.
std::vector<int> MatchForm::ChooseRivals(const std::vector<int>& friendIds, int self, int most,
                                         JRandom& random) {
  std::vector<int> weights;
  for (const int friendId : friendIds) weights.push_back(friendId == self ? 0 : kWeight);
  std::vector<int> chosen;
  for (int pick = 0; pick < most; ++pick) {
    int sum = 0;
    for (const int weight : weights) sum += weight;
    // When the rows run out the draw ends early, so the result may hold fewer than most, or none.
    if (sum < kLowestSum) break;
    const int r = random.NextInt(sum);
    int running = 0;
    for (size_t row = 0; row < weights.size(); ++row) {
      running += weights[row];
      if (r >= running) continue;
      chosen.push_back(static_cast<int>(row));
      weights[row] = 0;
      break;
    }
  }
  return chosen;
}

MatchForm::UserRecord MatchForm::MatchedUser(const GameDataRecord& row) {
  const Array<String> summary = StringUtil::Split(row.GetString("s1"), ",");
  if (summary.Length() < kSummaryPieces) {
    throw FormatException("a store summary of " + String::ValueOf(summary.Length()) + " pieces");
  }
  // The month is not kept, but it is parsed so that a row with a malformed one is refused like any
  // other bad summary.
  JInteger::ParseInt(summary[kMonth]);
  UserRecord user;
  user.friendId_ = row.GetFriendId();
  user.number_ = row.GetNumber();
  user.visitor_ = Narrow(row.GetValue("v1"));
  user.innName_ = row.GetString("s0");
  user.year_ = JInteger::ParseInt(summary[kYear]);
  user.week_ = JInteger::ParseInt(summary[kWeek]);
  user.money_ = JLong::ParseLong(summary[kMoney]);
  user.country_ = row.GetString("country");
  user.name_ = row.GetString("t_user.name");
  // A row without a picture leaves image_ empty, and DrawMatched then draws no portrait.
  if (const std::optional<Bytes> picture = row.GetData("d0")) {
    user.image_ = Image::Load(*picture, Image::Format::Default, Image::Filter::Default);
  }
  return user;
}

void MatchForm::Rank() {
  PelmoBase& client = PelmoBase::GetInstance();
  const String where = PidCondition() + ", ban=0, is_alive=1";
  const PelmoBase::RankingLists lists =
      client.ConnectGameDataRanking(client.GetFriendId(), kRankingColumns, where, kRankingColumn,
                                    String::ValueOf(TOPRANK_MAX), /*self=*/true, nullptr);
  const std::optional<std::vector<GameDataRecord>>* replies[kRankingLists] = {&lists.first,
                                                                              &lists.second};
  for (int list = 0; list < kRankingLists; ++list) {
    // A list missing from the reply leaves the old one in place, whereas an empty list replaces
    // it.
    if (!*replies[list]) continue;
    // The list is built aside and moved in whole, so a row that throws leaves rankList_[list] as
    // it was.
    std::vector<UserRecord> ranked;
    for (const GameDataRecord& row : **replies[list]) ranked.push_back(RankedUser(row));
    rankList_[list] = std::move(ranked);
  }
}

MatchForm::UserRecord MatchForm::RankedUser(const GameDataRecord& row) {
  UserRecord user;
  user.rank_ = Narrow(row.GetValue("_rank"));
  user.friendId_ = row.GetFriendId();
  user.number_ = row.GetNumber();
  user.visitor_ = Narrow(row.GetValue("v0"));
  user.innName_ = row.GetString("s0");
  const String name = row.GetString("t_user.name");
  user.name_ = name.IsEmpty() ? String(kNoName) : name;
  return user;
}

}  // namespace game
