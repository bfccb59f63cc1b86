#pragma once

#include "framework/app/application.h"
#include "framework/io/file_errors.h"
#include "framework/media/media_fwd.h"
#include "game/core/prelude.h"

namespace game {

// The game's application object. It starts the game on the shell, runs the forms at the game's
// frame rate, and turns an error that escapes a frame into a dialog.
class Main : public IApplication {
 public:
  Main();
  // The game's state goes with it, so that another game may start in the same process.
  ~Main() override;
  static Main& GetInstance();

  // The music is silent while a jingle is set.
  static void SetJingle(const SoundPtr& sound);
  static SoundPtr GetJingle();

  FormManagerBase* GetFormManager() override;

 protected:
  void OnConfigure() override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDraw() override;
  void OnSuspend() override;
  void OnDestroy() override;

 private:
  void RunFrame();
  void ReportMissingPermission(const NotPermitException& error);
  void ReportFailedWrite(const WriteFailedException& error);
  void ReportError(const std::exception& error);
  void OfferErrorReport(const std::exception& error);
  void CloseAllForms();
};

}  // namespace game
