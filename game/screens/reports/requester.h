#pragma once

#include "game/core/prelude.h"

namespace game {

class QuestionnaireData;

// The customer or notable person who wrote a request.
struct Requester {
  static Requester Of(const QuestionnaireData& request);

  String name;
  int imgId = -1;  // in the character set
};

}  // namespace game
