/*
 * Runs a small rhythm exercise in which notes slide left towards a marker and a timely press
 * scores. On each update OnUpdated may add a note, moves the notes and then tests the hit key, so
 * a hit is judged on the positions just reached. Hits and misses grow and shrink the same ring,
 * which the effect hook draws. The up and down keys change the speed.
 */
#include "game/screens/setup/sub_form_test_effect_sub.h"

#include <cmath>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/screens/runtime/layout.h"
#include "res/form_editor.h"
#include "res/game.h"

namespace game {
namespace {

using namespace ui;

constexpr Key::ID kHit = Key::_0;

constexpr int BOX_WIDTH = 220;
constexpr int BOX_HEIGHT = 150;
constexpr int NOTE_WIDTH = 10;
constexpr int NOTE_HEIGHT = 40;
constexpr int kLaneWidth = 210;
constexpr int kMarkerX = 15;
// This is the distance per update at speed 1. A note then needs (210 - 15) / 3 = 65 updates from
// the lane's end to the marker.
constexpr float noteSpeed = 3;
constexpr int kTopSpeedInHalves = 10;
constexpr float offsetRadius = 3;

}  // namespace

Layout SubFormTestEffectSub::Describe() {
  const auto multiplier = [this] {
    // Halves are shown as a decimal: 3 gives "1" and ".5", 4 gives just "2".
    return String("") + speedInHalves_ / 2 + (speedInHalves_ % 2 == 0 ? "" : ".5");
  };
  Widget button = Animation(TopLeft(15, 80, 45, 46), RESGAME_SEB::BUILDING_TAB);
  button.Button(kHit, {.kind = Key::STATE::KEYDOWN})
      .Add(TextBox(kWhole, "タッチ", {.color = kWhite}));

  Widget box = Box(Center(0, -12, BOX_WIDTH, BOX_HEIGHT), {kWhite});
  box.With({
      Hook(TopLeft(0, 0), this, &SubFormTestEffectSub::OnDrawEffect),
      Box(TopLeft(6, 20, kLaneWidth, NOTE_HEIGHT), {Rgb(127, 127, 127)}).Alpha(45),
      Hook(TopLeft(6, 20), this, &SubFormTestEffectSub::OnDrawNote),
      Label(TopLeft(13, 133), Filled("Score : <0>", {&score_}), {.anchor = Anchor::TopLeft}),
      button,
      Label(TopLeft(14, 64), Filled("Speed X <0>", {multiplier}), {.anchor = Anchor::TopLeft}),
  });
  return {
      .rightKey = SoftLabel::NONE,
      .widgets = {Window(RESFORMEDITOR_IMG::WINDOW_BASE, {0, 20, 240, 240}, "Test").Add(box)},
  };
}

void SubFormTestEffectSub::OnUpdated() {
  constexpr int kUpdatesPerNote = 100;  // on average
  // New notes go to the back at the lane's far end. As all notes move at one speed, the front
  // stays the oldest.
  if (AppData::Random(kUpdatesPerNote) == 0) note_l.push_back(kLaneWidth);
  AdvanceNotes();
  if (canvas_->CheckKeyRepeat(Key::CanvasKeyId(kHit))) TryHit();
}

void SubFormTestEffectSub::AdvanceNotes() {
  // A note at x 5 or less is beyond TryHit's reach, which requires a distance under 10 from the
  // marker at 15, so it counts as missed.
  const auto missed = std::erase_if(note_l, [](float x) { return x <= kMarkerX - NOTE_WIDTH; });
  ring_.Grow(-offsetRadius * missed);
  for (float& x : note_l) x -= noteSpeed * speedInHalves_ / 2;
}

void SubFormTestEffectSub::TryHit() {
  // Only the oldest note can be hit, and only while its x lies between 5 and 25, both ends
  // excluded.
  if (note_l.empty() || std::abs(note_l.front() - kMarkerX) >= NOTE_WIDTH) return;
  ++score_;
  note_l.erase(note_l.begin());
  App().PlaySe(AppData::RESSOUND_SE_BUTTON);
  ring_.Grow(offsetRadius);
}

bool SubFormTestEffectSub::OnClick(Key::ID key) {
  if (key == Key::UP) speedInHalves_ = std::min(speedInHalves_ + 1, kTopSpeedInHalves);
  // The lower limit of 1, half speed, keeps the notes moving, so they reach the marker or are
  // cleared as missed.
  if (key == Key::DOWN) speedInHalves_ = std::max(speedInHalves_ - 1, 1);
  SubFormEx::OnClick(key);
  return false;
}

void SubFormTestEffectSub::OnDrawNote(Graphics& g, int x, int y) {
  // The marker is drawn first, so a passing note covers it.
  g.FillRect(x + kMarkerX, y, NOTE_WIDTH, NOTE_HEIGHT, Rgb(255, 0, 0));
  for (const float note : note_l) {
    g.FillRect(x + note, y, NOTE_WIDTH, NOTE_HEIGHT, Rgb(0, 0, 255));
    g.DrawRect(x + note, y, NOTE_WIDTH, NOTE_HEIGHT, kWhite);
  }
}

void SubFormTestEffectSub::OnDrawEffect(Graphics& g, int x, int y) {
  ring_.Draw(g, x + BOX_WIDTH * 3 / 4, y + BOX_HEIGHT * 3 / 4);
}

}  // namespace game
