#pragma once

// What the application, the drawing helpers of game/core and the saves need of the screens. The
// program that runs the game installs the screens' host before it makes the application, and the
// tests of the rules install a stand-in, so nothing below game/screens needs a screen to link.

#include <exception>
#include <memory>

#include "game/core/prelude.h"

namespace fw {
class FormBase;
class FormManagerBase;
class InputStream;
class OutputStream;
class SurfaceBase;
using FormPtr = std::shared_ptr<FormBase>;
}  // namespace fw

namespace game {

class AppData;

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;

  // The installed host; throws when none is.
  static ScreenHost& Installed();
  // Replaces the host that was installed before, for the rest of the program.
  static void Install(std::unique_ptr<ScreenHost> host);

  // The screens' runtime.
  virtual FormManagerBase& Manager() = 0;         // the game's form manager, made on first use
  virtual void SetUpSurfaces() = 0;               // the game view, the virtual pad and the banner
  virtual void CreateTopForms(AppData& app) = 0;  // boot, title, main and ending, in this order
  virtual FormPtr Boot() = 0;                     // the boot form
  virtual SurfaceBase& View() = 0;                // the game view
  virtual bool IsMenu(const FormBase& subScreen) = 0;
  virtual String SoftLabelText(int softLabel) = 0;
  virtual void AddButtonTouch(int x, int y, int width, int height, int buttonId) = 0;
  virtual int SideSoftKeyWidth() = 0;
  virtual int BlurFrame() = 0;            // -1 while no blur is running
  virtual bool ShowsCharacterInfo() = 0;  // a debug switch of the pad

  // The game view, in game pixels.
  virtual int GameViewWidth() = 0;
  virtual int GameViewHeight() = 0;

  // The info bars' save block.
  virtual void ResetInfoBars() = 0;  // back to the state after boot
  virtual void SerializeInfoBars(OutputStream& out) = 0;
  virtual void DeserializeInfoBars(InputStream& in) = 0;

  // After an error in a frame: the support tool with the error's text, to open in place of every
  // screen, and the support tool opened at once to send the error's report.
  virtual FormPtr SupportTool(const std::exception& error) = 0;
  virtual void SendErrorReport(const std::exception& error) = 0;
};

}  // namespace game
