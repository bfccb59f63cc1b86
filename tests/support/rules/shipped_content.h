#pragma once

// The game's own tables and the picture sets that the simulation reads (frame counts of sprite
// animations, sizes of sheets), for tests of whole stores.

namespace test {

// Replaces the fixture tables of a rules test with the packaged ones.
void LoadShippedContent();

}  // namespace test
