#pragma once

#include <memory>
#include <optional>

#include "platform/plugin/panel_painter.h"
#include "platform/plugin/plugin.h"
#include "platform/plugin/toasts.h"
#include "platform/window/window.h"

namespace platform {

class ListPanel;
class Panel;
class TextPanel;

// The plug-in of a desktop: it draws its boxes, panels and toasts inside the window, above the
// game. It is installed for as long as it lives, which the window and its GPU must outlast.
class DesktopPlugin : public Plugin, public Overlay {
 public:
  explicit DesktopPlugin(Window& window);
  DesktopPlugin(const DesktopPlugin&) = delete;
  DesktopPlugin& operator=(const DesktopPlugin&) = delete;
  ~DesktopPlugin() override;

  void setJapanese(bool japanese) override { japanese_ = japanese; }
  int showDialog(int type, const std::string& title, const std::string& message,
                 const std::optional<std::string>& buttons) override;
  std::string imeOnBlock(const std::string& text, int displayMode, int inputMode) override;
  void showToast(const std::string& text, int duration) override;
  std::string showInputPanel(const InputRequest& request) override;
  void startInputPanel(const InputRequest& request) override;
  bool isInputPanelFinish() override;
  OptionalText getInputPanelResult() override { return inputResult_; }
  void startLanguagePanel(const std::vector<std::string>& languages, int index,
                          const std::string& customPackLocation, int mode) override;
  bool isLanguagePanelFinish() override;
  OptionalText getLanguagePanelResult() override { return languageResult_; }
  // There is nobody to share with: a toast tells where the picture is.
  void startActivity(const Intent& intent) override;

  bool CapturesInput() const override { return OpenPanel() != nullptr; }
  void HandleInput(const Event& event) override;
  void Draw() override;

  bool IsTextPanelOpen() const { return textPanel_ || locationPanel_; }
  // What the latest frame showed above the game.
  const std::vector<ShownText>& ShownTexts() const { return shownTexts_; }

 protected:
  // Called when a frame of a blocking panel has been drawn. A script answers here.
  virtual void OnModalFrame(Panel& /*panel*/) {}

 private:
  Panel* OpenPanel() const;
  void DrawAbove(Panel* panel);
  void KeepBackdrop(bool drawsOverGame);
  void TakeBackdropFromScreen();
  void SoftenBackdrop();
  void RunModal(Panel& panel);
  void AskForPackLocation();
  void ActOnLanguageChoice(std::optional<int> entry);
  std::string Pick(const char* japanese, const char* english) const;

  Window& window_;
  bool japanese_ = false;
  TexturePtr lastGameFrame_;  // the backdrop of a blocking panel, under which no frame runs
  // The screen's area when the last frame showed the game alone on a screen that keeps it: the
  // backdrop is then copied from the screen only once a blocking panel opens. None when
  // `lastGameFrame_` holds it already.
  std::optional<PixelRect> gameFrameOnScreen_;
  Toasts toasts_;
  std::vector<ShownText> shownTexts_;

  std::unique_ptr<TextPanel> textPanel_;
  OptionalText inputResult_;

  std::unique_ptr<ListPanel> languagePanel_;
  std::unique_ptr<TextPanel> locationPanel_;
  int languageCount_ = 0;
  std::string packLocation_;
  OptionalText languageResult_;
};

}  // namespace platform
