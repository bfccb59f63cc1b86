// The migration screen's drawing: the loading text while a request runs, and the menu with its
// explanation and its two rows.

#include "framework/app/zozovura.h"
#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/font.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "game/online/migration/migration_form.h"
#include "game/online/online_view.h"
#include "game/screens/runtime/game_view.h"
#include "game/screens/runtime/key.h"

namespace game {
namespace {

constexpr int kLoadingFont = 10;
constexpr int kLoadingRight = 48;
constexpr int kLoadingBottom = 8;
constexpr int kFramesPerDot = 20;
// The modulus of the dot count, so at most 3 dots show: counts 0 to 19 give none, 20 to 39 one, 60
// to 79 three, and 80 starts again with none.
constexpr int kMostDots = 4;

// Positions inside the panel are measured from its top left corner. The parts stack without
// overlap: title bar 2 to 19, text 25 to 192, send row 196 to 214, receive row 217 to 235, all
// within the height of 249. A taller row or text box means moving what lies below it.
constexpr int kPanelWidth = 223;
constexpr int kPanelHeight = 249;
constexpr int kTitleBarInset = 2;
constexpr int kTitleBarHeight = 17;
constexpr int kTitleX = 111;
constexpr int kTitleY = 5;
constexpr int kBodyFont = 8;
constexpr int kBodyLeft = 5;
constexpr int kBodyTop = 25;
constexpr int kBodyWidth = 213;
constexpr int kBodyHeight = 167;
constexpr int kBodyLineSpace = 4;

constexpr int kSendRowY = 196;
constexpr int kReceiveRowY = 217;
constexpr int kRowLeft = 14;
constexpr int kRowWidth = 194;
constexpr int kRowHeight = 18;
constexpr int kIconLeft = 15;
constexpr int kLabelLeft = 57;
constexpr int kLabelDrop = 3;
constexpr int kCursorLeft = 5;
constexpr int kCursorDrop = 6;
constexpr int kCursorLayer = 1;
constexpr int kFramesPerCursorStep = 10;
constexpr float kCursorScale = 0.25f;

constexpr int kOutline = Graphics::GetColorOfRGB(205, 205, 205);
constexpr int kInnerOutline = Graphics::GetColorOfRGB(133, 133, 133);
constexpr int kTitleBar = Graphics::GetColorOfRGB(255, 235, 190);
constexpr int kInk = Graphics::GetColorOfRGB(30, 30, 30);
constexpr int kLoadingInk = Graphics::GetColorOfRGB(32, 32, 32);
constexpr int kSelectedRow = Graphics::GetColorOfRGB(255, 153, 0);

constexpr const char* kLoading = "読込中";
constexpr const char* kTitle = "<co=60,100,200>◆ ゲームデータの移行方法 ◆</co>";
constexpr const char* kSteps =
    "① "
    "現在プレイしている端末で\n「ゲームデータを送る」を選び、\n表示されるデータコードをメモします。"
    "\n\n"
    "② 移行先の端末でアプリを起動し\n「ゲームデータを受け取る」を選び、\n"
    "パスワードを入力してダウンロードします。\n\n"
    "<co=255,64,0>データコードの有効期限は1週間です\n移行元の端末ではプレイ出来なくなります\n"
    "<0>から<1>へのデータ移行は出来ません</co>";
constexpr const char* kOtherPlatforms = "異なるプラットフォーム";
constexpr const char* kSendLabel = "ゲームデータを送る";
constexpr const char* kReceiveLabel = "ゲームデータを受け取る";

// The two platforms between which no data moves, for the explanation's placeholders.
String PlatformArguments() {
  // The tab separates the two arguments: what stands before it fills <0> in the explanation and
  // what follows fills <1>.
  if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
    return String("iOS\t") + PelmoText::LT(kOtherPlatforms);
  }
  return "Android\tiOS";
}

}  // namespace

void MigrationForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  const online_view::Size logical = online_view::Logical();
  // Centres a square box of side kBoxSide in the logical view. The origin is put back to 0 on both
  // ways out, also when drawing throws, so that whatever is drawn next is not shifted.
  g.SetOrigin(static_cast<float>((logical.width - online_view::kBoxSide) / 2),
              static_cast<float>((logical.height - online_view::kBoxSide) / 2));
  try {
    DrawContent(g);
  } catch (...) {
    g.SetOrigin(0, 0);
    throw;
  }
  g.SetOrigin(0, 0);
}

