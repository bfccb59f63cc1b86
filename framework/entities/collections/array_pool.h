// Pools of arrays, one stack per array length, that hand back returned arrays instead of making
// new ones.
#pragma once

#include <unordered_map>
#include <vector>

#include "framework/base/array.h"

namespace ecs::collections {

template <typename T>
class ArrayPool {
 public:
  // The array returned last of that length, cleared when `inits`, or a new one.
  fw::Array<T> Rent(int size, bool inits) {
    std::vector<fw::Array<T>>& stack = pools_[size];
    if (stack.empty()) return fw::Array<T>(size);
    fw::Array<T> array = std::move(stack.back());
    stack.pop_back();
    if (inits) array.Fill(T());
    return array;
  }
  // An empty array is ignored.
  void Return(fw::Array<T> array) {
    if (array.IsEmpty()) return;
    pools_[array.Length()].push_back(std::move(array));
  }
  // The arrays waiting in the stack of that length.
  int Available(int size) const {
    const auto found = pools_.find(size);
    return found == pools_.end() ? 0 : static_cast<int>(found->second.size());
  }

 private:
  std::unordered_map<int, std::vector<fw::Array<T>>> pools_;
};

}  // namespace ecs::collections
