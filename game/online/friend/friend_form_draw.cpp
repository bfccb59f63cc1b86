// The friend screen's drawing: the frame of every page, and its small toolkit of rectangles,
// bands, gradients, sprite numbers and the card of the proposed player.

#include <algorithm>

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/base/swallow.h"
#include "framework/graphics/graphics.h"
#include "framework/language/pelmo_text.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/core/save_slots.h"
#include "game/online/connect_form.h"
#include "game/online/friend/friend_data.h"
#include "game/online/friend/friend_form.h"
#include "game/screens/runtime/form_manager.h"
#include "game/screens/runtime/game_view.h"

namespace game {
namespace {

// Pages lay themselves out in a square of this side. Draw centres it in the game view, so page
// coordinates run from 0 to 240 whatever the view's size.
constexpr int kArea = 240;
constexpr int kDotStep = 3;
constexpr int kBandEdge = 5;
// The frame that serves as the minus sign in DrawNumImage. Sheets with too few frames to hold it
// get a drawn text dash instead.
constexpr int kMinusFrame = 45;
constexpr int kDigitBase = 10;

// The card of the proposed player.
constexpr int kCardWidth = 148;
constexpr int kCardHeight = 51;
constexpr int kCardHalf = 74;
// The rectangle handed back for the card is two pixels wider and higher than the card's frame.
constexpr int kCardHitWidth = 150;
constexpr int kCardHitHeight = 53;

// The far edges are taken to lie at x + width and y + height, which is why callers framing a
// filled area pass its size less one. The colour stays set in the graphics afterwards, as with
// every helper here that takes one.
void Outline(Graphics& g, int x, int y, int width, int height, int color) {
  g.SetColor(color);
  g.DrawRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
             static_cast<float>(height));
}

void Fill(Graphics& g, int x, int y, int width, int height, int color) {
  g.SetColor(color);
  g.FillRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
             static_cast<float>(height));
}

// Counting starts at one so that zero still takes a place: 305 goes to 30, then 3, giving 3. The
// magnitude must not be negative, since a negative number would leave the loop at once and count
// as one digit.
int DigitCount(int64_t magnitude) {
  int digits = 1;
  while (magnitude >= kDigitBase) {
    magnitude /= kDigitBase;
    ++digits;
  }
  return digits;
}

}  // namespace

// Pages of the friend screen open one above another; only the uppermost shows, so that their
// texts never lie over each other. A message box shows over its page.
bool FriendForm::IsCoveredByAnotherPage() const {
  // Later entries of the form list lie above earlier ones, so only the part after this page is
  // searched. A form that is not a FriendForm, such as a message box or a talk, does not count as
  // a cover. Without a manager, or while the page is not in the list, it counts as uncovered.
  if (!formMan_) return false;
  const std::vector<FormPtr>& forms = formMan_->Forms();
  const auto self =
      std::ranges::find_if(forms, [this](const FormPtr& form) { return form.get() == this; });
  if (self == forms.end()) return false;
  return std::any_of(self + 1, forms.end(), [](const FormPtr& form) {
    return dynamic_cast<const FriendForm*>(form.get()) != nullptr;
  });
}

// The base form draws even when the page is covered; only the page's own contents are skipped.
void FriendForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (IsCoveredByAnotherPage()) return;
  const int width = view_->GetGameWidth();
  const int height = view_->GetGameHeight();
  // In a view 320 wide the origin moves to 40, leaving equal margins on both sides.
  g.SetOrigin(static_cast<float>((width - kArea) / 2), static_cast<float>((height - kArea) / 2));
  // The origin is shared with whatever draws next, so it goes back to the corner on every way out,
  // also when DrawPage throws.
  const ScopeExit backToTheCorner([&g] { g.SetOrigin(0, 0); });
  try {
    DrawPage(g);
  } catch (const std::exception& error) {
    // The page stays partly drawn for this frame.
    if (Config::PRINT) Log::Println("type_ " + String::ValueOf(type_));
    Swallow("FriendForm::Draw", error);
  }
}

// The dark veil behind the bonus pages shows only over a game, and not in the plain quality.
bool FriendForm::IsDimmed() const {
  return apdat_->IsGameLoaded() && apdat_->GetSysInt(SYSSAVEI::QUALITY) != 0;
}

// --- The toolkit ---

void FriendForm::DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
  g.SetColor(color);
  g.DrawLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
             static_cast<float>(y2));
}

// It steps along x only, so it suits level lines with x1 less than x2 and equal y values. From 0
// to 10, dashes start at 0, 3, 6 and 9; if x2 does not exceed x1 nothing is drawn.
void FriendForm::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
  g.SetColor(color);
  for (int x = x1; x < x2; x += kDotStep) {
    g.DrawLine(static_cast<float>(x), static_cast<float>(y1), static_cast<float>(x + 1),
               static_cast<float>(y2));
  }
}

void FriendForm::DrawRect(Graphics& g, int x, int y, int width, int height, int color) {
  Outline(g, x, y, width, height, color);
}