void MigrationForm::DrawContent(Graphics& g) {
  // One read serves both tests. The worker can end between them, and a single value keeps the
  // loading text and the menu from being chosen on different states. While a finished result waits
  // for Update, neither is drawn.
  const int thState = ThreadState();
  if (thState == THSTATE_RUN && Active()) DrawLoading(g);
  if (state_ == STATE_MIGRATION && thState == THSTATE_NONE && Active()) DrawMenu(g);
}

void MigrationForm::DrawLoading(Graphics& g) {
  const online_view::Size logical = online_view::Logical();
  // The text is placed from the right and bottom edges of the whole logical view, so the centred
  // origin set by Draw is replaced here, not added to.
  g.PushOrigin(0, 0, /*concat=*/false);
  g.PushFont(kLoadingFont);
  g.SetColor(kLoadingInk);
  const int dots = (draw_ / kFramesPerDot) % kMostDots;
  g.DrawString(PelmoText::LT(kLoading) + String(u'.', dots),
               static_cast<float>(logical.width - kLoadingRight),
               static_cast<float>(logical.height - kLoadingBottom), Graphics::ANCHOR_BOTTOM);
  g.PopFont();
  g.PopOrigin();
}

void MigrationForm::DrawMenu(Graphics& g) {
  // The corner is computed for the whole logical view, hence the origin that does not add to
  // Draw's. In a view of 400 by 300 it is (400 - 223) / 2 = 88 and (300 - 249) / 2 = 25.
  const AnchorPos corner = GetAnchorPos(kPanelWidth, kPanelHeight);
  g.PushOrigin(static_cast<float>(corner.x), static_cast<float>(corner.y), /*concat=*/false);
  FillBox(g, 0, 0, kPanelWidth, kPanelHeight, {kOutline, kInnerOutline, Graphics::WHITE});
  // Inset by 2 on each side, the bar is 219 wide and exactly fills the space between the panel's
  // two one-pixel outlines.
  FillBox(g, kTitleBarInset, kTitleBarInset, kPanelWidth - 2 * kTitleBarInset, kTitleBarHeight,
          {kTitleBar});
  g.SetColor(kInk);
  TextLayout::Draw(g, PelmoText::LT(kTitle), kTitleX, kTitleY, kInk, Graphics::ANCHOR_CENTER);

  g.PushFont(kBodyFont);
  Font::PushLocalizeSetting(false);
  TextLayout::Draw(g, PelmoText::LT(kSteps, PlatformArguments()), kBodyLeft, kBodyTop, kBodyWidth,
                   kBodyHeight, kInk, kBodyLineSpace,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
  Font::PopLocalizeSetting();
  g.PopFont();

  DrawRow(g, ROW_RECEIVE, kReceiveRowY);
  DrawRow(g, ROW_SEND, kSendRowY);
  g.PopOrigin();
}

// Each row is also a touch region, so that a mouse chooses it as the keys do.
void MigrationForm::DrawRow(Graphics& g, int row, int y) {
  const bool selected = migrationSelect_ == row;
  if (selected) g.FillRect(kRowLeft, static_cast<float>(y), kRowWidth, kRowHeight, kSelectedRow);
  g.SetColor(kInk);
  const int icon = row == ROW_RECEIVE ? 1 : 0;
  Zozovura::DataTransfer().Draw(g, kIconLeft, static_cast<float>(y + 1), icon);
  g.DrawString(PelmoText::LT(row == ROW_RECEIVE ? kReceiveLabel : kSendLabel), kLabelLeft,
               static_cast<float>(y + kLabelDrop));
  // Registered before the return below, so that the row that is not selected can be touched too.
  // The value is the one IsSelectValue recognises.
  GameView::AddTouch(g, Key::STATE::DLGSEL, kRowLeft, y, kRowWidth, kRowHeight,
                     KEY_VALUE_MIGRATION_SELECT + row);
  if (!selected || !Active()) return;
  Seb& cursor = Zozovura::ScreenCursor();
  // Steps once in ten updates and wraps at the cursor's frame count: with 4 frames, frame_ 30
  // shows frame 3 and frame_ 40 shows frame 0 again.
  const int frame = (frame_ / kFramesPerCursorStep) % cursor.GetMaxFrame();
  const float cursorY = static_cast<float>(y + kCursorDrop);
  g.SetFlipMode(Graphics::FLIP_HORIZONTAL);
  g.PushMatrix(Matrix::ScaleTemporary(kCursorScale, kCursorScale));
  cursor.Draw(g, kCursorLeft, cursorY, frame, kCursorLayer);
  g.PopMatrix();
  // The flip and the matrix are state of the Graphics object, so both are undone here; otherwise
  // what is drawn next would be mirrored and at quarter size.
  g.SetFlipMode(Graphics::FLIP_NONE);
}

// The four sides as strips, the middle, then a quarter circle in each corner.
void MigrationForm::FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  const auto fill = [&g](int left, int top, int width, int height) {
    g.FillRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
               static_cast<float>(height));
  };
  fill(x, y + r, r, h - 2 * r);
  fill(x + w - r, y + r, r, h - 2 * r);
  fill(x + r, y, w - 2 * r, r);
  fill(x + r, y + h - r, w - 2 * r, r);
  fill(x + r, y + r, w - 2 * r, h - 2 * r);
  const float d = static_cast<float>(2 * r);
  constexpr float kQuarter = 90;
  // Each arc is a quarter of a circle of diameter 2r set into its corner. Angles run anticlockwise
  // from the right: 90 starts the top left, 180 the bottom left, 0 the top right and 270 the
  // bottom right.
  g.FillArc(static_cast<float>(x), static_cast<float>(y), d, d, kQuarter, kQuarter);
  g.FillArc(static_cast<float>(x), static_cast<float>(y + h - 2 * r), d, d, 2 * kQuarter, kQuarter);
  g.FillArc(static_cast<float>(x + w - 2 * r), static_cast<float>(y), d, d, 0, kQuarter);
  g.FillArc(static_cast<float>(x + w - 2 * r), static_cast<float>(y + h - 2 * r), d, d,
            3 * kQuarter, kQuarter);
}

