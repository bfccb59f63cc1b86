/*
 * Draws the labels around a model that is being placed: the icon to confirm with, the price, the
 * floor sign and the arrows for dragging. They take their places from the cell's position on the
 * screen and the model's size in cells. The price and the floor sign also leave the rectangle they
 * cover in the screen object, and CheckCursorBox() gives the area of the icon. During a drag the
 * icon and the price are not drawn.
 */
#include "game/screens/main/build_labels.h"

#include <algorithm>

#include "framework/base/graph.h"
#include "game/screens/main/painting.h"
#include "game/screens/main/shortcuts.h"
#include "game/screens/main/store_touch.h"
#include "game/screens/runtime/game_pad.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"
#include "res/game.h"

namespace game::BuildLabels {
namespace {

using namespace Painting;

// The middle of the model's lowest floor.
Pixel AnchorOf(const ChipModelData& model, const Tenant& cell) {
  // disp_pos.x is the model's left edge, so a model 2 cells wide has its middle one CELL_W further
  // right.
  return {cell.disp_pos.x + model.size_yoko_ * CELL_W / 2, cell.disp_pos.y + 30};
}

// DrawBuildPrice() uses this both to measure and to draw, which keeps the price centred. "1,234"
// takes 4 * 8 + 3 = 35.
int AdvanceOf(char16_t character) { return character == u',' ? 3 : 8; }

bool LikesFloor(const ChipModelData& model, int floor) {
  return std::ranges::any_of(model.like_floor_text, [floor](const String& text) {
    return ChipModelData::GetLikeFloor(text) == floor;
  });
}

// The icon at its size times `scale`, about its own middle.
void DrawSwollen(Graphics& g, const ImagePtr& icon, Pixel middle, float scale) {
  const Image& picture = Deref(icon);
  // Half the new size is taken off the middle, so a pulse grows evenly to all sides: 40 at 1.5
  // becomes 60 and starts 30 to the left.
  const float width = picture.GetWidth() * scale;
  const float height = picture.GetHeight() * scale;
  g.DrawScaledImage(icon, middle.x - width / 2, middle.y - height / 2, width, height, 0, 0,
                    picture.GetWidth(), picture.GetHeight());
}

}  // namespace

BoxI CheckCursorBox(const SelectForm& screen, const Tenant& cell) {
  return CheckCursorBox(screen.BuildModel(), cell);
}

BoxI CheckCursorBox(const ChipModelData& model, const Tenant& cell) {
  constexpr int kSlack = 20;
  const Pixel at = AnchorOf(model, cell);
  const Image& yes = Deref(Res::GetImage(RESGAME_IMG::BUILD_SET_ICON));
  const int side = yes.GetWidth() + kSlack;
  // Shares its middle with the icon as DrawCheckCursor() places it, if the icon is square. At 40 x
  // 40 the side is 60 and the top lies 10 below the anchor, so the middle is 40 below it, one icon
  // height. The box ignores the pulse.
  return {at.x - side / 2, at.y + (yes.GetHeight() - kSlack) / 2, side, side};
}

void DrawCheckCursor(Graphics& g, SelectForm& screen, const Tenant& cell) {
  // Read and cleared before the early return, so a refusal lasts for one draw and does not wait
  // for a drag to end.
  const bool refused = std::exchange(screen.showCursorNo_, false);
  if (screen.touch().touchBuildDrag_) return;

  const Pixel at = AnchorOf(screen.BuildModel(), cell);
  const ImagePtr yes = Res::GetImage(RESGAME_IMG::BUILD_SET_ICON);
  const ImagePtr icon = refused ? Res::GetImage(RESCOM_IMG::CURSOR_NO) : yes;
  SetLayer(g, LAYER_EFFECT);
  DrawSwollen(g, icon, {at.x, at.y + Deref(icon).GetHeight()}, screen.touch().tickPulse().Scale());
  if (SelectForm::DrawDebug()) Panel(g).Outline(CheckCursorBox(screen, cell), Graphics::RED);
}

void DrawBuildPrice(Graphics& g, SelectForm& screen, const Tenant& cell, int cost) {
  if (screen.touch().touchBuildDrag_) return;
  const ChipModelData& model = screen.BuildModel();
  const String text = FormTexts::YEN(cost);
  // Red digits tell that the money does not cover the cost.
  const auto digits = App().CheckMoney(cost) ? RESCOM_SEB::NUM_0 : RESCOM_SEB::NUM_0_RED;
  int width = 0;
  for (const char16_t character : text) width += AdvanceOf(character);

  const Pixel at = AnchorOf(model, cell);
  // Goes up by the model's height less half a cell, so a taller model carries its price higher.
  const Pixel corner = {at.x - width / 2, at.y - model.size_tate_ * CELL_H + CELL_H / 2};
  const Panel label(g, corner.x, corner.y);
  // Set only when the price is drawn; during a drag the rectangle keeps its last value.
  screen.priceLabel = {corner.x, corner.y, width, ToInt(Animation(digits).GetBRect(0).Height)};
  SetLayer(g, LAYER_EFFECT);
  int x = 0;
  for (const char16_t character : text) {
    // A character without a picture has a negative frame. It is skipped but still takes up its
    // width, as it did in the measuring.
    if (const int frame = GlyphFrame(character); frame >= 0) label.Frame(digits, frame, x);
    x += AdvanceOf(character);
  }
}

void DrawBuildInfo(Graphics& g, SelectForm& screen, const ChipModelData& model,
                   const Tenant& cell) {
  if (model.type_ != Tenant::TYPE_TENANT) return;
  // The values are frames of ICON_COMPAT, so their order must follow that animation.
  enum : int { LIKED, NOT_LIKED };
  constexpr int kFloorFont = 18;
  const int width = WidthOf(RESCOM_IMG::BUILD_DISPLAY);
  const int height = HeightOf(RESCOM_IMG::BUILD_DISPLAY);
  // The sign is centred 7 to the right of the model's right edge, at the bottom of the cell.
  const Pixel corner{cell.disp_pos.x + model.size_yoko_ * CELL_W - width / 2 + 7,
                     cell.disp_pos.y + CELL_H - height / 2};
  const Panel sign(g, corner.x, corner.y);
  const int likingHeight = ToInt(Animation(RESCOM_SEB::ICON_COMPAT).GetBRect(0).Height);
  // The liking icon hangs right below the sign, so its height is added to the area covered.
  screen.floorSign = {corner.x, corner.y, width, height + likingHeight};
  const FontSize font(g, kFloorFont);
  SetLayer(g, LAYER_EFFECT);
  sign.Image(RESCOM_IMG::BUILD_DISPLAY);
  sign.Text(AppData::GetFloorText(cell.floor), {0, 0, width, height}, kWhite, kCentre);
  sign.Frame(RESCOM_SEB::ICON_COMPAT, LikesFloor(model, cell.floor) ? LIKED : NOT_LIKED, 0, height);
}

void DrawTouchArrow(Graphics& g, const SelectForm& screen, const Tenant& cell) {
  constexpr int kSolidFrames = 10;
  constexpr int kFadeFrames = 20;
  if (!GameView::GetInstance().CheckFirstTouch(Key::STATE::CAMERA)) return;
  // Counts draws, not updates. From 0, the arrows are solid up to the 10th draw, fade from the
  // 11th to the 29th and are gone from the 30th.
  const int fadeFrame = std::max(++screen.touch().touchBuildDragFrame_ - kSolidFrames, 0);
  if (fadeFrame >= kFadeFrames) return;

  const int width = screen.BuildModel().size_yoko_ * CELL_W;
  const int height = screen.BuildModel().size_tate_ * CELL_H;
  const int x = cell.disp_pos.x;
  const int y = cell.disp_pos.y + Camera::MAP_SCREEN_PASSAGE_LEN;
  // Brings the side arrows to the middle of the model's height: each cell beyond the first lifts
  // them by half a cell.
  const int sideY = y - (height - CELL_H) / 2 + 4;
  const Translucent fading(g, Graph::Easing(kOpaque, 0, kFadeFrames, fadeFrame, 0));
  GamePad::debugDrawImage(g, x + width / 2 - 11, y - height + 14, GamePad::TEX_ARROW_UP);
  GamePad::debugDrawImage(g, x + width / 2 - 10, y + 50, GamePad::TEX_ARROW_DOWN);
  GamePad::debugDrawImage(g, x - 34, sideY, GamePad::TEX_ARROW_LEFT);
  GamePad::debugDrawImage(g, x + width + 10, sideY, GamePad::TEX_ARROW_RIGHT);
}

}  // namespace game::BuildLabels
