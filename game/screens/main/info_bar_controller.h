#pragma once

#include <map>
#include <vector>

#include "game/core/singleton.h"
#include "game/screens/main/info_bar.h"

namespace game {

// The queue of notices at the right edge. They enter one at a time, in order, while there is room.
class InfoBarController : public Singleton<InfoBarController> {
 public:
  static constexpr int MAX_DISPLAY = 4;

  // Pays the row's reward at once. A row that is no popup is ignored.
  void AddInfo(int id, const String& text, int reward);
  void AddTutorial(int id);
  // Fades out the bars with this id; one that is still waiting goes at once.
  void DeleteInfo(int id);
  void Reset() { *this = InfoBarController(); }

  void Update();
  void Draw(Graphics& g);
  // Of the bars on screen, from the top.
  std::vector<BoxI> ShownBoxes() const;

  // The count of bars and of waiting ones, then each bar's record, twice for one that waits.
  void Serialize(OutputStream& out) const;
  void Deserialize(InputStream& in);

 private:
  // How much folds away while a mode waits for a tap and the stack finds no clear place. The one
  // hint that stays longest is the one for the model in hand, or else the newest.
  enum class Fold { Nothing, Notices, AllButOneHint, Everything };

  void Enqueue(InfoBar bar);
  void StartNext();
  void UpdateStopY();
  void KeepClearOfTaps();
  // The models that these bars name, where they are hints.
  std::vector<int> NamedModels(const std::vector<InfoBar*>& bars);
  const InfoBar* HintKeptLongest() const;
  void Unfold();
  std::vector<InfoBar*> BarsLeftBy(Fold fold);
  // The bars one under the other, the first at `place`, as it stands apart from their column.
  static void StackAside(const std::vector<InfoBar*>& bars, Pos place);

  std::vector<InfoBar> popupBars_;      // on screen, from the top
  std::vector<InfoBar> popupBarsWait_;  // oldest first
  bool clearOfTaps_ = false;            // the shown bars keep clear of the cells on offer
  std::map<int, std::vector<int>> modelsNamedByHint_;  // by the hint's row, as they are looked up
};

}  // namespace game
