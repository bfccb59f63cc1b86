#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/graphics/rectangle.h"
#include "game/screens/runtime/sprite_extend.h"
#include "game/screens/runtime/state.h"

namespace game {

// One notice. It slides in from the right, glides up to its slot, stays and fades out. A tutorial's
// hint stays until it is told to go.
class InfoBar {
 public:
  enum class Type { Popup, Complete, Tutorial };  // also the popup table's types
  enum class STATE { HIDE, FRAME_IN, WAIT, MOVE_TO, STAY, FADE_OUT };
  // How far a caption is shifted, and how much narrower it is than its bar.
  struct Caption {
    int shift = 0;
    int inset = 0;
  };

  // A row of the popup table. With `getReward` its reward is paid at once; -1 is no reward.
  static InfoBar Popup(int id, const String& text, int reward, bool getReward);
  static InfoBar Tutorial(int id);

  // True when it has faded out.
  bool Update();
  void Draw(Graphics& g);
  // Keeps it moving while the updates are paused.
  void StepWhilePaused();

  void SetState(STATE state) { state_.Set(state); }
  void SetStopY(int stopY);
  int GetStopY() const { return stopY_; }
  bool IsFrameIn() const;
  // Sliding in, or on its first glide to its slot: it has not yet stood still to be read.
  bool IsComingIn() const;
  // How long it has stood where it can be read, in frames.
  int FramesInSight() const { return framesInSight_; }
  bool IsFadingOut() const { return state_.Get() == STATE::FADE_OUT; }
  // Told to go before it reached its slot, it fades where the next bar would come in.
  bool IsFadingAwayFromItsSlot() const;
  bool IsTutorial() const { return infoBarType_ == Type::Tutorial; }
  // Where it stands apart from its slot, while the cells under the stack must be kept clear: it
  // eases there from where it is, and back to its slot at 0, 0. Its states go on as they would.
  void SetAside(Pos offset) { asideTarget_ = offset; }
  bool IsAside() const { return asideTarget_.x != 0 || asideTarget_.y != 0; }
  // While a mode waits for a tap a moving bar would pass over the cells that the player chooses
  // among: a steady bar stands at its new place at once, aside or at its slot, and one that comes
  // in fades in where it stands.
  void SetSteady(bool steady) { steady_ = steady; }
  // A folded bar goes on as it would, unseen, and takes no room.
  void Fold(bool folded) { folded_ = folded; }
  bool IsFolded() const { return folded_; }
  // Slides in where it stands, aside from its slot or at it, instead of below the status frame,
  // and so has no way to glide.
  void EnterAtSlot() { entersAtSlot_ = true; }
  // A hint that names where its shop goes can stand shortened to those words, in a bar of the
  // short width, where its whole width finds no room. False for one that names no place.
  bool CanShorten() const { return !placeWords_.IsEmpty(); }
  const String& WordsOfItsPlace() const { return placeWords_; }
  void Shorten(bool shortened);
  bool IsShortened() const { return shortened_; }
  int ShortWidth() const { return shortWidth_; }
  // The width that it takes by itself, which its words ask for as far as its column has room.
  int OwnWidth() const;
  // The bars on show stand as one column, each as wide as the widest: a hint's words start at its
  // left end, and a notice grows to the left of its words, which keep their place at the right.
  void SetColumnWidth(int width);
  int ShownWidth() const;
  // Its left edge once it has slid in.
  int RestingX() const;
  int GetDataId() const { return id_; }
  int GetBarHeight() const { return spBar_.GetHeight(); }
  // The width that its caption's words have in the view's present shape: wider words are drawn
  // smaller than the bars' font.
  int CaptionWordsWidth() const { return spBar_.CaptionWordsWidth(); }
  bool HasWords() const { return !captionText_.IsEmpty(); }
  // Where it was last put, in game units; none while it is not shown.
  std::optional<BoxI> ShownBox() const;
  // Shown, and where it has stood still long enough for the player to have seen it there. A bar
  // that slides, glides or steps aside comes over what the player was about to press.
  bool IsSeenWhereItStands() const;
  // Where it rests at its slot, in game units.
  BoxI SlotBox() const;
  // Whether it lies over one of the boxes where it stands now, were it not folded, or where it
  // comes to rest, at its slot or aside from it.
  bool WouldCover(const std::vector<BoxI>& boxes) const;

  void Serialize(OutputStream& out) const;
  // Pays no reward again, and restarts the state that the bar was in.
  static InfoBar Deserialize(InputStream& in);

 private:
  InfoBar(Type type, int id);

  bool SlideIn();
  bool GlideToSlot();
  bool Stay();
  bool FadeOut();
  void StepAside();
  void SayTheHint();
  void FitTheColumn();
  // Of the part of its picture that its column shows, however wide the bar is drawn.
  int PictureWidth() const;
  void SayTheWords();
  // Sliding or fading in where it stands among the others, or waiting there to glide.
  bool IsComingInAtItsSlot() const;
  // A hint's words widen its bar as far as the column has room, and so does the column.
  int HintWidthInTheColumn() const;
  // How much further left than its picture a notice's bar reaches, to be as wide as its column.
  int LeftGrowth() const;
  void Place();
  void NoteWhereItStands(Pos at);

  Type infoBarType_;
  int id_;  // of the popup table, or the tutorial table
  String arg1_;
  int arg2_ = -1;
  MyLib::State<STATE> state_{STATE::HIDE};
  SpriteExtend spBar_;
  Pos pos_;
  int startY = 0;  // of the glide
  int stopY_ = 0;
  int alpha_ = 0;
  Pos aside_;
  Pos asideTarget_;
  bool folded_ = false;
  bool entersAtSlot_ = false;
  bool steady_ = false;
  bool hasStood_ = false;            // at its slot, since it came in
  int framesInSight_ = 0;            // standing unfolded at its slot or aside, since it came in
  std::optional<Pos> standsAt_;      // where it was last put, while unfolded
  int64_t standingSinceMillis_ = 0;  // when it came there
  String captionText_;
  Caption caption_;
  static constexpr int kUnfitted = -1;
  int cut_ = kUnfitted;   // units of the picture's left end that its column has no room for
  int room_ = kUnfitted;  // the widest bar that its column held when it was last fitted
  int columnWidth_ = 0;   // of the bars on show, which it is drawn as wide as; 0 for its own
  int wordsWidth_ = 0;    // of a bar that holds its whole words
  String placeWords_;     // of a hint, the words that say where its shop goes; empty for the rest
  int placeWordsWidth_ = 0;  // of a bar that holds only those words
  int shortWidth_ = 0;       // of its bar when shortened to those words, at most its width
  bool shortened_ = false;
};

}  // namespace game
