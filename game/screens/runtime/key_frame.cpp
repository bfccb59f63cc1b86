/*
 * Works out how a widget looks on one timeline frame. The key frame that covers the frame gives
 * the pose to reach, the one that covers the frame just before it starts gives the pose to leave,
 * and the tween mixes the two by the frames elapsed. Nothing is kept between calls, so the same
 * keys, frame and own pose give the same result.
 */
#include "game/screens/runtime/key_frame.h"

#include <algorithm>

#include "game/screens/runtime/my_math.h"

namespace game {
namespace {

constexpr int kFullScale = 100;
constexpr int kFullTurn = 360;

// An empty scale is not equal to 0, so it falls through to the widget's own scale, while an
// explicit 0 becomes full size.
Pose PoseOf(const KeyFrame* key, const Pose& own) {
  if (!key) return own;
  return {
      .x = key->x.value_or(own.x),
      .y = key->y.value_or(own.y),
      .w = key->w.value_or(own.w),
      .h = key->h.value_or(own.h),
      .alpha = key->alpha.value_or(own.alpha),
      .scale = key->scale == 0 ? kFullScale : key->scale.value_or(own.scale),
      .rotation = key->rotation.value_or(own.rotation),
  };
}

// A tween with no key frame before it starts from the widget's place, size and alpha, at full
// size and unturned, whatever the widget's own scale and angle.
Pose Unturned(Pose own) {
  own.scale = kFullScale;
  own.rotation = 0;
  return own;
}

// The caller passes a key that covers the frame, so key.frames is at least 1 and elapsed runs from
// 0 to key.frames - 1.
Pose Between(const Pose& from, Pose to, const KeyFrame& key, int elapsed) {
  const auto ease = [&](int start, int end) {
    return MyMath::GetPosByCos(key.frames, elapsed, start, end);
  };
  const auto move = [&](int start, int end) {
    return key.tween == Tween::Linear ? MyMath::GetPosConstant(key.frames, elapsed, start, end)
                                      : ease(start, end);
  };
  // Moving the target by a whole turn keeps the final angle but goes the other way round: from 0
  // to 90 becomes 0 to -270. Equal angles make one full turn.
  if (key.reverseRotation) to.rotation += from.rotation < to.rotation ? -kFullTurn : kFullTurn;
  return {
      .x = move(from.x, to.x),
      .y = move(from.y, to.y),
      .w = ease(from.w, to.w),
      .h = ease(from.h, to.h),
      .alpha = ease(from.alpha, to.alpha),
      .scale = ease(from.scale, to.scale),
      .rotation = key.rotation ? move(from.rotation, to.rotation) : to.rotation,
  };
}

}  // namespace

const KeyFrame* FindKeyFrame(std::span<const KeyFrame> keys, int timelineFrame) {
  const auto found =
      std::ranges::find_if(keys, [=](const KeyFrame& key) { return key.Covers(timelineFrame); });
  // Points into the caller's list, so it holds only as long as that list does.
  return found == keys.end() ? nullptr : &*found;
}

Pose PoseAt(std::span<const KeyFrame> keys, int timelineFrame, const Pose& own) {
  const KeyFrame* key = FindKeyFrame(keys, timelineFrame);
  const Pose target = PoseOf(key, own);
  if (!key || key->tween == Tween::None) return target;
  // Only the frame right before the start counts. With a gap there, the tween starts from the
  // widget's own pose even if an earlier key exists.
  const KeyFrame* previous = FindKeyFrame(keys, key->start - 1);
  const Pose start = previous ? PoseOf(previous, own) : Unturned(own);
  return Between(start, target, *key, timelineFrame - key->start);
}

}  // namespace game
