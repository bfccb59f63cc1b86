/*
 * Keeps this player's friend data: the saved block, the lists of friends and requests, the counted
 * play time and the bonuses that follow from it. Load and Write move the history and the new
 * friends between the block and their own lists, which are the current state in between. The list
 * and block accessors take lock_ and hand out copies, so that threads can share the object.
 * UpdatePlayTime has to be called again and again: it counts the minutes and pushes the new-friend
 * bonus screen when that is due.
 */
#include "game/online/friend/friend_data.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/jsystem.h"
#include "framework/base/url_coder.h"
#include "framework/codec/stream_util.h"
#include "framework/graphics/graphics.h"
#include "framework/native/app_plugin.h"
#include "framework/online/pelmo_base.h"
#include "game/online/friend/friend_form.h"
#include "game/screens/runtime/form_manager.h"

namespace game {
namespace {

constexpr int64_t kMillisPerCountedSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kRowsPerBand = 4;
constexpr int kLowestChannel = 0;
constexpr int kHighestChannel = 255;

constexpr const char* kSubjectJa = "フレンド申請 ホムリア";
constexpr const char* kApplyTextJa = "ホムリアfor Androidで\nフレンド申請したよ!\n承認してね。";
constexpr const char* kInviteTextJa =
    "ホムリアfor "
    "Androidをインストールして\nフレンドで\nID：「<0>」\nを探してね。\n\nDLはこっちだよ\n";

template <typename Record>
Bytes PackedList(const Vector<Record>& records) {
  // An empty list still packs to its four-byte count, so a saved empty history differs from an
  // empty slot, which UnpackFriendBinalyData skips.
  ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, records.Size());
  for (const Record& record : records) record.Serialize(out);
  return out.ToByteArray();
}

// A count and that many records; nothing at all reads as no records.
template <typename Record>
Vector<Record> UnpackedList(const std::optional<Bytes>& bytes) {
  Vector<Record> records;
  if (!bytes || bytes->IsEmpty()) return records;
  ByteArrayInputStream in(*bytes);
  const int count = StreamUtil::ReadInt(in);
  for (int i = 0; i < count; ++i) {
    Record record;
    record.Deserialize(in);
    records.Add(std::move(record));
  }
  return records;
}

// The fraction is cut off after clamping: 127.9 gives 127, -3.2 gives 0 and 300 gives 255.
int ClampedChannel(double value) {
  return static_cast<int>(std::clamp(value, double{kLowestChannel}, double{kHighestChannel}));
}

}  // namespace

FriendData::FriendData()
    : INTRODUCTION_SUBJECT(kSubjectJa),
      INTRODUCTION_TEXT(kInviteTextJa),
      INTRODUCTION_APPLY_SUBJECT(kSubjectJa),
      INTRODUCTION_APPLY_TEXT(kApplyTextJa),
      friSave_(DefaultBlock()) {}

// Each array is as long as its index range, so every slot can be used before anything is loaded,
// and the texts start empty, not null.
Property FriendData::DefaultBlock() {
  return Property(Array<Property>(FRISAVEP_END), Array<int>(FRISAVEI_END, 0),
                  Array<int64_t>(FRISAVEL_END), Array<String>(FRISAVES_END, String("")),
                  Array<std::optional<Bytes>>(FRISAVEB_END, Bytes()));
}

// ---- The save hooks ----

// Nothing changes unless the whole block reads.
void FriendData::Load(const Bytes& data) {
  Property loaded = DefaultBlock();
  loaded.Load(data);
  const std::scoped_lock lock(lock_);
  // Comes before the block is replaced: if the lists cannot be read, the old block stays with the
  // old lists.
  UnpackFriendBinalyData(loaded);
  friSave_ = std::move(loaded);
  // Whatever previous value was saved, the total at loading takes its place: with a total of 300
  // and a previous value of 240, both are 300 afterwards.
  friSave_.ints[FRISAVEI_MINUTE_PREVIOUS] = friSave_.ints[FRISAVEI_MINUTE_TOTAL];
}

Bytes FriendData::Write() {
  const std::scoped_lock lock(lock_);
  // Changes to the two lists do not touch the block, so they are packed right before it is
  // written, under the same lock.
  PackFriendBinalyData();
  return friSave_.ToByteArray();
}

void FriendData::PackFriendBinalyData() {
  friSave_.bins[FRISAVEB_FRIEND_HISTORY] = PackedList(friendHistory_);
  friSave_.bins[FRISAVEB_NEW_FRIEND] = PackedList(newFriendList_);
}

