// How the template game's systems reach what the hosting game owns: its touch view, its number
// and sprite drawing, and its depth-sorted draw buffer. The game assigns these where it creates
// the world; each default suits a program without a game (touches go nowhere, sprites are drawn
// plainly, and the buffer is one of the framework's own).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace fw {
class Graphics;
class ResourceManager;
class Seb;
class TouchOption;
}  // namespace fw

namespace ecs {

class ZSortBuffer;

struct SystemHooks {
  static SystemHooks& Get();
  // Puts back every default, and empties the framework's own buffer.
  static void Reset();

  // The touch view's width in game units. Default: 240.
  std::function<int()> GetGameWidth;
  // The touch view's scale in percent. Default: 100.
  std::function<float()> GetScaleRatio;
  // A rectangular touch region of this frame, relative to the drawing origin.
  std::function<void(fw::Graphics& g, int id, int x, int y, int w, int h, int value)> AddTouch;
  // A region shaped as the bounding rectangle of a sprite's frame drawn at (x, y); the delayed
  // form is registered later in the same frame.
  std::function<void(fw::Graphics& g, int id, int x, int y, const fw::Seb& seb, int frame,
                     int value, fw::TouchOption* option)>
      AddTouchSprite;
  std::function<void(fw::Graphics& g, int id, int x, int y, const std::shared_ptr<fw::Seb>& seb,
                     int frame, int value)>
      AddTouchDelay;
  // Draws a number with a digit sprite; answers the drawn width. Default: draws nothing.
  std::function<int(fw::Graphics& g, int sebId, int64_t value, int x, int y, int padding,
                    int anchor, fw::ResourceManager* resources, int scale, int w, int h)>
      DrawNumImage;
  // Draws all layers of a sprite at a frame, scaled by `scale` percent from (x, y).
  std::function<void(fw::ResourceManager& resources, fw::Graphics& g, int x, int y, int sebId,
                     int frame, int scale)>
      DrawScaledSeb;
  // The game's depth-sorted draw buffer.
  std::function<ZSortBuffer&()> GetZSortBuffer;

 private:
  std::shared_ptr<ZSortBuffer> ownBuffer_;
};

}  // namespace ecs
