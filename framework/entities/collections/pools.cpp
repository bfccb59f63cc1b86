#include "framework/entities/collections/pools.h"

#include <memory>

namespace ecs::collections {
namespace {

struct PoolState {
  int rentals = 0;
  int returns = 0;
  int rented = 0;
  ArrayPool<int> intArrays;
};

std::unique_ptr<PoolState> poolState;

PoolState& State() {
  if (!poolState) poolState = std::make_unique<PoolState>();
  return *poolState;
}

}  // namespace

fw::Array<int> Pools::RentIntArray(int size, bool inits) {
  PoolState& state = State();
  ++state.rentals;
  ++state.rented;
  return state.intArrays.Rent(size, inits);
}

void Pools::Return(std::optional<fw::Array<int>> array) {
  PoolState& state = State();
  ++state.returns;
  --state.rented;
  if (array) state.intArrays.Return(std::move(*array));
}

int Pools::rentalsCount() { return State().rentals; }
int Pools::returnsCount() { return State().returns; }
int Pools::rentalIntArraysCount() { return State().rented; }
void Pools::set_rentalsCount(int value) { State().rentals = value; }
void Pools::set_returnsCount(int value) { State().returns = value; }
void Pools::set_rentalIntArraysCount(int value) { State().rented = value; }
ArrayPool<int>& Pools::intArrayPool() { return State().intArrays; }

void Pools::Reset() { poolState.reset(); }

}  // namespace ecs::collections