// An empty history leaves both lists as they were. Both are read before either is replaced, so
// that a block that ends early changes nothing.
void FriendData::UnpackFriendBinalyData(const Property& block) {
  const std::optional<Bytes>& history = block.bins[FRISAVEB_FRIEND_HISTORY];
  if (!history || history->IsEmpty()) return;
  Vector<FriendPlayTimeData> readHistory = UnpackedList<FriendPlayTimeData>(history);
  Vector<Friend> readNewFriends = UnpackedList<Friend>(block.bins[FRISAVEB_NEW_FRIEND]);
  friendHistory_ = std::move(readHistory);
  newFriendList_ = std::move(readNewFriends);
}

// Loading a game, starting a new one and initializing leave the friend block and the lists alone;
// they only clear the two bonus flags.
void FriendData::LoadGame(const Bytes& /*data*/) { ClearBonusChecks(); }

void FriendData::NewGame(bool /*take*/) { ClearBonusChecks(); }

void FriendData::InitializeData() { ClearBonusChecks(); }

void FriendData::ClearBonusChecks() {
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

// ---- Registration and identity ----

bool FriendData::CheckRegistFriend() const { return GetFriendName().Length() > 0; }

String FriendData::GetFriendName() const {
  const std::scoped_lock lock(lock_);
  return friSave_.strs[FRISAVES_FRIEND_NAME];
}

// The block always holds a text in the name's slot.
void FriendData::SetFriendName(const String& name) {
  if (name.IsNull()) throw ArgumentNullException("A friend name is a text.");
  const std::scoped_lock lock(lock_);
  friSave_.strs[FRISAVES_FRIEND_NAME] = name;
}

// The id is not part of the saved block. It may be null while the installation has none;
// FriendIdText gives an empty text instead.
String FriendData::GetFriendID() const { return PelmoBase::GetInstance().GetFriendId(); }

// The limit counts the untrimmed length: two spaces and "Bob" are 5 characters and fail a limit of
// 4. A name that cannot be URL-encoded is refused too.
bool FriendData::IsEffectiveRegistName(const String& name, int max) {
  if (name.IsEmpty() || name.Trim().IsEmpty()) return false;
  if (max != kNoLimit && name.Length() > max) return false;
  try {
    const String encoded = URLEncoder::Encode(name, "UTF-8");
    return !encoded.IsEmpty() && !encoded.Trim().IsEmpty();
  } catch (const std::exception&) {
    return false;
  }
}

// ---- Copies of the lists ----

Vector<Friend> FriendData::FriendList() const {
  const std::scoped_lock lock(lock_);
  return friendList_;
}

Vector<Friend> FriendData::ApplyList() const {
  const std::scoped_lock lock(lock_);
  return applyList_;
}

Vector<Friend> FriendData::NewFriendList() const {
  const std::scoped_lock lock(lock_);
  return newFriendList_;
}

Vector<FriendPlayTimeData> FriendData::FriendHistory() const {
  const std::scoped_lock lock(lock_);
  return friendHistory_;
}

// The lists handed out are copies, so an entry has to be removed here. Only the first one with the
// id goes, and an unknown id changes nothing.
void FriendData::RemoveNewFriend(const String& friendId) {
  const std::scoped_lock lock(lock_);
  for (int i = 0; i < newFriendList_.Size(); ++i) {
    if (newFriendList_[i].friendId_ == friendId) {
      newFriendList_.RemoveElementAt(i);
      return;
    }
  }
}

bool FriendData::ExistRandomFriend() const {
  const std::scoped_lock lock(lock_);
  return randomFriend_.has_value();
}

// Test the returned value instead of asking ExistRandomFriend first: the lock is released between
// the two calls, and the friend may change meanwhile.
std::optional<Friend> FriendData::GetRandomFriend() const {
  const std::scoped_lock lock(lock_);
  return randomFriend_;
}

// The index is not checked here; it has to be one of the block's integer slots, below
// FRISAVEI_END.
int FriendData::GetSaveInt(int index) const {
  const std::scoped_lock lock(lock_);
  return friSave_.ints[index];
}

void FriendData::SetSaveInt(int index, int value) {
  const std::scoped_lock lock(lock_);
  friSave_.ints[index] = value;
}

// One step under the lock, so that no change made meanwhile on another thread is lost.
void FriendData::AddToSaveInt(int index, int amount) {
  const std::scoped_lock lock(lock_);
  friSave_.ints[index] += amount;
}

// ---- Play time and bonus ----

// At most one second counts per call, so time while the counter is not called does not count.
void FriendData::UpdatePlayTime() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // -1 means that counting has not begun; the first call only sets the starting time.
  if (playTimeBegin_ == -1) {
    playTimeSec_ = 0;
    playTimeBegin_ = now;
  }
  // The time beyond the second is dropped: with a call every 400 ms, the one at 1200 ms counts one
  // second and the next second is measured from there. A gap of 5 seconds also counts as one.
  if (now - playTimeBegin_ > kMillisPerCountedSecond) {
    ++playTimeSec_;
    playTimeBegin_ = now;
  }
  if (playTimeSec_ >= kSecondsPerMinute) {
    AddToSaveInt(FRISAVEI_MINUTE_MY, 1);
    playTimeSec_ = 0;
  }
  // The lock must not be needed across this step: the test takes it for itself and has released it
  // before the screen is pushed.
  if (NewFriendBonusIsDue() && !IsBonusScreenOpen()) {
    FormManager::GetInstance().Push(
        std::make_shared<FriendForm>(FriendForm::TYPE_NEW_FRIEND_BONUS1));
  }
}

