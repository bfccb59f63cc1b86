#pragma once

namespace game {
class SelectForm;
}

// The state BUILD_ROUTE: a walkway or an elevator shaft is laid from a start to an end. Going back
// first drops the start.
namespace game::RouteMode {

void StateBuildRoute(SelectForm& screen);

}  // namespace game::RouteMode
