/*
 * Compiles the four Binding types once for the program and builds derived conditions and texts as
 * closures, which evaluate copies of their inputs anew at each call.
 */
#include "game/screens/runtime/binding.h"

#include <vector>

#include "game/screens/runtime/form_texts.h"

namespace game::ui {

template class Binding<bool>;
template class Binding<int>;
template class Binding<float>;
template class Binding<String>;

Condition Not(Condition condition) {
  return [condition](int row) { return !condition(row); };
}

Text Filled(String pattern, std::initializer_list<Text> arguments) {
  return [pattern, arguments = std::vector<Text>(arguments)](int row) {
    String joined = "";
    for (const Text& argument : arguments) {
      // Comparing addresses finds the first argument even when several texts are equal or empty.
      if (&argument != &arguments.front()) joined += "\t";
      joined += argument(row);
    }
    return FormTexts::LT(pattern, joined);
  };
}

}  // namespace game::ui
