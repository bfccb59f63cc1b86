/*
 * Runs one slot machine reel whose result is fixed before it moves. The constructor fills the
 * strip, StopOn picks the cell to end on, and Turn moves offset_ at each update, first at a steady
 * speed and then along a braking path that ends with that cell in the middle row. Draw and
 * SymbolInMiddle both take the strip's position from offset_. StopOn has to come before the
 * turning, since target_ is otherwise cell 0.
 */
#include "game/screens/ranking/reel.h"

#include <algorithm>
#include <map>

#include "framework/base/jrandom.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "game/core/data/data.h"
#include "game/core/data/ranking_slot_data.h"
#include "game/core/res.h"
#include "game/store/shortcuts.h"
#include "res/com.h"

namespace game {
namespace {

constexpr int kSpinSpeed = 11;
constexpr int kMiddleRow = 1;
constexpr int kCopies = 3;  // of the strip, so that it fills the box at every offset

ImagePtr IconOf(const RankingSlotData& symbol) {
  if (symbol.id_ == RankingSlotData::ID_MONEY) return Res::GetImage(RESCOM_IMG::ICON_MONEY);
  if (symbol.id_ == RankingSlotData::ID_HEART) return Res::GetImage(RESCOM_IMG::ICON_HEART);
  return nullptr;
}

void DrawCentred(Graphics& g, const RankingSlotData& symbol, int x, int y) {
  if (const ImagePtr icon = IconOf(symbol)) {
    g.DrawImage(icon, x - icon->GetWidth() / 2, y - icon->GetHeight() / 2);
    return;
  }
  const bool isFloor = symbol.type_ == PlayerData::CONDITION_FLOOR;
  g.DrawString(isFloor ? PlayerData::GetConditionFloorText(symbol.id_) : symbol.name_, x, y,
               Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, Graphics::WHITE);
}

[[noreturn]] void ThrowBadTable() {
  throw FormatException(String(Data::FileName(Data::RANKING_SLOT)) +
                        ": a reel has no symbol to draw");
}

}  // namespace

Reel::Reel(int type, int rankingStep, JRandom& shuffler) {
  // Random keys give a random order, and a multimap keeps both symbols when two draw the same key.
  // The cells point into the data table, which must outlive the reel.
  std::multimap<int, const RankingSlotData*> shuffled;
  for (const RankingSlotData& symbol : Data::rankingSlotData()) {
    if (symbol.type_ != type || symbol.require_lv_ > rankingStep) continue;
    shuffled.emplace(shuffler.NextInt(), &symbol);
  }
  if (shuffled.empty()) ThrowBadTable();
  for (const auto& [key, symbol] : shuffled) cells_.push_back(symbol);
}

void Reel::StopOn(int symbolId) {
  const auto held = std::ranges::find(cells_, symbolId, &RankingSlotData::id_);
  if (held == cells_.end()) ThrowBadTable();
  target_ = static_cast<int>(held - cells_.begin());
}

bool Reel::Turn(int frame) {
  // A cell is 23 high and a step only 11, so no cell is jumped over while the reel waits for its
  // target.
  if (!braking_ && frame > MAIN_SPIN_FRAME && offset_ / FRAME_HEIGHT == target_) {
    braking_ = StartBraking(frame);
  }
  if (!braking_) {
    offset_ = (offset_ + kSpinSpeed) % (FRAME_HEIGHT * Count());
    return false;
  }
  const int end = braking_->frame + SPIN_BREAK_FRAME;
  offset_ = Util::RateConvert(frame, braking_->frame, end, braking_->from, braking_->to, true);
  return frame >= end;
}

Reel::Braking Reel::StartBraking(int frame) const {
  constexpr int kFirstFarCell = 4;  // from here on it goes round once more
  const int turns = target_ < kFirstFarCell ? 1 : 2;
  // With 6 cells and target 2 the end is (6 - 2 + 1) * 23 = 115, ahead of a start between 46 and
  // 68. With target 4 a single round would end at 69, behind the start at 92 or more, so two are
  // used: (12 - 4 + 1) * 23 = 207.
  const int endPos = (turns * Count() - target_ + kMiddleRow) * FRAME_HEIGHT;
  Log::Info(String("break ") + offset_ + " stop " + endPos);
  return {frame, offset_, endPos};
}

int Reel::SymbolInMiddle() const {
  // This undoes the placing in Draw. Adding kCopies * Count() keeps the dividend from going
  // negative: 6 cells at offset 207 give (18 + 1 - 9) % 6 = 4.
  return cells_[(kCopies * Count() + kMiddleRow - offset_ / FRAME_HEIGHT) % Count()]->id_;
}

void Reel::Draw(Graphics& g, const Area& box) const {
  const int firstMiddle = box.y + (FRAME_HEIGHT + 1) / 2 + offset_;
  for (int copy = 0; copy < kCopies; ++copy) {
    for (int cell = 0; cell < Count(); ++cell) {
      const int y = firstMiddle + (cell - copy * Count()) * FRAME_HEIGHT;
      DrawCentred(g, *cells_[cell], box.x + box.w / 2, y);
    }
  }
}

}  // namespace game
