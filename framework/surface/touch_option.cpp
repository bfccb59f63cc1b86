/*
 * Lends out touch options from one pool shared by all surfaces, and fills them through setters
 * that return the option for chaining. Create locks an option, and UnlockPool, run before each
 * round of registration, frees those that nothing holds on to.
 */
#include "framework/surface/touch_option.h"

#include <deque>

namespace fw {
namespace {

// Options keep their addresses: components of earlier frames still point at them.
struct Pool {
  // Appending to a deque leaves its elements where they are; a vector would move them as it grows.
  std::deque<TouchOption> options;
  // Options before this index were found locked since the last UnlockPool, so Take need not look
  // at them again.
  size_t firstMaybeFree = 0;

  TouchOption& Take() {
    while (firstMaybeFree < options.size() && options[firstMaybeFree].Lock) ++firstMaybeFree;
    if (firstMaybeFree == options.size()) options.emplace_back();
    TouchOption& option = options[firstMaybeFree];
    option.Init();
    option.Lock = true;
    return option;
  }
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

TouchOption* TouchOption::Create(int flag) { return ThePool().Take().Flag(flag); }

TouchOption* TouchOption::Create(Array<int> args, int flag) {
  return Create(flag)->Arg(std::move(args));
}

TouchOption* TouchOption::Drag(float gridX, float gridY, int flag) {
  TouchOption* option = Create(flag);
  option->dragGridW = gridX;
  option->dragGridH = gridY;
  return option;
}

TouchOption* TouchOption::Drag(int x, int y, int w, int h, int xcells, int ycells, int flag) {
  TouchOption* option = Create(flag);
  option->dragCell = {x, y, w, h, xcells, ycells};
  return option;
}

void TouchOption::UnlockPool() {
  for (TouchOption& option : ThePool().options) {
    // An option with a count of 1 or more stays locked and outlives the round.
    if (option.hasCount < 1) option.Lock = false;
  }
  ThePool().firstMaybeFree = 0;
}

void TouchOption::Dispose() {
  dragCell = {};
  args = {};
  margin = {};
  onTouchEvent = nullptr;
}

TouchOption* TouchOption::Arg(Array<int> values) {
  args = std::move(values);
  return this;
}

TouchOption* TouchOption::Flag(int bits) {
  flag = bits;
  return this;
}

TouchOption* TouchOption::DenyFlag(int bits) {
  denyFlag = bits;
  return this;
}

TouchOption* TouchOption::Margin(int left, int right, int top, int bottom) {
  margin = {left, right, top, bottom};
  return this;
}

// Adds to the bits already set, where Flag and DenyFlag replace theirs: 1 and then 4 leaves both.
TouchOption* TouchOption::Collision(int bits) {
  collisionBits |= bits;
  return this;
}

TouchOption* TouchOption::ExtendValues(Array<int> values) {
  extendValues = std::move(values);
  return this;
}

TouchOption* TouchOption::ExtendValues(int value) { return ExtendValues(Array<int>{value}); }

TouchOption* TouchOption::Keys(Array<int> values) {
  keys = std::move(values);
  return this;
}

TouchOption* TouchOption::Keys(int key) { return Keys(Array<int>{key}); }

TouchOption* TouchOption::OnTouchEvent(Callback callback) {
  onTouchEvent = std::move(callback);
  return this;
}

}  // namespace fw