// The bonus stays due until its pages have been answered: one offer at a time.
bool FriendData::IsBonusScreenOpen() {
  for (const FormPtr& form : FormManager::GetInstance().Forms()) {
    // The cast gives null for a form of another class, which is passed over.
    const auto* page = dynamic_cast<const FriendForm*>(form.get());
    if (page && page->IsBonusPage()) return true;
  }
  return false;
}

bool FriendData::NewFriendBonusIsDue() const {
  // The list comes last because testing it copies it under the lock; the flag and an amount of 0
  // settle most of the matter without that.
  return !alreadyCheckNewFriendBonus_ && PLAY_NEW_FRIEND_BONUS > 0 && !NewFriendList().IsEmpty();
}

int FriendData::GetPlayBonus() const {
  // A zero in either setting means no bonus, and the test also keeps the division below from
  // dividing by zero.
  if (PLAY_BONUS_MAX == 0 || PLAY_BONUS_INTERVAL_MINUTE == 0) return 0;
  // With 125 minutes, an interval of 30 and a maximum of 3, 125 / 30 gives 4, which is cut to 3.
  return std::min(GetSaveInt(FRISAVEI_MINUTE_DIFF) / PLAY_BONUS_INTERVAL_MINUTE, PLAY_BONUS_MAX);
}

// ---- Screens and drawing ----

std::shared_ptr<FriendForm> FriendData::GetCurrentForm(const std::optional<Friend>& other) {
  const bool registered = CheckRegistFriend();
  int type = FriendForm::TYPE_APPLY;
  // Without a registered name the name page comes first, whether or not another player was given.
  if (!registered) type = FriendForm::TYPE_INPUT_NAME;
  if (registered && !other) type = FriendForm::TYPE_FRIEND_LIST;
  auto form = std::make_shared<FriendForm>(type);
  // The name page keeps the other player as well, so the request he was chosen for is not lost.
  if (type != FriendForm::TYPE_FRIEND_LIST) form->friend_ = other;
  return form;
}

void FriendData::ActionSendMail(const String& subject, const String& text) {
  AppPlugin::LaunchMailer(subject, text);
}

void FriendData::DrawGradation(Graphics& g, int dx, int dy, int /*sx*/, int sy, int w, int h,
                               int sr, int sg, int sb, int dr, int dg, int db) {
  if (w < 1 || h < 1) return;
  const int endRow = dy + h;
  // The added 1 keeps the divisor above zero for heights below four rows. With a height of 40
  // there are 11 steps, so a channel going from 0 to 110 changes by 10 a band.
  const int steps = h / kRowsPerBand + 1;
  const double stepR = static_cast<double>(dr - sr) / steps;
  const double stepG = static_cast<double>(dg - sg) / steps;
  const double stepB = static_cast<double>(db - sb) / steps;
  // Whole bands above the starting offset are skipped in colour only: with `sy` 8 and a step of
  // 10, a channel that begins at 0 is first drawn at 20.
  const int skippedBands = sy / kRowsPerBand;
  double red = sr + stepR * skippedBands;
  double green = sg + stepG * skippedBands;
  double blue = sb + stepB * skippedBands;
  // The remainder takes the sign of `sy`; a band is never less than one row high, so that the
  // rows always advance.
  const int firstBand = std::abs(sy % kRowsPerBand);
  int row = dy;
  int band = firstBand != 0 ? firstBand : kRowsPerBand;
  while (row < endRow) {
    const int r = ClampedChannel(red);
    const int gr = ClampedChannel(green);
    const int b = ClampedChannel(blue);
    g.SetColor(Graphics::GetColorOfRGB(r, gr, b));
    // The last band is cut at the lower edge: with `sy` 0, a height of 10 is filled as 4, 4 and 2
    // rows.
    const int height = std::min(band, endRow - row);
    g.FillRect(static_cast<float>(dx), static_cast<float>(row), static_cast<float>(w),
               static_cast<float>(height));
    row += height;
    band = kRowsPerBand;
    // The next colour builds on the whole number just drawn, not on the exact value: from 0 with a
    // step of 2.5 the bands are 0, 2, 4 and 6.
    red = r + stepR;
    green = gr + stepG;
    blue = b + stepB;
  }
}

}  // namespace game
