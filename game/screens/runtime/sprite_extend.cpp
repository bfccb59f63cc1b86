/*
 * Draws a bar's caption, the text at its right end, an emoji icon and a reward badge, and pays the
 * reward out. Draw lets the base sprite draw itself first and then lays the icon and the badge
 * over it; the caption is an override of the base class's own drawing step. SetReward fills in the
 * badge that Draw shows later, and pays at once if asked to.
 */
#include "game/screens/runtime/sprite_extend.h"

#include "framework/media/seb.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/core/res.h"
#include "game/screens/runtime/translucent.h"
#include "game/store/prize.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

constexpr int kLeft = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_LEFT;
constexpr int kCenter = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_RIGHT;
constexpr int kEdgeGap = 3;

}  // namespace

// A call that is turned away keeps the earlier reward and pays nothing. Nothing records a payment,
// so each accepted call with `grant` pays again.
void SpriteExtend::SetReward(int rewardType, int rewardValue, bool grant) {
  if (rewardType == REWARD_NONE || rewardValue == -1) return;
  rewardType_ = rewardType;
  rewardValue_ = rewardValue;
  if (grant) GrantReward();
}

// The store hands the amount over as it hands over any prize.
void SpriteExtend::GrantReward() const {
  // Indexed by this class's reward types, so the order must follow that enum.
  constexpr FixedArray kPrizeByReward{Prize::REWARD_MONEY, Prize::REWARD_HEART,
                                      Prize::REWARD_DPOINT};
  if (kPrizeByReward.HasIndex(rewardType_)) {
    Prize{kPrizeByReward[rewardType_], rewardValue_}.Grant();
  }
}

void SpriteExtend::Draw(Graphics& g) {
  MySprite::Draw(g);
  if (!IsVisible() || !showIcon_) return;
  // The named object lives until the method returns, and so spans both the icon and the badge.
  const Translucent faded(g, alpha_);
  if (iconId_ != -1) DrawIcon(g);
  if (rewardType_ != REWARD_NONE) DrawReward(g);
}

int SpriteExtend::CaptionWordsWidth() const {
  // Room is taken off for the second text, or else for a small gap. A caption width of 200 with an
  // offset of 5 leaves 135 beside a second text and 192 without one; a result above width_ is
  // replaced by width_ less the gap.
  const int width = CaptionWidth() - plusTextPos_.x - (showExtend_ ? EXTEND_WIDTH : kEdgeGap);
  if (width > width_) return width_ - kEdgeGap;
  return width;
}

void SpriteExtend::DrawCaption(Graphics& g) const {
  const Pos corner = CaptionPos(CaptionWidth());
  if (bTextBold_) {
    DrawCaptionLine(g, width_);
  } else {
    TextLayout::Draw(g, strText_, corner.x, corner.y, CaptionWordsWidth(), vH_, fontColor_, 0,
                     bTextAnchor_ == 0 ? kLeft : bTextAnchor_);
  }
  // SetTextExtend stores an empty text as a null one, so clearing the text ends the drawing here.
  if (!showExtend_ || strTextExtend_.IsNull()) return;
  constexpr int kExtendGap = 2;
  const TextFormat plain = TextFormat::Create("");
  TextLayout::Draw(&plain, g, strTextExtend_, pos_.x + width_ - EXTEND_WIDTH - kExtendGap, corner.y,
                   EXTEND_WIDTH, vH_, fontColor_, 0, bTextCenter_ ? kCenter : kRight);
}

void SpriteExtend::DrawIcon(Graphics& g) const {
  constexpr int kSize = 20;
  constexpr int kPerRow = 9;
  constexpr int kFromRight = 22;
  // The sheet holds nine icons a row in cells of 20: id 11 is column 2 of row 1, read from (40,
  // 20).
  g.DrawImage(Res::GetImage(RESGAME_IMG::EMOJI), pos_.x + uW_ - kFromRight, pos_.y,
              iconId_ % kPerRow * kSize, iconId_ / kPerRow * kSize, kSize, kSize);
}

void SpriteExtend::DrawReward(Graphics& g) const {
  constexpr int kMarkFromRight = 18;
  constexpr int kAmountFromRight = 12;
  constexpr int kAmountY = 13;
  constexpr int kTooWideToCentre = 1000;
  const int right = pos_.x + uW_;
  // The reward type doubles as the number of the mark; anything but a heart or a dpoint gets the
  // money mark.
  const int mark =
      rewardType_ == REWARD_HEART || rewardType_ == REWARD_DPOINT ? rewardType_ : REWARD_MONEY;
  Deref(Res::GetSeb(RESCOM_SEB::ICON_PITOGRAPH)).Draw(g, right - kMarkFromRight, pos_.y + 1, mark);
  // 999 is still centred, 12 units from the right edge; from 1000 on the number is aligned to the
  // right, 3 units from that edge, so that more digits extend to the left.
  const bool centred = rewardValue_ < kTooWideToCentre;
  AppData::DrawNumImage(g, RESCOM_SEB::NUM6, String::ValueOf(rewardValue_),
                        right - (centred ? kAmountFromRight : kEdgeGap), pos_.y + kAmountY, 0,
                        centred ? kCenter : kRight);
}

}  // namespace game
