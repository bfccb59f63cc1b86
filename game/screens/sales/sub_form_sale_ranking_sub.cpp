/*
 * Runs the board of the half-year ranking, from its spin to the draw of the next theme. The
 * constructor opens the ranking in the store and fills five neighbouring rows, one of them the
 * player's. OnUpdate then drives everything from tempAnime_cnt: the strip spins, brakes and
 * settles while the places fade in. Once it rests, a tap calls ShowResult, and the end of the
 * result window calls MoveOn, which closes the ranking and opens the next screen.
 */
#include "game/screens/sales/sub_form_sale_ranking_sub.h"

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/core/data/data.h"
#include "game/core/data/opponent_data.h"
#include "game/core/data/ranking_eva_data.h"
#include "game/core/data/talk_data.h"
#include "game/core/screen_bridge.h"
#include "game/screens/runtime/layout.h"
#include "game/screens/sales/ranking_place.h"
#include "game/screens/sales/sub_form_sale_ranking2_sub.h"
#include "game/store/shortcuts.h"
#include "res/com.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr int kRows = SubFormSaleRankingSub::MAX_ROW;
constexpr int FRAME_WIDTH = 224;
constexpr int FRAME_HEIGHT = 32;
constexpr int RANK_FRAME_SIZE = kRows * FRAME_HEIGHT;
constexpr int kRowPlate = 1;  // a frame of RANKING_FRAME
// A place is right-aligned in its column, and shrinks to fit it.
constexpr int kPlaceX = 45;
constexpr int kPlaceWidth = 20;
constexpr int kSpinSpeed = 42;
constexpr int kBrakeSpeed = 5;

// The update on which each phase of the board ends.
struct ANIM_TIME {
  enum : int { SPIN = 60, BREAK = 100, STOP = 125 };
};

// The store takes the middle row, unless it is too near either end of the field.
int RowOfPlace(int place, int competitors) {
  // With 100 competitors, place 1 gets row 0, place 2 row 1, place 50 the middle row 2, place 99
  // row 3 and place 100 row 4. The board therefore never shows a place below 1 or, in a field of
  // at least five, one past the last.
  constexpr int kMiddle = kRows / 2;
  if (place <= kMiddle) return place - 1;
  return std::max(kMiddle, kRows - 1 - (competitors - place));
}

// One for each row, all different.
std::vector<String> createOpponentList() {
  std::vector<String> candidates;
  for (const OpponentData& opponent : Data::opponentData()) candidates.push_back(opponent.name_);
  std::vector<String> drawn;
  // A drawn name leaves the candidates, which keeps the rows different. The opponent data must
  // hold at least kRows names, or the draw runs out of candidates.
  while (std::ssize(drawn) < kRows) {
    const int index = AppData::Random(std::ssize(candidates));
    drawn.push_back(candidates[index]);
    candidates.erase(candidates.begin() + index);
  }
  return drawn;
}

// Every band below the top ten shares the third message.
int TalkOf(RankingBand band) {
  if (band == RankingBand::FIRST) return TalkData::TALK_MSG_ID_SALE_RANK_1;
  if (band == RankingBand::TOP_TEN) return TalkData::TALK_MSG_ID_SALE_RANK_2;
  return TalkData::TALK_MSG_ID_SALE_RANK_3;
}

}  // namespace

SubFormSaleRankingSub::SubFormSaleRankingSub()
    : title(LT("<0>月 デパートランキング", Calendar().GetMonth() + 1)),
      condition(LT("条件") + ": " + LT(Store().GetRankingCondition())),
      saleIconFrame(RankingStepRow()) {
  InitRankingList();
}

void SubFormSaleRankingSub::InitRankingList() {
  // The ranking is opened before its place is read on the next line.
  Store().OpenSaleRanking();
  const int place = Store().now_departRank;
  std::vector<String> names = createOpponentList();
  playerIndex = RowOfPlace(place, RankingStep().competitor_num_);
  // The player's store replaces one drawn opponent, so four rivals remain on the board. The rows
  // then count up around it: place 50 in row 2 gives places 48 to 52.
  names.at(playerIndex) = StoreName();
  for (int row = 0; row < MAX_ROW; ++row)
    rank_ary.push_back({place - playerIndex + row, names[row]});
}

Layout SubFormSaleRankingSub::Describe() {
  Widget plate = Animation(Center(0, -80, FRAME_WIDTH, 52), RESCOM_SEB::RANKING_FRAME);
  plate.With({
      TextBox(Center(9, -11, 140, 12), &title, {.color = kWhite, .anchor = Anchor::Left}),
      TextBox(Center(0, 13, 200, 12), &condition, {.color = kWhite}),
      Animation(TopLeft(0, -6, 32, 32), RESGAME_SEB::ICON_RANKING01, {.frame = &saleIconFrame}),
  });
  Widget window = Window(RESCOM_IMG::WINDOW_TRANSPARENT, {0, 0, 32, 32});
  window.With({
      Hook(Center(0, 28, FRAME_WIDTH, RANK_FRAME_SIZE), this,
           &SubFormSaleRankingSub::OnDrawRanking),
      plate,
  });
  return {.rightKey = SoftLabel::NONE, .tapAnywhere = true, .widgets = {window}};
}

