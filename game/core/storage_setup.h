#pragma once

namespace game {

// Opens the record store, maps the packaged archives onto it and installs the scrambling key.
void SetUpStorage();

}  // namespace game
