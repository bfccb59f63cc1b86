// Times named pieces of each frame and shows their averages over the screen.
//   const auto sample = Profiler::BeginSample("Draw");
// Only samples of the UI thread are taken.
#pragma once

#include <string_view>

#include "framework/base/types.h"

namespace fw {

class Graphics;

namespace Profiler {

enum class Modes {
  Normal,  // Nested; a sample's time includes the samples inside it.
  Unit,    // Nested; each sample counts only its own time.
  Flat,    // As Unit, but one row for each name.
};

// Ends its sample when it is disposed of or goes out of scope.
class [[nodiscard]] Controller {
 public:
  bool Enabled = false;

  explicit Controller(bool enabled = false) : Enabled(enabled) {}
  Controller(const Controller&) = delete;
  Controller& operator=(const Controller&) = delete;
  ~Controller() { Dispose(); }

  void Dispose();
};

struct Row {
  String indent;
  String label;  // "name (calls a frame)", after the indent.
  String time;

  bool operator==(const Row&) const = default;
};

Controller BeginSample(std::string_view name);
void EndSample();

void FrameUpdate();   // At the start of each frame.
void SecondUpdate();  // Once a second: makes Logs.
void Reset();
const Array<Row>& Logs();
void SetLogs(Array<Row> rows);

// Showing, enabling and any setting of the mode discard what was measured.
bool Visible();
void SetVisible(bool visible);
bool Enabled();
void SetEnabled(bool enabled);
Modes Mode();
void SetMode(Modes mode);

// Steps through each mode, running and then paused, and back to hidden.
void ChangePattern();

// Runs `action` without taking its samples.
void WithoutSampling(const std::function<void()>& action);

// Defined beside Graphics, in framework/graphics.
void Draw(Graphics& g, int x, int y, int width, int height);

}  // namespace Profiler
}  // namespace fw