// n colours: n - 1 nested outlines, then the last colour fills what they enclose unless it is
// wholly transparent.
void MigrationForm::FillBox(Graphics& g, int x, int y, int w, int h,
                            const std::vector<int>& colors) {
  // Without this, back() below would read from an empty list. A single colour gives no outlines
  // and a plain fill, as the title bar uses it.
  if (colors.empty()) return;
  const int outlines = static_cast<int>(colors.size()) - 1;
  for (int i = 0; i < outlines; ++i) {
    g.DrawRect2(static_cast<float>(x + i), static_cast<float>(y + i), static_cast<float>(w - 2 * i),
                static_cast<float>(h - 2 * i), colors[i]);
  }
  const int fill = colors.back();
  // The top byte is the alpha: 0x00FFFFFF gives 0 and leaves the inside as it was, while
  // 0x01FFFFFF still fills.
  const bool visible = (static_cast<uint32_t>(fill) >> 24) != 0;
  if (!visible) return;
  // Each outline takes one pixel from every side: the menu panel's two leave a fill of 219 by 245
  // at (2, 2).
  g.FillRect(static_cast<float>(x + outlines), static_cast<float>(y + outlines),
             static_cast<float>(w - 2 * outlines), static_cast<float>(h - 2 * outlines), fill);
}

MigrationForm::AnchorPos MigrationForm::GetAnchorPos(int objectW, int objectH, int offsetX,
                                                     int offsetY, int drawAreaW, int drawAreaH,
                                                     int anchor) {
  AnchorPos pos;
  // The centre flag sets both axes, and the edge flags after it replace one axis each, so centre
  // with bottom gives a centred x at the lower edge. Bottom wins over top and right over left; an
  // axis with no flag stays at 0.
  if ((anchor & Graphics::ANCHOR_CENTER) != 0) {
    pos.x = (drawAreaW - objectW) / 2;
    pos.y = (drawAreaH - objectH) / 2;
  }
  if ((anchor & Graphics::ANCHOR_TOP) != 0) pos.y = 0;
  if ((anchor & Graphics::ANCHOR_BOTTOM) != 0) pos.y = drawAreaH - objectH;
  if ((anchor & Graphics::ANCHOR_LEFT) != 0) pos.x = 0;
  if ((anchor & Graphics::ANCHOR_RIGHT) != 0) pos.x = drawAreaW - objectW;
  // Added last, so an offset shifts the object from whichever anchor was chosen. Nothing is
  // clamped: an object wider than the area gets a negative x, as (200 - 223) / 2 = -11.
  pos.x += offsetX;
  pos.y += offsetY;
  return pos;
}

MigrationForm::AnchorPos MigrationForm::GetAnchorPos(int objectW, int objectH) {
  const online_view::Size logical = online_view::Logical();
  return GetAnchorPos(objectW, objectH, 0, 0, logical.width, logical.height,
                      Graphics::ANCHOR_CENTER);
}

}  // namespace game
