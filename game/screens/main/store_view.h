#pragma once

#include <memory>

#include "framework/media/media_fwd.h"
#include "game/screens/main/z_sort_list.h"

namespace fw {
class Offscreen;
}

namespace game {

class SelectForm;

// The side view of the store. It is drawn unzoomed into an offscreen target that holds what the
// zoom shows; the building lies in a layer that is kept until something changes it.
class StoreView {
 public:
  explicit StoreView(SelectForm& screen) : screen_(screen) {}
  ~StoreView() { Close(); }
  StoreView(const StoreView&) = delete;
  StoreView& operator=(const StoreView&) = delete;

  void Open();
  void Close();
  // Stretches the visible part of the target over the game view, pulled toward the colour `tint`
  // by its alpha.
  void DrawOffscreen(Graphics& g, int tint) const;
  ZSortList& objects() { return objects_; }
  // What the view is composed in; null while it is closed.
  const Offscreen* Target() const { return offscreen_.get(); }

 private:
  bool IsLive(const Offscreen& offscreen) const;
  void DrawBeyondView(Graphics& g, const Offscreen& offscreen, int shownWidth,
                      int shownHeight) const;
  bool DynamicRender(Graphics& g, Offscreen& offscreen);
  bool StaticRender(Graphics& g, Offscreen& offscreen) const;
  // The store counts the frames that show a shop's service icon; the draw only shows them.
  void TellShownIcons() const;
  // Once the frame has shown them, the opening effects of the shops in view have run a frame.
  void CountShownEffects() const;
  void DrawMovingParts(Graphics& g);
  void DrawCursor(Graphics& g) const;

  SelectForm& screen_;
  std::shared_ptr<Offscreen> offscreen_;
  ZSortList objects_;
};

}  // namespace game
