#pragma once

#include "platform/plugin/panel.h"

namespace platform {

// A message above a row of buttons. A long one is set smaller until it fits.
class MessageBox final : public Panel {
 public:
  MessageBox(const std::string& title, const std::string& message,
             const std::vector<std::string>& buttons, int focus, const Ramp& awning);

  void Draw(PanelPainter& painter) override;

 private:
  void FitMessage(const PanelPainter& painter, int room);

  std::u16string message_;
  Ramp awning_;
  PixelRect fittedFor_;
  std::vector<std::u16string> lines_;
  int pixelSize_ = 0;
};

}  // namespace platform
