#include "game/screens/main/painting.h"

#include <algorithm>

#include "framework/media/text_layout.h"
#include "game/core/data/chip_model_data.h"
#include "game/core/graphics_extension.h"
#include "game/screens/main/info_bar_controller.h"
#include "game/screens/main/main_menu_bar.h"
#include "game/screens/runtime/game_view.h"
#include "res/com.h"

namespace game::Painting {

String KindName(int kind) {
  CheckIndex(kind, ChipModelData::KIND_NUM);
  return LT(ChipModelData::KIND_NAME[kind]);
}

int ViewWidth() { return GameView::GetInstance().GetGameWidth(); }

int ViewHeight() { return GameView::GetInstance().GetGameHeight(); }

float UnitsBeyondView() {
  constexpr float kPercent = 100;
  const GameView& view = GameView::GetInstance();
  const float windowUnits = view.GetWidth() * kPercent / view.GetScaleRatio();
  return std::max(windowUnits - ViewWidth(), 0.0f);
}

Padding SafeArea() { return GameView::GetInstance().GetBezellessSafeArea(); }

int StatusFrameHeight() { return HeightOf(RESCOM_IMG::STATUS_FRAME); }

int StatusRowsBottom() { return kStatusSecondRowY + HeightOf(RESCOM_IMG::HEART_FRAME); }

namespace {

constexpr float kMenuButtonScale = 0.25f;    // as the menu bar draws its buttons
constexpr int kNoticeGap = 2;                // between the notices and the menu buttons
constexpr int kNoticesOverStatusFrame = 20;  // the first notice lies over the frame's foot
constexpr int kNoticeEntryBelowStatusFrame = 50;
constexpr int kStatusPlateWidth = 154;  // the status frame's picture is clear right of it

int MenuButtonWidth() {
  const Rect bounds = Animation(RESCOM_SEB::BUTTON_MAINMENU).GetBRect(0);
  return ToInt(bounds.Width * kMenuButtonScale);
}

// The room left of the notices' column, in a wide view; the whole width otherwise.
int StageWidth() {
  if (ViewWidth() <= ViewHeight()) return ViewWidth();
  return NoticeColumnLeft();
}

// In a wide view, the left edge of something of that width centred between the status bar and
// `right`; nothing where it does not fit there.
std::optional<int> CentredRightOfStatusBar(int width, int right) {
  if (ViewWidth() <= ViewHeight()) return std::nullopt;
  const int left = SafeArea().Left + kStatusPlateWidth;
  const int room = right - left;
  if (room < width) return std::nullopt;
  return left + (room - width) / 2;
}

}  // namespace

int NoticeColumnLeft() { return NoticeColumnRight() - WidthOf(RESCOM_IMG::INFO_BAR_POPUP); }

std::optional<int> RightOfStatusBar(int width) {
  return CentredRightOfStatusBar(width, NoticeColumnRight());
}

std::optional<int> RightOfStatusBarWithoutTheButtons(int width) {
  return CentredRightOfStatusBar(width, ViewWidth() - SafeArea().Right);
}

int NoticeSlotsTop() { return StatusFrameHeight() - kNoticesOverStatusFrame; }

int NoticeEntryTop() { return StatusFrameHeight() + kNoticeEntryBelowStatusFrame; }

int NoticesFoot() {
  const int barHeight = HeightOf(RESCOM_IMG::INFO_BAR_POPUP);
  const int fullStackFoot = NoticeSlotsTop() + InfoBarController::MAX_DISPLAY * barHeight;
  return std::max(fullStackFoot, NoticeEntryTop() + barHeight);
}

int NoticesHighestTop(int left) {
  const bool clearOfTheStatusFrame = left >= SafeArea().Left + kStatusPlateWidth;
  if (clearOfTheStatusFrame) return SafeArea().Top + kNoticeGap;
  return NoticeSlotsTop();
}

int RoomOfTheMenuButtons() { return ViewWidth() - SafeArea().Right - NoticeColumnRight(); }

// A view that is not wide has its notices at the edge, over the menu buttons' column, unless those
// rise so high beside them that a full stack of notices would reach the highest. Beside the
// buttons, the column stops short of the badges that stick out on their left.
int NoticeColumnRight() {
  const int edge = ViewWidth() - SafeArea().Right;
  const int fullStackBottom =
      NoticeSlotsTop() + InfoBarController::MAX_DISPLAY * HeightOf(RESCOM_IMG::INFO_BAR_POPUP);
  const bool clearOfButtons = MainMenuBar::Top() >= fullStackBottom + kNoticeGap;
  if (ViewWidth() <= ViewHeight() && clearOfButtons) return edge;
  return edge - MenuButtonWidth() - MainMenuBar::BadgeOverhang() - kNoticeGap;
}

int ClearOfNotices(const BoxI& box) {
  constexpr int kGap = 2;
  const auto overlaps = [&box](const BoxI& bar, int y) {
    const bool across = bar.x < box.x + box.width && box.x < bar.x + bar.width;
    const bool down = bar.y < y + box.height && y < bar.y + bar.height;
    return across && down;
  };
  int y = box.y;
  for (const BoxI& bar : InfoBarController::GetInstance().ShownBoxes()) {
    if (overlaps(bar, y)) y = bar.y + bar.height + kGap;
  }
  return std::max(box.y, std::min(y, ViewHeight() - box.height));
}

int StageX(int width) {
  const int stage = StageWidth();
  if (stage >= width) return (stage - width) / 2;
  return (ViewWidth() - width) / 2;
}

int GlyphFrame(char16_t character) {
  constexpr std::u16string_view kGlyphs = u"0123456789,G/+-";
  const size_t frame = kGlyphs.find(character);
  return frame == std::u16string_view::npos ? -1 : static_cast<int>(frame);
}

void Panel::Text(const String& text, const BoxI& box, int color, int anchor, int lineSpace) const {
  TextLayout::Draw(g_, text, x_ + box.x, y_ + box.y, box.width, box.height, color, lineSpace,
                   anchor);
}

void Panel::Line(const String& text, int x, int y, int color, int anchor) const {
  g_.DrawString(text, x_ + x, y_ + y, anchor, color);
}

void Panel::OutlinedLine(const String& text, int x, int y, int color, int outline,
                         int anchor) const {
  g_.SetColor(color);
  GraphicsExtension::DrawStringBoldLite(g_, text, x_ + x, y_ + y, outline, anchor);
}

void Panel::SignedNumber(int value, int x, int y) const {
  constexpr int kAdvance = 8;
  SetLayer(g_, LAYER_EFFECT);
  for (const char16_t character : String(value >= 0 ? "+" : "") + value) {
    Frame(RESCOM_SEB::NUMBER00, GlyphFrame(character), x, y);
    x += kAdvance;
  }
}

void Panel::Fill(const BoxI& box, int color) const {
  if (box.width <= 0 || box.height <= 0) return;
  g_.FillRect(x_ + box.x, y_ + box.y, box.width, box.height, color);
}

void Panel::Outline(const BoxI& box, int color) const {
  g_.DrawRect(x_ + box.x, y_ + box.y, box.width, box.height, color);
}

Translucent::Translucent(Graphics& g, int alpha) : DrawScope(g, true) {
  const int share = std::clamp(alpha, 0, kOpaque);
  g.PushRenderMode(Graphics::OP_ADD, share, kOpaque - share);
}

}  // namespace game::Painting
