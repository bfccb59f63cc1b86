#pragma once

#include <functional>
#include <type_traits>

#include "game/core/prelude.h"

namespace game::ui {

inline constexpr int kNoRow = -1;

// A property of a widget, read anew at each draw. It is made from any of:
//   255                       a constant
//   &alpha_                   a field of the screen
//   &alphas_                  an Array, Vector or std::vector, read at the row (empty: zero)
//   [this] { ... }            a getter
//   [this](int row) { ... }   a getter for list rows
// A Binding<String> also takes numbers.
template <typename T>
class Binding {
 public:
  Binding() = default;

  template <typename Source>
  Binding(Source source) {
    if constexpr (std::is_invocable_v<Source, int>) {
      read_ = [source](int row) { return Convert(source(row)); };
    } else if constexpr (std::is_invocable_v<Source>) {
      read_ = [source](int) { return Convert(source()); };
    } else if constexpr (requires { source->size(); }) {
      read_ = [source](int row) { return ReadRow(*source, row); };
    } else if constexpr (std::is_pointer_v<Source> && !std::is_same_v<Source, const char*>) {
      read_ = [source](int) { return Convert(*source); };
    } else {
      constant_ = Convert(source);
    }
  }

  T operator()(int row) const { return read_ ? read_(row) : constant_; }

 private:
  template <typename Value>
  static T Convert(const Value& value) {
    if constexpr (std::is_same_v<T, String>) {
      return String("") + value;
    } else {
      return static_cast<T>(value);
    }
  }

  template <typename Rows>
  static T ReadRow(const Rows& rows, int row) {
    if (rows.size() == 0) return T();
    CheckIndex(row, rows.size());
    return Convert(rows[row]);
  }

  T constant_{};
  std::function<T(int)> read_;
};

extern template class Binding<bool>;
extern template class Binding<int>;
extern template class Binding<float>;
extern template class Binding<String>;

// Translated when it is drawn.
using Text = Binding<String>;

// A binding that cannot be a constant, which catches `If(shown_)` written for `If(&shown_)`.
struct Condition : Binding<bool> {
  using Binding::Binding;
  Condition(bool) = delete;
};

Condition Not(Condition condition);

// `pattern`, translated, with "<0>", "<1>"... replaced by the arguments.
Text Filled(String pattern, std::initializer_list<Text> arguments);

// One member of each element of `rows`: Column(&offers_, &Offer::price).
template <typename Rows, typename Member>
auto Column(const Rows* rows, Member member) {
  return [rows, member](int row) {
    CheckIndex(row, rows->size());
    return (*rows)[row].*member;
  };
}

template <typename Rows>
auto CountOf(const Rows* rows) {
  return [rows] { return rows->size(); };
}

}  // namespace game::ui
