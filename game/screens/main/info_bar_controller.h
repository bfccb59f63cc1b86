#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/building/address.h"
#include "game/core/singleton.h"
#include "game/screens/main/info_bar.h"

namespace game {

// The queue of notices at the right edge. They enter one at a time, in order, while there is room;
// the hints among them enter the readiest first, and only a few stand at once.
class InfoBarController : public Singleton<InfoBarController> {
 public:
  static constexpr int MAX_DISPLAY = 4;
  // The hints that stand at once. With more the player asks which to follow, and in a short view
  // they bury the store's upper floors; the others wait, the readiest first, and a standing hint
  // gives its place to a readier one: one that the player can do at once, which stands until it
  // is done.
  static constexpr int MAX_HINTS = 2;
  // The notices that stand at once, fading ones among them, so that a hint that comes always finds
  // room beside them: the month's turn alone brings three or four, which wait their turn.
  static constexpr int MAX_NOTICES = MAX_DISPLAY - MAX_HINTS;
  // How long a hint stands, read, before one as ready that waits takes its turn: ten seconds.
  static constexpr int TURN_FRAMES = 10 * 30;
  // The name of the picture over a hint's bar shown after its goal holds, followed by the number of
  // the application's frame.
  static constexpr const char16_t* kDoneHintPicture = u"done hint ";

  // Pays the row's reward at once. A row that is no popup is ignored.
  void AddInfo(int id, const String& text, int reward);
  void AddTutorial(int id);
  // Fades out the bar of the hint with this id; one that is still waiting goes at once. Only the
  // hints' steps take bars away, so a notice that shares the number keeps its stay.
  void DeleteInfo(int id);
  void Reset() { *this = InfoBarController(); }

  void Update();
  void Draw(Graphics& g);
  // Of the bars on screen, from the top.
  std::vector<BoxI> ShownBoxes() const;
  // Of those, the bars that the player has seen where they stand, which alone stand between a
  // press and the store under them.
  std::vector<BoxI> SeenBoxes() const;
  // The cells that each hint up points the player at, by the hint's row.
  std::map<int, std::vector<Address>> CellsNamedByHints();
  // The places in view that the hints up point the player at, as boxes of game pixels.
  std::vector<BoxI> PlacesNamedByHints();
  // Where the hints up rest in their column, folded or not, and where those that have room and
  // wait to come in will, in game pixels.
  std::vector<BoxI> HintSlots() const;
  // The words of where the shop in hand goes, of its hint, while that hint finds no room over the
  // store even shortened and stands folded; none otherwise.
  std::optional<String> PlaceWordsWithoutRoom();

  // The count of bars and of waiting ones, then each bar's record, twice for one that waits.
  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

 private:
  static void NameIfDone(Graphics& g, const InfoBar& bar);
  std::vector<BoxI> BoxesOf(bool onlySeen) const;
  void Enqueue(InfoBar bar);
  void StartNext();
  // Of the bars that wait, the next to come in: the readiest hint, the oldest of those, while the
  // hints shown, fading ones among them, leave room for one, or else the oldest notice while the
  // notices leave room. A hint goes before the notices, as the player has to follow it: while one
  // that has room waits for a hint that gave way to it to fade, no notice comes in. No hint comes
  // in while a window of the store's own is on its way; the notices do.
  std::vector<InfoBar>::iterator NextToComeIn();
  std::vector<InfoBar>::iterator ReadiestWaitingHint();
  // The hints on show, fading ones among them.
  int HintsShown() const;
  // The hints on show that are not on their way out.
  int HintsStanding() const;
  // The bars on show that are not hints, fading ones among them.
  int NoticesShown() const;
  // The standing hint that gives way first: the least ready, the newest of those.
  InfoBar* LeastReadyStandingHint();
  // Where more hints stand than may, or a readier one waits, the least ready fades away and waits
  // again at the front of the queue. True when one gave way.
  bool GiveWayToAReadierHint();
  // Where a hint waits that cannot be done at once, and none standing is less ready, the one as
  // ready that was read longest gives way to it. True when one gave way.
  bool TakeTurns(const InfoBar& waiting);
  // The standing hint fades away and waits again, first in the queue or behind the others.
  void WaitAgain(InfoBar& hint, bool first);
  void FadeStaleNotices();
  // The bars on show as wide as the widest of them.
  void MatchTheColumnWidths();
  void UpdateStopY();
  void KeepClearOfTaps();
  void KeepClearOfShops();
  bool WouldComeInOverAShop(const InfoBar& entering) const;
  // Where the bars are cut off on the right.
  int ColumnRight() const;
  void FoldOverNamedPlaces();
  std::vector<Address> CellsNamedBy(InfoBar& hint);
  // The models that these bars name, where they are hints.
  std::vector<int> NamedModels(const std::vector<InfoBar*>& bars);
  // The hint that asks for the shop in hand, while one is placed; none otherwise.
  InfoBar* HintForTheModelInHand();
  // The one hint that stays longest: the one for the model in hand, or else the newest.
  const InfoBar* HintKeptLongest();
  // False where it finds no room, or there is no such hint.
  bool ShowShortened(const std::vector<BoxI>& keptClear);
  void Unfold();
  // What stays on show as the bars fold away one step after another, while a mode waits for a tap
  // and the stack finds no clear place: first all of them, then the hints, then fewer hints, the
  // oldest first and the one kept longest last, and last nothing.
  std::vector<std::vector<InfoBar*>> FoldingSteps();
  // The bars one under the other, the first at `place`, as it stands apart from their column.
  static void StackAside(const std::vector<InfoBar*>& bars, Pos place);
  // Where the stack, at least `height` tall, stands clear of the targets, as its move right and
  // its top edge.
  std::optional<Pos> PlaceAsideFor(const std::vector<InfoBar*>& bars,
                                   const std::vector<BoxI>& targets, int height = 0) const;

  std::vector<InfoBar> popupBars_;      // on screen, from the top
  std::vector<InfoBar> popupBarsWait_;  // oldest first
  bool clearOfTaps_ = false;            // the shown bars keep clear of the cells on offer
  std::optional<Pos> placeAside_;       // where the stack last stood clear of them
  std::map<int, std::vector<int>> modelsNamedByHint_;  // by the hint's row, as they are looked up
};

}  // namespace game
