#pragma once

#include <span>

#include "framework/media/media_fwd.h"
#include "game/screens/runtime/key.h"
#include "game/screens/runtime/rect.h"

namespace fw {
struct TouchEvent;
}  // namespace fw

namespace game {

// One picture that keeps its place: a part of an image or a frame of an animation, with an
// optional caption and touch region.
class MySprite {
 public:
  MySprite() = default;
  explicit MySprite(const ImagePtr& image);
  // A button has a plain and a pressed frame.
  MySprite(SebPtr seb, Array<ImagePtr> images, bool bButton);
  virtual ~MySprite() = default;

  // Also takes the image's size.
  virtual void SetImage(const ImagePtr& image);
  // The source rectangle, whose size also becomes the drawn one.
  void SetUV(int u, int v, int uW, int vH);
  void UpdateUv();
  void SetSebFrame(int frame);
  void SetSebFrameForButton(int buttonFrame, int buttonFramePushing);
  int GetOriginalWidth() const;
  int GetOriginalHeight() const;

  // -1 takes the sprite's width for the caption's, and the plain offset for the pressed one.
  void SetText(const String& strText, int fontColor, int plusX = 0, int plusY = 0,
               int textLimitWidth = -1, int plusXPushing = -1, int plusYPushing = -1);
  void SetTextBold(bool bBold, int color);
  void SetTextCenter(bool bCenter) { bTextCenter_ = bCenter; }
  void SetTouch(Key::STATE id, int value);
  int GetTouchValue() const { return touchValue_; }

  void SetPos(Pos pos) { pos_ = pos; }
  void UpdatePosCenter();
  void SetX(int x) { pos_.x = x; }
  void SetY(int y) { pos_.y = y; }
  int GetX() const { return pos_.x; }
  int GetY() const { return pos_.y; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetAlpha(int alpha) { alpha_ = alpha; }
  void SetVisible(bool visible) { bVisible_ = visible; }
  bool IsVisible() const { return bVisible_; }
  // Without its picture it draws only its caption, for an owner that draws the picture its own way.
  void ShowPicture(bool shown) { pictureShown_ = shown; }
  int GetAlpha() const { return alpha_; }

  // Steps the animation and follows the frame's touches. True when it was clicked.
  bool Update(std::span<const TouchEvent> events);
  virtual void Draw(Graphics& g);
  void SaveOrLoad(TwoWayStream stream);

 protected:
  virtual void DrawCaption(Graphics& g) const;
  void DrawCaptionLine(Graphics& g, int width) const;
  int CaptionWidth() const { return textLimitWidth_ == -1 ? width_ : textLimitWidth_; }
  // The top-left corner of a caption box of this width.
  Pos CaptionPos(int width) const;

  ImagePtr image_;
  Pos pos_;
  int u_ = 0;
  int v_ = 0;
  int uW_ = 0;  // also the size of the touch region, and the box that the caption is centred in
  int vH_ = 0;
  int width_ = 0;
  int height_ = 0;
  int alpha_ = 255;
  String strText_;
  int fontColor_ = 0;
  Pos plusTextPos_;
  bool bTextBold_ = false;
  bool bTextCenter_ = false;

 private:
  void DrawPicture(Graphics& g);

  SebPtr seb_;
  Array<ImagePtr> images_;
  int sebFrame_ = 0;  // -1 leaves the animation's own
  bool bButton_ = false;
  bool bPushing_ = false;
  int buttonFrame_ = 0;
  int buttonFramePushing_ = 0;
  bool bVisible_ = true;
  bool pictureShown_ = true;
  Key::STATE touchId_ = Key::STATE::MAX;
  int touchValue_ = -1;
  int offsetX_ = 0;  // of the touch region
  int offsetY_ = 0;
  int textLimitWidth_ = -1;
  Pos plusTextPosPushing_;
  int textBoldColor_ = 0;
};

}  // namespace game
