#pragma once

#include <optional>
#include <span>

#include "game/core/prelude.h"

namespace game {

// How a key frame is reached from the one before it. Linear concerns position and rotation only:
// size, scale and alpha always ease.
enum class Tween { None, Eased, Linear };

// What a widget looks like during some frames of its screen's timeline. Whatever is left out keeps
// the widget's own value.
struct KeyFrame {
  int start = 0;
  int frames = 1;
  Tween tween = Tween::None;
  std::optional<int> x;  // in place of the widget's offset
  std::optional<int> y;
  std::optional<int> w;
  std::optional<int> h;
  bool visible = true;
  std::optional<int> alpha;
  std::optional<int> scale;     // percent; 0 reads as 100
  std::optional<int> rotation;  // degrees
  bool reverseRotation = false;
  std::optional<int> frame;  // holds an animation still on this frame
  std::optional<int> flip;
  std::optional<int> id;  // another image or animation of the widget's resource set
  String text;
  // Makes the widget a button for these frames, if its button follows its key frames. Between
  // and after key frames such a widget cannot be touched.
  bool touch = false;

  bool Covers(int timelineFrame) const {
    return start <= timelineFrame && timelineFrame < start + frames;
  }
};

// The values that key frames move.
struct Pose {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int alpha = 255;
  int scale = 100;
  int rotation = 0;

  bool operator==(const Pose&) const = default;
};

// Where key frames overlap, the first in the list holds. Null when none covers the frame.
const KeyFrame* FindKeyFrame(std::span<const KeyFrame> keys, int timelineFrame);
Pose PoseAt(std::span<const KeyFrame> keys, int timelineFrame, const Pose& own);

}  // namespace game
