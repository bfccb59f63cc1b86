#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace platform {

// Hands the renderer the work it holds once the draws since the last hand-over pass a budget, and
// lets only a few hand-overs wait to be drawn. Mesa's software renderer keeps a copy of its state
// with each draw that follows a change of state, about 33 KB, until that work is drawn, and a frame
// goes out in one burst, so a frame of many draws would hold all of their copies at once.
// Each hand-over costs the renderer's threads a wake-up, so the budget stays large.
class GlHandOver {
 public:
  // A fence stands behind the work handed over: once it is reached, that work is drawn.
  using Fence = void*;
  struct Renderer {
    std::function<Fence()> handOver;     // hands the work over and sets a fence behind it
    std::function<void(Fence)> finish;   // waits until the fence is reached, then deletes it
    std::function<void(Fence)> discard;  // deletes the fence without waiting
  };
  // One hand-over waiting is enough to keep the renderer busy: it draws that one while the next
  // is made. A second one waiting only holds more copies, since the renderer drew no sooner then.
  struct Limits {
    int drawsPerHandOver = 128;
    size_t handOversWaiting = 1;  // handed over and perhaps not yet drawn
  };

  GlHandOver();  // through GL, within the limits above
  GlHandOver(Renderer renderer, Limits limits);
  GlHandOver(const GlHandOver&) = delete;
  GlHandOver& operator=(const GlHandOver&) = delete;

  void CountDraw();
  // The renderer took the work by itself, as GL does when the target changes.
  void TookWork() { drawsHeld_ = 0; }
  // Where no window shows the frame, and so nothing else takes its work, the work of frames
  // that draw into one target alone would pile up across them until the budget; it goes at
  // each frame's end instead, as a window's show takes it.
  void FrameEnded();
  // Before the context goes: the fences still waiting are deleted.
  void DiscardFences();

 private:
  void HandOver();

  Renderer renderer_;
  Limits limits_;
  int drawsHeld_ = 0;
  std::deque<Fence> waiting_;  // the oldest first
};

}  // namespace platform
