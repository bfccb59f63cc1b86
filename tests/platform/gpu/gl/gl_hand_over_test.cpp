#include "platform/gpu/gl/gl_hand_over.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr GlHandOver::Limits kLimits = {.drawsPerHandOver = 3, .handOversWaiting = 2};

// A renderer that numbers its fences from 1 and notes what was done with each.
class NotedRenderer {
 public:
  GlHandOver::Renderer Renderer() {
    return {.handOver = [this] { return Note("hand over", ++fences_); },
            .finish = [this](GlHandOver::Fence fence) { Note("finish", Number(fence)); },
            .discard = [this](GlHandOver::Fence fence) { Note("discard", Number(fence)); }};
  }
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  static intptr_t Number(GlHandOver::Fence fence) { return reinterpret_cast<intptr_t>(fence); }
  GlHandOver::Fence Note(const std::string& what, intptr_t fence) {
    calls_.push_back(what + " " + std::to_string(fence));
    return reinterpret_cast<GlHandOver::Fence>(fence);
  }

  intptr_t fences_ = 0;
  std::vector<std::string> calls_;
};

void Draw(GlHandOver& handOver, int draws) {
  for (int draw = 0; draw < draws; ++draw) handOver.CountDraw();
}

// Past the hand-overs that may wait, each new one first waits for the oldest to be drawn.
TEST(GlHandOverTest, HandsOverAtTheBudgetAndWaitsForTheOldestBeyondThoseAllowed) {
  NotedRenderer renderer;
  GlHandOver handOver(renderer.Renderer(), kLimits);
  Draw(handOver, 2);
  EXPECT_TRUE(renderer.Calls().empty());
  Draw(handOver, 10);
  const std::vector<std::string> expected = {"hand over 1", "hand over 2", "hand over 3",
                                             "finish 1",    "hand over 4", "finish 2"};
  EXPECT_EQ(renderer.Calls(), expected);
  handOver.DiscardFences();
  handOver.DiscardFences();  // nothing is left to delete twice
  const std::vector<std::string> discarded = {"discard 3", "discard 4"};
  EXPECT_EQ(std::vector(renderer.Calls().end() - 2, renderer.Calls().end()), discarded);
  EXPECT_EQ(renderer.Calls().size(), expected.size() + discarded.size());
}

// Work that the renderer took by itself counts no more towards the budget.
TEST(GlHandOverTest, WorkTakenByTheRendererStartsTheCountAgain) {
  NotedRenderer renderer;
  GlHandOver handOver(renderer.Renderer(), kLimits);
  Draw(handOver, 2);
  handOver.TookWork();
  Draw(handOver, 2);
  EXPECT_TRUE(renderer.Calls().empty());
  Draw(handOver, 1);
  EXPECT_EQ(renderer.Calls(), std::vector<std::string>{"hand over 1"});
}

// A frame's end hands over what its draws left, so that frames below the budget do not pile their
// work up, and hands over nothing after a frame that left nothing.
TEST(GlHandOverTest, AFrameEndHandsOverOnlyTheDrawsItHolds) {
  NotedRenderer renderer;
  GlHandOver handOver(renderer.Renderer(), kLimits);
  handOver.FrameEnded();
  EXPECT_TRUE(renderer.Calls().empty());
  Draw(handOver, 1);
  handOver.FrameEnded();
  EXPECT_EQ(renderer.Calls(), std::vector<std::string>{"hand over 1"});
  handOver.FrameEnded();
  Draw(handOver, 3);  // exactly the budget: handed over at its last draw
  handOver.FrameEnded();
  Draw(handOver, 2);
  handOver.TookWork();
  handOver.FrameEnded();
  const std::vector<std::string> expected = {"hand over 1", "hand over 2"};
  EXPECT_EQ(renderer.Calls(), expected);
}

}  // namespace
}  // namespace platform
