#include "platform/gpu/gl/gl_hand_over.h"

#include <GLES3/gl3.h>

#include <utility>

namespace platform {
namespace {

// Long enough for any frame; the wait only bounds how much work is held, so a later return
// merely lets one more hand-over wait.
constexpr GLuint64 kLongestWaitNanos = 1'000'000'000;

GlHandOver::Renderer GlRenderer() {
  return {
      .handOver =
          [] {
            return static_cast<GlHandOver::Fence>(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
          },
      .finish =
          [](GlHandOver::Fence fence) {
            const auto sync = static_cast<GLsync>(fence);
            glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWaitNanos);
            glDeleteSync(sync);
          },
      .discard = [](GlHandOver::Fence fence) { glDeleteSync(static_cast<GLsync>(fence)); },
  };
}

}  // namespace

GlHandOver::GlHandOver() : GlHandOver(GlRenderer(), Limits{}) {}

GlHandOver::GlHandOver(Renderer renderer, Limits limits)
    : renderer_(std::move(renderer)), limits_(limits) {}

void GlHandOver::CountDraw() {
  if (++drawsHeld_ >= limits_.drawsPerHandOver) HandOver();
}

// A fence hands the work over in GL, so no flush of its own is needed.
void GlHandOver::HandOver() {
  drawsHeld_ = 0;
  waiting_.push_back(renderer_.handOver());
  while (waiting_.size() > limits_.handOversWaiting) {
    renderer_.finish(waiting_.front());
    waiting_.pop_front();
  }
}

void GlHandOver::FrameEnded() {
  if (drawsHeld_ > 0) HandOver();
}

void GlHandOver::DiscardFences() {
  for (const Fence fence : std::exchange(waiting_, {})) renderer_.discard(fence);
}

}  // namespace platform
