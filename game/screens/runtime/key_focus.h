#pragma once

#include <optional>
#include <vector>

#include "game/screens/runtime/area.h"
#include "game/screens/runtime/custom_key_id.h"
#include "game/screens/runtime/effect_select.h"
#include "game/screens/runtime/key.h"

namespace game {

class ScrollList;

// Something that the key focus can rest on: a button, a whole list, or a button in a list's row.
struct KeyFocusRect {
  enum class OPTION { NONE, SCROLL_BAR };
  static constexpr int kNone = -1;

  Area area;  // from the corner of the view; of a whole list, one cell
  int uId = kNone;
  ScrollList* scrollList = nullptr;  // belongs to the same screen
  Key::ID keyId = Key::MAX;
  CUSTOM_KEY_ID customKeyId = CUSTOM_KEY_ID::MAX;  // the row is already added
  int scrollListElementId = kNone;
  bool isHiddenKeyFocusAfterSelect = false;
  OPTION option = OPTION::NONE;

  bool IsWholeList() const { return scrollList && scrollListElementId == kNone; }
  bool IsRowButton() const { return scrollList && scrollListElementId != kNone; }
  bool HasKey() const { return keyId != Key::MAX || customKeyId != CUSTOM_KEY_ID::MAX; }
};

// Moves a focus among a screen's buttons and lists with the direction keys. It knows no layout: a
// key starts a search, the next draw offers the rectangles, and the update after it picks one.
class KeyFocus {
 public:
  struct Outcome {
    std::optional<KeyFocusRect> chosen;  // only in enter-only mode
    bool isLooped = false;
    bool isChangedScrollListSelect = false;
  };

  // A key press. For the select key, gives the rectangle to press.
  std::optional<KeyFocusRect> OnTouch(Key::ID key);
  Outcome Update();
  void UpdateFinger() { ++fingerCounter_; }
  void Draw(Graphics& g);

  // The screen's draw calls the first once and the second for each thing that can be focused.
  void BeginGathering();
  void Offer(const KeyFocusRect& rect);
  // False once a search has found nothing to focus.
  bool HasFocusRects() const { return hasFocusRects_; }

  // True when entering a list made a choice.
  bool SetFocus(const std::optional<KeyFocusRect>& next, Key::ID key = Key::MAX);
  // Searches anew from the top. A uid other than -1 becomes the first focus.
  void ResetFocus(int uid = KeyFocusRect::kNone);
  // For a screen whose contents have changed: resets the focus and forgets where it was.
  void Clear();
  const std::optional<KeyFocusRect>& RectFocus() const { return rectFocus_; }
  int GetFocusUId() const { return rectFocus_ ? rectFocus_->uId : KeyFocusRect::kNone; }
  // Of the latest search.
  Key::ID KeyId() const { return keyId_; }

  bool IsEnable = true;
  bool IsVisible = false;    // hidden until a direction key, and again by any touch
  bool IsEnterOnly = false;  // never drawn; a search presses what it lands on
  bool IsShowFinger = true;
  bool IsShowRect = true;
  int FirstFocusUid = KeyFocusRect::kNone;

 private:
  void StartSearch(Key::ID key);
  void EndSearch();
  void ScrollByKey(Key::ID key);
  bool ShowAtFirstFocus();
  Outcome Search();
  std::optional<KeyFocusRect> FindNext(const std::optional<KeyFocusRect>& inLineWith,
                                       const std::optional<KeyFocusRect>& beyond) const;
  std::optional<KeyFocusRect> GetNextFocus(const std::optional<KeyFocusRect>& inLineWith,
                                           const std::optional<KeyFocusRect>& beyond) const;
  bool AutoScroll(const KeyFocusRect& next) const;
  void DrawFinger(Graphics& g, int bob) const;
  void DrawScrollArrows(Graphics& g, int bob) const;

  bool isSearching_ = false;
  bool isGathered_ = false;
  std::vector<KeyFocusRect> rects_;
  bool hasFocusRects_ = true;
  std::optional<KeyFocusRect> rectFocus_;
  Key::ID keyId_ = Key::MAX;
  bool searchesAgain_ = false;  // in the next update, after a scroll
  bool isSelectingScrollBar_ = false;
  int animCounter_ = 0;
  int fingerCounter_ = 0;  // updates since the focus last moved
  EffectSelectKeyFocus effectSelect_;
};

}  // namespace game