// Each further ring starts one pixel further in and is two smaller in both sizes, which keeps the
// rings concentric.
void FriendForm::DrawRect2(Graphics& g, int x, int y, int width, int height, int color1,
                           int color2) {
  Outline(g, x, y, width, height, color1);
  Outline(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void FriendForm::DrawRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3) {
  DrawRect2(g, x, y, width, height, color1, color2);
  Outline(g, x + 2, y + 2, width - 4, height - 4, color3);
}

void FriendForm::FillRect(Graphics& g, int x, int y, int width, int height, int color) {
  Fill(g, x, y, width, height, color);
}

// The filled boxes cover exactly width by height pixels. With x at 0 and a width of 10 the border
// lies on columns 0 and 9 and the fill on 1 to 8.
void FriendForm::FillRect2(Graphics& g, int x, int y, int width, int height, int color1,
                           int color2) {
  Outline(g, x, y, width - 1, height - 1, color1);
  Fill(g, x + 1, y + 1, width - 2, height - 2, color2);
}

void FriendForm::FillRect3(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3) {
  Outline(g, x, y, width - 1, height - 1, color1);
  Outline(g, x + 1, y + 1, width - 3, height - 3, color2);
  Fill(g, x + 2, y + 2, width - 4, height - 4, color3);
}

// At x 0 and width 10 the three rings take columns 0 and 9, 1 and 8, 2 and 7, and the fill takes 3
// to 6. Sizes of six or less leave no middle.
void FriendForm::FillRect4(Graphics& g, int x, int y, int width, int height, int color1, int color2,
                           int color3, int color4) {
  Outline(g, x, y, width - 1, height - 1, color1);
  Outline(g, x + 1, y + 1, width - 3, height - 3, color2);
  Outline(g, x + 2, y + 2, width - 5, height - 5, color3);
  Fill(g, x + 3, y + 3, width - 6, height - 6, color4);
}

// The shadow runs just inside the bottom and right borders, and the fill stops short of it. For a
// width of 10 the border is on columns 0 and 9, the shadow on 8 and the fill on 1 to 7.
void FriendForm::FillRectShadow(Graphics& g, int x, int y, int width, int height, int color1,
                                int color2, int color3) {
  Outline(g, x, y, width - 1, height - 1, color1);
  DrawLine(g, x + 1, y + height - 2, x + width - 2, y + height - 2, color2);
  DrawLine(g, x + width - 2, y + 1, x + width - 2, y + height - 2, color2);
  Fill(g, x + 1, y + 1, width - 3, height - 3, color3);
}

// The band has lines only at its top and bottom, no side edges, so it can run across the whole
// width.
void FriendForm::DrawObi(Graphics& g, int x, int y, int width, int height, int color1, int color2) {
  Fill(g, x, y, width, 1, color1);
  Fill(g, x, y + height - 1, width, 1, color1);
  Fill(g, x, y + 1, width, height - 2, color2);
}

// A gold band: thick edges, a thin line inside each, and the middle.
void FriendForm::DrawBonusObi(Graphics& g, int x, int y, int width, int height, int color1,
                              int color2, int color3) {
  constexpr int kThinLine = 1;
  constexpr int kInside = kBandEdge + kThinLine;
  // Nothing is drawn under six pixels. At exactly six the two thick edges overlap and cover the
  // whole band.
  if (height < kInside) return;
  Fill(g, x, y, width, kBandEdge, color1);
  if (height > kInside) {
    Fill(g, x, y + kBandEdge, width, kThinLine, color2);
    Fill(g, x, y + height - kInside, width, kThinLine, color2);
  }
  // The middle exists only above twelve pixels. A height of 20 gives edges on rows 0 to 4 and 15
  // to 19, thin lines on 5 and 14, and a middle on 6 to 13.
  if (height > 2 * kInside) Fill(g, x, y + kInside, width, height - 2 * kInside, color3);
  Fill(g, x, y + height - kBandEdge, width, kBandEdge, color1);
}

void FriendForm::DrawGradation(Graphics& g, int dx, int dy, int sx, int sy, int w, int h, int sr,
                               int sg, int sb, int dr, int dg, int db) {
  FriendData::DrawGradation(g, dx, dy, sx, sy, w, h, sr, sg, sb, dr, dg, db);
}

// The text's width is worked out first, the anchor then moves x and y to its top left corner, and
// the sign and digits are drawn from there to the right. Without a matching anchor flag, x and y
// already are that corner.
void FriendForm::DrawNumImage(Graphics& g, int seb, int value, int x, int y, int padding,
                              int anchor) {
  const Seb& digits = Deref(Deref(resFriend_).seb[seb]);
  // Frame 0 gives the size for the whole number, so the digits of a sheet must be equally wide.
  // Frames 0 to 9 must be the digits in order.
  const Sprite first = digits.GetSprite(0, 0);
  const int step = padding + first.W();
  const bool negative = value < 0;
  // Widening to 64 bits first keeps the lowest int from overflowing when its sign is dropped. The
  // minus sign takes a place of its own.
  const int places = DigitCount(std::abs(static_cast<int64_t>(value))) + (negative ? 1 : 0);
  // There is no gap after the last place. For -25 with digits 8 wide and a padding of 1, the step
  // is 9, the places are 3 and the total is 26, so centring moves x left by 13.
  const int total = step * places - padding;
  if (Check(anchor, Graphics::ANCHOR_CENTER)) x -= total / 2;
  if (Check(anchor, Graphics::ANCHOR_RIGHT)) x -= total;
  if (Check(anchor, Graphics::ANCHOR_MIDDLE)) y -= first.H() / 2;
  if (Check(anchor, Graphics::ANCHOR_BOTTOM)) y -= first.H();
  if (negative) {
    if (digits.GetMaxFrame() > kMinusFrame) {
      digits.Draw(g, static_cast<float>(x), static_cast<float>(y), kMinusFrame);
    } else {
      // The white dash, one pixel down and right, goes first so that the black one lies over it.
      g.SetColor(COLOR_WHITE);
      g.DrawString("-", static_cast<float>(x + 1), static_cast<float>(y + 1));
      g.SetColor(COLOR_BLACK);
      g.DrawString("-", static_cast<float>(x), static_cast<float>(y));
    }
    x += step;
  }
  const String text = String::ValueOf(std::abs(static_cast<int64_t>(value)));
  for (int index = 0; index < text.Length(); ++index) {
    digits.Draw(g, static_cast<float>(x), static_cast<float>(y), text[index] - u'0');
    x += step;
  }
}

// Draws the card and returns its rectangle, in the same coordinates as center and top. The result
// is null when the sprites, the friend data or a player to propose are lacking. The pointer leads
// to a member of this form, so the next card drawn overwrites it.
const std::array<int, 4>* FriendForm::DrawRandomFriend(Graphics& g, int center, int top) {
  LoadResource();
  const FriendData* friends = FriendData::GetInstance();
  if (!resFriend_ || !friends) return nullptr;
  const std::optional<Friend> other = friends->GetRandomFriend();
  if (!other) return nullptr;
  const int left = center - kCardHalf;
  // The additive mode is meant for the gradient alone and is popped before the frame and the
  // texts.
  g.PushRenderMode(Graphics::OP_ADD, 200, 55);
  DrawGradation(g, left, top + 1, 0, 0, kCardWidth, kCardHeight, 99, 84, 149, 159, 128, 186);
  g.PopRenderMode();
  Outline(g, center - 75, top, kCardWidth, kCardHeight, Graphics::GetColorOfRGB(92, 50, 104));
  g.SetColor(COLOR_WHITE);
  const int anchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_TOP;
  g.DrawString(PelmoText::LT("<0>さん", other->name_), static_cast<float>(center),
               static_cast<float>(top + 4), anchor);
  // The tab separates the values for the two placeholders: 135 minutes become 2 and 15, shown as 2
  // hours 15 minutes.
  const String minutes =
      String::ValueOf(other->minute_ / 60) + "\t" + String::ValueOf(other->minute_ % 60);
  g.DrawString(PelmoText::LT("ﾌﾟﾚｲ <0>時間<1>分", minutes), static_cast<float>(center),
               static_cast<float>(top + 20), anchor);
  g.SetColor(Graphics::GetColorOfRGB(85, 50, 16));
  g.DrawStringBold(PelmoText::LT("申請してみる"), static_cast<float>(center),
                   static_cast<float>(top + 37), Graphics::GetColorOfRGB(255, 246, 222), anchor);
  resFriend_->DrawSeb(g, static_cast<float>(center - 71), static_cast<float>(top + 50),
                      RESFRIEND_SEB_STUDENT, 2);
  resFriend_->DrawSeb(g, static_cast<float>(center + 54), static_cast<float>(top + 50),
                      RESFRIEND_SEB_STUDENT, 1);
  resFriend_->DrawSeb(g, static_cast<float>(center - 33), static_cast<float>(top - 11),
                      RESFRIEND_SEB_TRIAL, 0);
  drawRandomFriend_result_ = {center - 75, top, kCardHitWidth, kCardHitHeight};
  return &drawRandomFriend_result_;
}

// Groups are counted from the right, so a comma goes wherever the characters left are a multiple
// of three: 1234567 becomes 1,234,567. The test for index 0 keeps 123456 from starting with a
// comma. ConfirmSearch takes such commas out again.
String FriendForm::GroupedFriendId(const String& id) {
  constexpr int kGroup = 3;
  String grouped = "";
  const int length = id.Length();
  for (int index = 0; index < length; ++index) {
    const bool startsGroup = index > 0 && (length - index) % kGroup == 0;
    if (startsGroup) grouped += ",";
    grouped += String::ValueOf(id[index]);
  }
  return grouped;
}

}  // namespace game