void SubFormSaleRankingSub::OnUpdate() {
  CountFrame(tempAnime_cnt);
  // Goes from one value to the other between updates 100 and 125, and holds the end values outside
  // that span.
  const auto settling = [this](int from, int to) {
    return Util::RateConvert(tempAnime_cnt, ANIM_TIME::BREAK, ANIM_TIME::STOP, from, to, true);
  };
  if (tempAnime_cnt < ANIM_TIME::BREAK) {
    // The remainder keeps the offset below one strip of 160 pixels, so the rows go round without a
    // visible seam.
    offY = (offY + (tempAnime_cnt < ANIM_TIME::SPIN ? kSpinSpeed : kBrakeSpeed)) % RANK_FRAME_SIZE;
  } else if (tempAnime_cnt < ANIM_TIME::STOP) {
    // Starts anew from the current offY on each update, so the strip covers a growing share of
    // what is left. The target is the whole strip and not 0, which looks the same but would turn
    // the rows backwards.
    offY = settling(offY, RANK_FRAME_SIZE);
  }
  // Stays 0 while the strip turns, so the places remain hidden until the board settles.
  alpha = settling(0, 255);
}

void SubFormSaleRankingSub::DrawBefore(Graphics& g) {
  const ImagePtr backdrop = Res::GetImage(RESCOM_IMG::RANKING_BG);
  // Negative when the backdrop is taller than the screen; half of it then moves the picture up,
  // and both ends are cut equally.
  const int spare = GetGameHeight() - Deref(backdrop).GetHeight();
  if (spare > 0) {
    g.FillRect(0, 0, GetGameWidth(), GetGameHeight(), backdrop->GetRGBPixel(0, 0) | kBlack);
  }
  // Repeats the backdrop sideways until the screen's width is covered.
  for (int x = 0; x < GetGameWidth(); x += backdrop->GetWidth())
    g.DrawImage(backdrop, x, spare / 2);
}

// The strip is drawn twice, one copy above the other, so that it goes round.
void SubFormSaleRankingSub::OnDrawRanking(Graphics& g, int x, int y) const {
  // At offset 0 the second copy fills the board, and at 160 the first copy does, with the same
  // rows in the same positions.
  const int top = y + offY - RANK_FRAME_SIZE;
  for (int row = 0; row < 2 * MAX_ROW; ++row) {
    DrawRow(g, rank_ary[row % MAX_ROW], x, top + row * FRAME_HEIGHT);
  }
  // The star marks the player's row, and waits until the rows have stopped moving.
  if (tempAnime_cnt <= ANIM_TIME::STOP) return;
  constexpr Area kLitStar = {0, 12, 12, 12};
  g.DrawImage(Res::GetImage(RESCOM_IMG::COMPANY_SCORE), x + 20,
              top + playerIndex * FRAME_HEIGHT + 10, kLitStar.x, kLitStar.y, kLitStar.w,
              kLitStar.h);
}

void SubFormSaleRankingSub::DrawRow(Graphics& g, const Row& row, int x, int y) const {
  App().resCom().DrawSeb(g, x, y, RESCOM_SEB::RANKING_FRAME, kRowPlate);
  // Only the place fades; the plate and the name are drawn outside this mode and show during the
  // spin too.
  g.PushRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  TextLayout::Draw(g, String::ValueOf(row.place) + PlaceSuffix(row.place), x + kPlaceX, y,
                   kPlaceWidth, FRAME_HEIGHT, kWhite, 0, Anchor::Right);
  g.PopRenderMode();
  TextLayout::Draw(g, row.name, x + 85, y, 130, FRAME_HEIGHT, kWhite, 0, Anchor::Left);
}

bool SubFormSaleRankingSub::OnTouch(Key::ID key) {
  // Taps are ignored until the board has stopped. The flag lets one tap through, since another
  // would push the windows and count the place again.
  if (IsTap(key) && tempAnime_cnt >= ANIM_TIME::STOP && !hasShownResult_) ShowResult();
  return false;
}

void SubFormSaleRankingSub::ShowResult() {
  hasShownResult_ = true;
  const RankingBand band = BandOfPlace(Store().now_departRank);
  Push(Screens::Talk(TalkOf(band), ""));
  // The result window reads the place from the store as it is made, so it is made before the store
  // counts the place. The callback uses this form, which must stay alive until the result closes.
  Await(std::make_shared<SubFormSaleRanking2Sub>(RankingPrize(band)), [this](int) { MoveOn(); });
  Store().CountRankingPlace();
}

void SubFormSaleRankingSub::MoveOn() {
  Pop();
  // The ranking is closed in the store before the next screen is made.
  Store().CloseSaleRanking();
  Push(Screens::NextRanking());
}

void SubFormSaleRankingSub::OnFinish() { Store().EndForcedRankingWin(); }

FormPtr Screens::SaleRanking() { return std::make_shared<SubFormSaleRankingSub>(); }

}  // namespace game
