/*
 * Draws again, at a new place and size, what was recorded on an image besides its pixels.
 * ReplayRecordedTasks registers the touch areas, then sets up a clip and a font setting, and sends
 * each text and balloon through one shared Projection.
 */
#include "framework/graphics/recorded_tasks.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/balloon.h"
#include "framework/media/image.h"

namespace fw {
namespace {

// Lifts a size that float rounding left just under a whole number: 23.995 becomes 24.005 before
// ToInt.
constexpr float kFontSizeSlack = 0.01f;

// Takes positions on an image to where a draw has put them.
struct Projection {
  Vec2 Map(float x, float y) const {
    return {destination.x + scale * (x - source.x), destination.y + scale * (y - source.y)};
  }

  BoxF destination;
  BoxF source;
  // The smaller ratio keeps proportions: 100x50 drawn at 200x150 gives min(2, 3) = 2. This
  // initializer reads the two boxes, so they must stay declared before it.
  float scale = std::min(destination.width / source.width, destination.height / source.height);
};

void ReplayText(Graphics& g, const Image::TextRenderTask& task, const Projection& projection) {
  Font font = task.Font;
  font.SetSize(ToInt(projection.scale * font.usedSize_ + kFontSizeSlack), false);
  g.PushFont(font);
  const ScopeExit restoreFont([&] { g.PopFont(); });
  const Vec2 at = projection.Map(task.X, task.Y);
  g.DrawString(task.Text, at.x, at.y, task.Anchor, task.Color);
}

void ReplayBalloon(Graphics& g, const Image::BalloonRenderTask& task,
                   const Projection& projection) {
  Matrix4 matrix;
  if (task.Offscreen) {
    matrix = task.Offscreen->GetDynamicsTransform();
    matrix.At(1, 3) = -matrix.At(1, 3);  // the offscreen's y points up
  }
  Balloon& balloon = Deref(task.Balloon);
  // The scale is changed on the recorded balloon itself, so it must be put back; otherwise
  // replaying twice at 0.5 would leave it at a quarter.
  const float ownScale = balloon.scale2_;
  const ScopeExit restoreScale([&] { balloon.scale2_ = ownScale; });
  balloon.scale2_ *= projection.scale;
  const Vec2 at = projection.Map(task.X, task.Y);
  balloon.Draw(g, at.x, at.y, matrix);
}

}  // namespace

bool DrawsRecordedTasks(const Image& image) {
  return !image.textRenderTasks_.empty() || !image.balloonRenderTasks_.empty();
}

void ReplayRecordedTasks(Graphics& g, const Image& image, const BoxF& destination,
                         const BoxF& source) {
  // This comes before the early return because an image may hold touch areas without any text or
  // balloon.
  for (const auto& task : image.touchTasks_) {
    task->Register(destination.x - source.x, destination.y - source.y);
  }
  if (!DrawsRecordedTasks(image)) return;

  g.ClipRect(destination.x, destination.y, destination.width, destination.height, true);
  // The texts were sized for their language when they were recorded.
  Font::PushLocalizeSetting(false);
  const ScopeExit restore([&] {
    Font::PopLocalizeSetting();
    g.PopClip();
  });
  const Projection projection = {destination, source};
  // Balloons follow all the texts, so they cover them where they overlap, whichever was recorded
  // first.
  for (const auto& task : image.textRenderTasks_) ReplayText(g, task, projection);
  for (const auto& task : image.balloonRenderTasks_) ReplayBalloon(g, task, projection);
}

}  // namespace fw
