/*
 * Keeps a picture, its caption and its touch region together and draws them from one position.
 * Draw registers the region, and Update matches touch events to it by id and value. A press sets
 * bPushing_, which picks the button's frame and the caption's offset at the next Draw. The picture
 * is image_ if there is one, and otherwise a frame of seb_. width_ and height_ are the size an
 * image is drawn at, while uW_ and vH_ size its source, the touch region and the caption's box.
 */
#include "game/screens/runtime/my_sprite.h"

#include "framework/media/image.h"
#include "framework/media/seb.h"
#include "framework/surface/touch_event.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/my_math.h"
#include "game/screens/runtime/translucent.h"

namespace game {

MySprite::MySprite(const ImagePtr& image) { MySprite::SetImage(image); }

MySprite::MySprite(SebPtr seb, Array<ImagePtr> images, bool bButton)
    : seb_(std::move(seb)), images_(std::move(images)), sebFrame_(-1), bButton_(bButton) {
  // The size comes from the animation's bounding rectangle, while UpdateUv takes the touch region
  // from a single sprite, so the two can differ.
  width_ = GetOriginalWidth();
  height_ = GetOriginalHeight();
  UpdateUv();
}

void MySprite::SetImage(const ImagePtr& image) {
  image_ = image;
  // A null image clears the picture but leaves the old sizes in place.
  if (image) SetUV(u_, v_, image->GetWidth(), image->GetHeight());
}

void MySprite::SetUV(int u, int v, int uW, int vH) {
  u_ = u;
  v_ = v;
  width_ = uW_ = uW;
  height_ = vH_ = vH;
}

void MySprite::UpdateUv() {
  if (!seb_) return;
  // Frame 0 is measured whichever frame is shown, so the touch region keeps its size and place
  // when the frame changes.
  const Sprite first = seb_->GetSprite(0, 0);
  uW_ = first.W();
  vH_ = first.H();
  offsetX_ = first.TransX();
  offsetY_ = first.TransY();
}

void MySprite::SetSebFrame(int frame) {
  sebFrame_ = frame;
  UpdateUv();
}

void MySprite::SetSebFrameForButton(int buttonFrame, int buttonFramePushing) {
  buttonFrame_ = buttonFrame;
  buttonFramePushing_ = buttonFramePushing;
}

int MySprite::GetOriginalWidth() const {
  // Without an image there must be an animation to measure.
  return image_ ? image_->GetWidth() : Deref(seb_).GetBoundingRect().Width;
}

int MySprite::GetOriginalHeight() const {
  return image_ ? image_->GetHeight() : Deref(seb_).GetBoundingRect().Height;
}

void MySprite::SetText(const String& strText, int fontColor, int plusX, int plusY,
                       int textLimitWidth, int plusXPushing, int plusYPushing) {
  strText_ = strText;
  fontColor_ = fontColor;
  textLimitWidth_ = textLimitWidth;
  plusTextPos_ = {plusX, plusY};
  // Because -1 means "as the plain one", a pressed offset of exactly -1 cannot be asked for.
  plusTextPosPushing_ = {plusXPushing == -1 ? plusX : plusXPushing,
                         plusYPushing == -1 ? plusY : plusYPushing};
}

void MySprite::SetTextBold(bool bBold, int color) {
  bTextBold_ = bBold;
  textBoldColor_ = color;
}

void MySprite::SetTouch(Key::STATE id, int value) {
  touchId_ = id;
  touchValue_ = value;
}

void MySprite::UpdatePosCenter() { pos_ = MyMath::GetAnchorPos(width_, height_); }

bool MySprite::Update(std::span<const TouchEvent> events) {
  if (seb_) seb_->Frame();
  bool clicked = false;
  for (const TouchEvent& event : events) {
    const TouchComponent* region = event.component;
    // Both must match, so sprites may share an id and be told apart by their values.
    if (!region || region->id != touchId_ || region->value != touchValue_) continue;
    // Only a button takes the pressed look. It lasts until a TYPE_LOST event, as a click alone
    // does not end it.
    if (event.type == TouchEvent::TYPE_DOWN) bPushing_ = bButton_;
    if (event.type == TouchEvent::TYPE_LOST) bPushing_ = false;
    // The loop goes on after a click, so that a later event in the same batch still updates
    // bPushing_.
    if (event.type == TouchEvent::TYPE_CLICK) clicked = true;
  }
  return clicked;
}

void MySprite::Draw(Graphics& g) {
  if (!bVisible_) return;
  // MAX means that no touch was set. A hidden sprite has already returned, so it gets no region
  // either.
  if (touchId_ != Key::STATE::MAX) {
    GameView::AddTouch(g, touchId_, pos_.x + offsetX_, pos_.y + offsetY_, uW_, vH_, touchValue_);
  }
  // A named object lives until Draw returns, so the alpha covers both the picture and the caption.
  const Translucent faded(g, alpha_);
  if (pictureShown_) DrawPicture(g);
  if (strText_.IsNull()) return;
  g.SetColor(fontColor_);
  DrawCaption(g);
}

void MySprite::DrawPicture(Graphics& g) {
  if (image_) {
    g.DrawScaledImage(image_, pos_.x, pos_.y, width_, height_, u_, v_, uW_, vH_);
    return;
  }
  if (!seb_) return;
  // A button chooses between its own two frames and ignores sebFrame_.
  if (bButton_) {
    seb_->SetCurFrame(bPushing_ ? buttonFramePushing_ : buttonFrame_);
  } else if (sebFrame_ != -1) {
    seb_->SetCurFrame(sebFrame_);
  }
  seb_->Draw(g, pos_.x, pos_.y, images_, Seb::kAllLayers);
}

void MySprite::DrawCaption(Graphics& g) const { DrawCaptionLine(g, CaptionWidth()); }

void MySprite::DrawCaptionLine(Graphics& g, int width) const {
  const Pos corner = CaptionPos(width);
  // Centres one line of text in vH_: a font 12 high in a box of 20 starts 4 down.
  const int y = corner.y + (vH_ - g.GetFont().GetHeight()) / 2;
  const int anchor = bTextCenter_ ? Graphics::ANCHOR_CENTER : Graphics::ANCHOR_LEFT;
  if (bTextBold_) {
    g.DrawTextBold(strText_, corner.x, y, width, textBoldColor_, anchor);
  } else {
    g.DrawText(strText_, corner.x, y, width, anchor);
  }
}

Pos MySprite::CaptionPos(int width) const {
  const Pos& offset = bPushing_ ? plusTextPosPushing_ : plusTextPos_;
  // The caption may be wider than the sprite: a width of 60 over a uW_ of 40 starts 10 to the
  // left.
  return {pos_.x + (uW_ - width) / 2 + offset.x, pos_.y + offset.y};
}

// One list serves both directions, so its order is the stored format, and changing it makes
// earlier data unreadable. The image and animation are not transferred and must be set by the
// owner.
void MySprite::SaveOrLoad(TwoWayStream stream) {
  const auto transfer = [stream](auto&... fields) {
    (MyFormEditor::SaveOrLoad::Set(stream, fields), ...);
  };
  transfer(offsetX_, offsetY_, u_, v_, uW_, vH_, textLimitWidth_);
  transfer(pos_.x, pos_.y, plusTextPosPushing_.x, plusTextPosPushing_.y);
  transfer(touchId_, touchValue_, strText_, fontColor_);
  transfer(bButton_, sebFrame_, bPushing_, buttonFrame_, buttonFramePushing_);
  transfer(bTextBold_, bTextCenter_, textBoldColor_, alpha_, bVisible_, width_, height_);
}

}  // namespace game
