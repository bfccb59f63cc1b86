#pragma once

#include <string>

#include "framework/graphics/screen_reader.h"
#include "platform/window/frame_loop.h"

namespace fw {

// Keeps a file of the lines of text on the screen, written again whenever they change, so that a
// program which plays the game through its window can read what it shows. Each line of the file is
// one text after the pixels of its area from the window's top left: "x y width height text". The
// pictures without words that the game names follow, each name after a mark that no text starts
// with: "x y width height picture:tick".
class ShownTextsFile : public platform::FrameListener {
 public:
  // The setting that names the file; with none, the game keeps no such file.
  static constexpr const char* kSetting = "debug.shown_texts";
  static constexpr const char* kPictureMark = "picture:";

  ShownTextsFile(platform::FrameListener& listener, std::string path);

  void HandleCreate() override { listener_.HandleCreate(); }
  void HandleStart() override { listener_.HandleStart(); }
  void HandleUpdate() override { listener_.HandleUpdate(); }
  void HandleLateUpdate() override { listener_.HandleLateUpdate(); }
  void HandleTouchInput() override { listener_.HandleTouchInput(); }
  void HandleRepaint() override;
  void HandleResize() override { listener_.HandleResize(); }
  void HandleFocus(bool focused) override { listener_.HandleFocus(focused); }
  void HandlePause(bool paused) override { listener_.HandlePause(paused); }
  void HandleQuit() override { listener_.HandleQuit(); }

 private:
  platform::FrameListener& listener_;
  std::string path_;
  ScreenReader reader_;
  std::string written_;
};

}  // namespace fw
