// Other players' rows from the server's game-data table, fetched on a worker. In matching mode it
// picks up to three other players at random among the rows like this player's; in ranking mode it
// fetches the top ranks and the ranks around this player by the visitors column. It may first
// upload this player's own row. The screen shows what it found, and the back key closes it.
#pragma once

#include <atomic>
#include <optional>

#include "framework/base/jrandom.h"
#include "framework/base/jthread.h"
#include "game/screens/runtime/my_form_base.h"

namespace fw {
class GameDataRecord;
}

namespace game {

class MatchForm : public MyFormBase, public JRunnable {
 public:
  static constexpr int FORMID_MATCH = 904;
  enum : int { TYPE_MATCHING, TYPE_RANKING };
  enum : int { THTYPE_MATCHING, THTYPE_RANKING };
  enum : int { THSTATE_NONE, THSTATE_RUN, THSTATE_SUCCESS, THSTATE_FAILURE };

  // One other player.
  struct UserRecord {
    int rank_ = 0;
    int friendId_ = 0;
    int number_ = 0;
    int visitor_ = 0;
    String innName_;
    int year_ = 0;
    int week_ = 0;
    int64_t money_ = 0;
    String country_;
    String name_;
    ImagePtr image_;
  };

  MatchForm();
  explicit MatchForm(int type);

  // A picture that a host sets; the next worker uploads this player's row with it, once.
  static void SetUpload(Bytes picture);
  static bool HasUpload();

  String ToString() const override;
  bool Init() override;
  void Draw(Graphics& g) override;
  bool Update() override;
  bool Resume() override;
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  bool ProcessBackKey() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  BoxI DrawCommand(Graphics& g, const String& str, int x, int y, int anchor, bool active,
                   int margin, bool cursor);
  void Run() override;

  void ThreadStart(int type);
  void SetSoftlabel();

  int ThreadState() const { return threadState_.load(std::memory_order_acquire); }
  // Valid once the worker has ended.
  const std::vector<UserRecord>& Users() const { return userList_; }
  const std::vector<UserRecord>& Ranks(int list) const { return rankList_.at(list); }
  const String& Error() const { return error_; }

  // The weighted draw of distinct other players: each row weighs 100, this player's own 0.
  static std::vector<int> ChooseRivals(const std::vector<int>& friendIds, int self, int most,
                                       JRandom& random);
  // "year,month,week,money", as the matching reads a row's "s1".
  static String StoreSummary(int year, int month, int week, int64_t money);

 private:
  void Upload();
  void Match();
  void Rank();
  static UserRecord MatchedUser(const GameDataRecord& row);
  static UserRecord RankedUser(const GameDataRecord& row);

  // The records on screen.
  void DrawRecords(Graphics& g);
  void DrawMatched(Graphics& g, const WindowMetrics& window);
  void DrawRanked(Graphics& g, const WindowMetrics& window);
  void DrawStatus(Graphics& g, const WindowMetrics& window, const String& text);

  static inline std::optional<Bytes> upload_;
  static inline std::mutex uploadLock_;

  int type_ = TYPE_MATCHING;
  bool untilActiveHide_ = true;
  int select_ = 0;
  int command_ = 0;
  std::vector<UserRecord> userList_;
  int USER_MAX = 3;
  int TOPRANK_MAX = 7;
  std::array<std::vector<UserRecord>, 2> rankList_;
  int threadType_ = THTYPE_MATCHING;
  std::atomic<int> threadState_ = THSTATE_NONE;
  String error_;
  JThread th_;
  // What the worker reads of the game, taken on the UI thread before it starts.
  struct Player {
    String storeName;
    int year = 0;
    int month = 0;
    int week = 0;
    int64_t money = 0;
    int visitors = 0;
    Bytes saveRecord;
    int64_t seed = 0;
  };
  Player player_;
};

}  // namespace game
